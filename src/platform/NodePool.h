#pragma once
// An allocator for node containers (std::unordered_map and the like) that keeps every freed node
// for the next insertion, so a table whose entries come and go reaches the heap only while it
// grows. Arrays (an unordered_map's buckets) go to the heap as usual.
// (The browser build's C++ library has no <memory_resource>, or this would be a pmr pool.)
#include <cstddef>
#include <functional>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

namespace lb {

class NodeFreeList {
public:
    NodeFreeList() = default;
    NodeFreeList(const NodeFreeList&) = delete;
    NodeFreeList& operator=(const NodeFreeList&) = delete;
    // Containers using the list must be gone first (declare the list before them).
    ~NodeFreeList();

    void* Take(size_t bytes);
    void Give(void* p, size_t bytes) noexcept;

private:
    struct Free {
        Free* next;
    };
    struct Bin {
        size_t bytes;
        Free* head;
    };
    static constexpr std::align_val_t kAlign{alignof(std::max_align_t)};
    Bin& BinFor(size_t bytes);
    std::vector<Bin> bins_;  // one per node size; a container has one or two
};

template <class T>
class NodePoolAllocator {
public:
    using value_type = T;

    // Implicit, so that a container member reads `table_{&list_}`.
    NodePoolAllocator(NodeFreeList* list) noexcept : list_(list) {}  // NOLINT(google-explicit-constructor)
    template <class U>
    NodePoolAllocator(const NodePoolAllocator<U>& other) noexcept : list_(other.list()) {}

    T* allocate(size_t n) {
        if (n == 1) return static_cast<T*>(list_->Take(sizeof(T)));
        return static_cast<T*>(::operator new(n * sizeof(T), std::align_val_t{alignof(T)}));
    }
    void deallocate(T* p, size_t n) noexcept {
        if (n == 1)
            list_->Give(p, sizeof(T));
        else
            ::operator delete(p, std::align_val_t{alignof(T)});
    }

    NodeFreeList* list() const noexcept { return list_; }
    template <class U>
    bool operator==(const NodePoolAllocator<U>& other) const noexcept {
        return list_ == other.list();
    }

private:
    NodeFreeList* list_;
};

// An unordered_map whose entries come from a NodeFreeList.
template <class K, class V>
using PooledMap = std::unordered_map<K, V, std::hash<K>, std::equal_to<K>, NodePoolAllocator<std::pair<const K, V>>>;

}  // namespace lb
