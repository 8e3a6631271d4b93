// The one rule every adjust operation of the game records follows: the mode text "add" adds the
// amount, "sub" subtracts it and "set" stores it. The texts are compared exactly and
// case-sensitively; any other text ("Set", "add ", "") leaves the field as it was. No adjuster
// keeps a value inside a range of the game: callers check limits (prices, maxima) themselves. An
// integer only stops at the limits of its own type, so a resource near the 32-bit limit (from a
// save file, or a long game) stays at that limit instead of wrapping round; floating-point fields
// keep their own arithmetic.
#pragma once

#include <limits>
#include <string_view>
#include <type_traits>

// `value + amount`; for an integer type, the type's limit that the sum would pass.
template <class T>
T sumWithinLimits(T value, std::type_identity_t<T> amount) {
    if constexpr (std::is_integral_v<T>) {
        if (amount > 0 && value > std::numeric_limits<T>::max() - amount) {
            return std::numeric_limits<T>::max();
        }
        if constexpr (std::is_signed_v<T>) {
            if (amount < 0 && value < std::numeric_limits<T>::min() - amount) {
                return std::numeric_limits<T>::min();
            }
        }
    }
    return value + amount;
}

// `value - amount`; for an integer type, the type's limit that the difference would pass.
template <class T>
T differenceWithinLimits(T value, std::type_identity_t<T> amount) {
    if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>) {
            if (amount < 0 && value > std::numeric_limits<T>::max() + amount) {
                return std::numeric_limits<T>::max();
            }
        }
        if (amount > 0 && value < std::numeric_limits<T>::min() + amount) {
            return std::numeric_limits<T>::min();
        }
    }
    return value - amount;
}

// Applies `amount` to `field` by `mode`. Returns whether the mode was one of the three, for the
// few adjusters that do more than change one field (a defense's "set" also writes its maximum).
template <class T>
bool applyAdjustment(T& field, std::type_identity_t<T> amount, std::string_view mode) {
    if (mode == "add") {
        field = sumWithinLimits(field, amount);
    } else if (mode == "sub") {
        field = differenceWithinLimits(field, amount);
    } else if (mode == "set") {
        field = amount;
    } else {
        return false;
    }
    return true;
}
