/*
 * Keeps a stack of owner pointers and the number of the frame whose press was taken, so that one
 * Escape press is answered once, by the owner at the back.
 */
#include "platform/BackKey.h"

#include <algorithm>

#include "platform/Input.h"
#include "platform/Time.h"

namespace lb {

void BackKey::Join(const void* owner) {
    // Leaving first keeps an owner in the list at most once.
    Leave(owner);
    owners_.push_back(owner);
}

void BackKey::Leave(const void* owner) { owners_.erase(std::remove(owners_.begin(), owners_.end(), owner), owners_.end()); }

bool BackKey::IsTop(const void* owner) { return !owners_.empty() && owners_.back() == owner; }

bool BackKey::Take(const void* owner) {
    if (!Input::GetKeyDown(Key::Escape) || takenFrame_ == Time::frameCount() || !IsTop(owner)) return false;
    takenFrame_ = Time::frameCount();
    return true;
}

void BackKey::Clear() {
    owners_.clear();
    takenFrame_ = ~0ull;
}

}  // namespace lb
