// Lookups into the game's record lists by a position or a number that came from play or from a
// saved file: a position or number the list does not have gives no entry, never a read outside
// the list.
#pragma once

#include <cstddef>
#include <vector>

// The entry at 0-based `index`, or nullptr.
template <class T>
T* entryAt(std::vector<T>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        return nullptr;
    }
    return &list[static_cast<std::size_t>(index)];
}
template <class T>
const T* entryAt(const std::vector<T>& list, int index) {
    return entryAt(const_cast<std::vector<T>&>(list), index);
}

// The entry a 1-based `number` names, or nullptr; the number is checked before one is taken from
// it, so no value can overflow.
template <class T>
T* entryNumbered(std::vector<T>& list, int number) {
    return number < 1 ? nullptr : entryAt(list, number - 1);
}
template <class T>
const T* entryNumbered(const std::vector<T>& list, int number) {
    return number < 1 ? nullptr : entryAt(list, number - 1);
}
