/*
 * Keeps freed blocks in linked lists, one per exact size, with the link stored in the block
 * itself; the last block given back is the first reused.
 */
#include "platform/NodePool.h"

namespace lb {

NodeFreeList::~NodeFreeList() {
    for (Bin& bin : bins_)
        while (Free* f = bin.head) {
            bin.head = f->next;
            ::operator delete(static_cast<void*>(f), kAlign);
        }
}

NodeFreeList::Bin& NodeFreeList::BinFor(size_t bytes) {
    for (Bin& bin : bins_)
        if (bin.bytes == bytes) return bin;
    bins_.push_back({bytes, nullptr});
    return bins_.back();
}

void* NodeFreeList::Take(size_t bytes) {
    Bin& bin = BinFor(bytes);
    if (Free* f = bin.head) {
        bin.head = f->next;
        return f;
    }
    // Must have room for the link that Give writes into it later.
    return ::operator new(bytes < sizeof(Free) ? sizeof(Free) : bytes, kAlign);
}

// Searches the bins directly, since BinFor may allocate and throw.
void NodeFreeList::Give(void* p, size_t bytes) noexcept {
    if (!p) return;
    // The bin exists: the node was taken from it.
    for (Bin& bin : bins_)
        if (bin.bytes == bytes) {
            Free* f = static_cast<Free*>(p);
            f->next = bin.head;
            bin.head = f;
            return;
        }
    ::operator delete(p, kAlign);
}

}  // namespace lb
