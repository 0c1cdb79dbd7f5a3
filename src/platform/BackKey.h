#pragma once
// Escape, a phone's back button: it goes to the layer opened last, and to that one only.
// A popup, an advert or the battle joins while it is on screen (OnEnable) and leaves when it
// goes (OnDisable); once a frame's press is taken, nobody else sees it, so closing the top
// layer never also reaches the layer under it.
#include <vector>

namespace lb {

class BackKey {
public:
    // Joins on top (again on top if already in).
    static void Join(const void* owner);
    static void Leave(const void* owner);
    // True once per press, for the owner on top, in the frame Escape went down.
    static bool Take(const void* owner);
    static bool IsTop(const void* owner);
    // Tests and engine resets start from nobody.
    static void Clear();

private:
    static inline std::vector<const void*> owners_{};
    static inline unsigned long long takenFrame_ = ~0ull;
};

}  // namespace lb
