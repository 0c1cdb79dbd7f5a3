/*
 * Reports uses of a resource to SceneAssets, which also does the loading and background reading
 * for enrolled ones.
 */
#include "platform/Resident.h"

#include "platform/SceneAssets.h"

namespace lb {

Resident::~Resident() {
    if (enrolled_) SceneAssets::Get().Leave(*this);
}

void Resident::Enroll() {
    if (enrolled_) return;
    enrolled_ = true;
    SceneAssets::Get().Enroll(*this);
}

void Resident::Note() { Use(false); }

void Resident::Use(bool drawn) {
    if (!enrolled_) return;
    SceneAssets& s = SceneAssets::Get();
    // A repeat use within one visit skips the bookkeeping, except under a persistent scope or a
    // hold, which need their own record.
    if (visit_ != s.visit_ || s.persistentDepth_ > 0 || s.hold_) s.Record(*this, drawn);
}

void Resident::Need() {
    Use(true);
    if (loaded()) return;
    if (enrolled_)
        SceneAssets::Get().LoadNow(*this);
    else
        Load();
}

void Resident::Want() {
    Use(true);
    if (!enrolled_) return;
    SceneAssets& s = SceneAssets::Get();
    if (!loaded() && !s.building_) s.StartReading(*this);
}

}  // namespace lb
