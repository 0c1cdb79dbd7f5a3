#pragma once
// A list of record entries whose addresses never change while the list lives: bound definitions
// keep pointers to the entries, so appending must not move them. Copies are deep (a copied
// record has entries of its own); entries are never removed one by one.
#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace lb {

template <class T>
class EntryList {
    using Slots = std::vector<std::unique_ptr<T>>;

    template <class V, class It>
    class Iter {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = V*;
        using reference = V&;
        Iter() = default;
        explicit Iter(It it) : it_(it) {}
        reference operator*() const { return **it_; }
        pointer operator->() const { return it_->get(); }
        Iter& operator++() {
            ++it_;
            return *this;
        }
        Iter operator++(int) {
            Iter old = *this;
            ++it_;
            return old;
        }
        bool operator==(const Iter&) const = default;

    private:
        It it_{};
    };

public:
    using value_type = T;
    using iterator = Iter<T, typename Slots::iterator>;
    using const_iterator = Iter<const T, typename Slots::const_iterator>;

    EntryList() = default;
    EntryList(std::initializer_list<T> items) {
        for (const T& t : items) push_back(t);
    }
    EntryList(const EntryList& other) {
        slots_.reserve(other.size());
        for (const T& t : other) push_back(t);
    }
    EntryList& operator=(const EntryList& other) {
        if (this != &other) {
            EntryList copy(other);
            slots_ = std::move(copy.slots_);
        }
        return *this;
    }
    EntryList(EntryList&&) noexcept = default;
    EntryList& operator=(EntryList&&) noexcept = default;

    // Appends a new entry and answers it; earlier entries stay where they are.
    T& push_back(T item) {
        slots_.push_back(std::make_unique<T>(std::move(item)));
        return *slots_.back();
    }
    void clear() { slots_.clear(); }
    void reserve(std::size_t n) { slots_.reserve(n); }

    std::size_t size() const { return slots_.size(); }
    bool empty() const { return slots_.empty(); }
    T& operator[](std::size_t i) { return *slots_[i]; }
    const T& operator[](std::size_t i) const { return *slots_[i]; }

    iterator begin() { return iterator(slots_.begin()); }
    iterator end() { return iterator(slots_.end()); }
    const_iterator begin() const { return const_iterator(slots_.begin()); }
    const_iterator end() const { return const_iterator(slots_.end()); }

    // Same entries with the same values in the same order.
    bool operator==(const EntryList& other) const {
        if (size() != other.size()) return false;
        for (std::size_t i = 0; i < size(); ++i)
            if (!((*this)[i] == other[i])) return false;
        return true;
    }

private:
    Slots slots_;
};

}  // namespace lb
