/*
 * Reads an object's members by key and remembers which were asked for, so that a closing call to
 * Finish can refuse the rest.
 */
#include "progress/ContentObject.h"

namespace lb {

ContentObject::ContentObject(const ContentNode& node) : node_(node) {
    if (!node_.Json().is_object()) node_.Fail("must be an object, got " + ContentNode::Describe(node_.Json()));
}

ContentNode ContentObject::operator[](std::string_view key) {
    const auto& obj = node_.Json();
    const auto it = obj.find(key);
    if (it == obj.end()) throw ContentError(node_.File(), node_.ChildPath(key), "missing field");
    used_.emplace(key);
    return ContentNode(*it, node_.File(), node_.ChildPath(key));
}

// Asking here does not mark the key as read: an optional field that is present must still be
// fetched, or Finish refuses it.
bool ContentObject::Has(std::string_view key) const { return node_.Json().contains(key); }

void ContentObject::Finish() const {
    for (const auto& [key, value] : node_.Json().items())
        if (!used_.contains(key)) throw ContentError(node_.File(), node_.ChildPath(key), "unknown field");
}

}  // namespace lb
