// The one rule every adjust operation of the game records follows: the mode text "add" adds the
// amount, "sub" subtracts it and "set" stores it. The texts are compared exactly and
// case-sensitively; any other text ("Set", "add ", "") leaves the field as it was. No adjuster
// keeps a value inside a range: callers check limits (prices, maxima) themselves.
#pragma once

#include <string_view>
#include <type_traits>

// Applies `amount` to `field` by `mode`. Returns whether the mode was one of the three, for the
// few adjusters that do more than change one field (a defense's "set" also writes its maximum).
template <class T>
bool applyAdjustment(T& field, std::type_identity_t<T> amount, std::string_view mode) {
    if (mode == "add") {
        field += amount;
    } else if (mode == "sub") {
        field -= amount;
    } else if (mode == "set") {
        field = amount;
    } else {
        return false;
    }
    return true;
}
