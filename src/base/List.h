#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

[[noreturn]] void ThrowBadIndex(std::ptrdiff_t index, std::size_t count);

// A vector whose indexing throws when out of range, so that short authored data is an error and never a crash.
template <class T>
class List : public std::vector<T> {
    using Base = std::vector<T>;

public:
    using Base::Base;
    List() = default;
    List(Base items) : Base(std::move(items)) {}

    decltype(auto) operator[](std::ptrdiff_t index) { return Base::operator[](Checked(index)); }
    decltype(auto) operator[](std::ptrdiff_t index) const { return Base::operator[](Checked(index)); }

    int Count() const { return static_cast<int>(this->size()); }
    bool HasIndex(std::ptrdiff_t index) const { return static_cast<std::size_t>(index) < this->size(); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    // The position of the first equal item, or -1.
    int IndexOf(const T& item) const {
        const auto found = std::find(this->begin(), this->end(), item);
        return found == this->end() ? -1 : static_cast<int>(found - this->begin());
    }

    void RemoveAt(std::ptrdiff_t index) { this->erase(this->begin() + Checked(index)); }

    // Removes the first equal item and tells whether there was one.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }

private:
    std::ptrdiff_t Checked(std::ptrdiff_t index) const {
        if (!HasIndex(index)) ThrowBadIndex(index, this->size());
        return index;
    }
};
