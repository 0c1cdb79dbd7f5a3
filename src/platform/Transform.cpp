/*
 * Keeps a tree of local positions, rotations and scales, and derives world values from it. The
 * point, rotation and scale queries walk up the parents on each call, while CheckedMap keeps a
 * combined map and rebuilds it when its inputs change. The sibling and parent methods edit the
 * parent's child list, whose order is the sibling order.
 */
#include "platform/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Trig.h"

namespace lb {

namespace {
// Counterclockwise with y up: (1, 0) turned by 90 degrees becomes (0, 1).
Vec2 Rotate(Vec2 v, float degrees) {
    const float r = degrees * kDeg2Rad;
    const float c = Cos(r), s = Sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

// Scale, then rotate, then move, then the same in the parent. With scale 2, rotation 90 and
// position (3, 0), local (1, 0) becomes (2, 0), (0, 2) and at last (3, 2).
Vec2 Transform::TransformPoint(Vec2 local) const {
    Vec2 p{local.x * localScale.x, local.y * localScale.y};
    p = Rotate(p, localRotation) + localPosition.xy();
    return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse, outermost parent first. An axis scaled to 0 cannot be undone
// and yields 0 instead of a division by zero.
Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    Vec2 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = Rotate(p - localPosition.xy(), -localRotation);
    return {localScale.x != 0 ? p.x / localScale.x : 0, localScale.y != 0 ? p.y / localScale.y : 0};
}

Vec3 Transform::position() const {
    if (!parent_) return localPosition;
    const Vec2 xy = parent_->TransformPoint(localPosition.xy());
    return {xy, parent_->worldZ() + localPosition.z};
}

// Depth simply adds up along the parents; scale and rotation leave it alone.
float Transform::worldZ() const { return parent_ ? parent_->worldZ() + localPosition.z : localPosition.z; }

void Transform::SetPosition(Vec3 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    const Vec2 xy = parent_->InverseTransformPoint(world.xy());
    localPosition = {xy, world.z - parent_->worldZ()};
}

float Transform::rotation() const { return localRotation + (parent_ ? parent_->rotation() : 0.f); }

void Transform::SetRotation(float worldDegrees) {
    localRotation = worldDegrees - (parent_ ? parent_->rotation() : 0.f);
}

// Multiplies the scales axis by axis and leaves out rotations, so it is not exact when a turned
// child sits under a parent scaled unevenly.
Vec2 Transform::lossyScale() const {
    Vec2 s{localScale.x, localScale.y};
    if (parent_) {
        const Vec2 ps = parent_->lossyScale();
        s.x *= ps.x;
        s.y *= ps.y;
    }
    return s;
}

Vec2 Transform::right() const { return Rotate({1, 0}, rotation()); }

namespace {
// Starts at 1 because version 0 marks a map that was never built.
uint64_t g_nextMapVersion = 1;
uint64_t g_nextStillPass = 1;
}

// Passes may nest: each takes a fresh number and puts the outer one back when it ends, so they
// must end in reverse order of starting.
Transform::StillPass::StillPass() : outer_(stillPass_) { stillPass_ = g_nextStillPass++; }
Transform::StillPass::~StillPass() { stillPass_ = outer_; }

const WorldMap& Transform::CheckedMap() const {
    // Brings the parent's map up to date first; its version, read next, would otherwise be stale
    // and hide a change higher up.
    const WorldMap* up = parent_ ? &parent_->worldMap() : nullptr;
    const uint64_t upVersion = parent_ ? parent_->mapVersion_ : 0;
    mapPass_ = stillPass_;
    // Fields can be written directly, so a change is found by comparing them with the values the
    // map was built from.
    if (mapVersion_ != 0 && mapParent_ == parent_ && mapParentVersion_ == upVersion && mapPosition_ == localPosition &&
        mapRotation_ == localRotation && mapScale_ == localScale)
        return map_;
    const float r = localRotation * kDeg2Rad;
    const float cs = std::cos(r), sn = std::sin(r);
    // The local map: scale, then rotate, then move.
    const float la = cs * localScale.x, lb = sn * localScale.x, lc = -sn * localScale.y, ld = cs * localScale.y;
    const float ltx = localPosition.x, lty = localPosition.y;
    if (up) {
        // The parent's map applied to the local one: (a, b) is where the x axis goes, (c, d) the y
        // axis, and (tx, ty) the origin.
        map_ = {up->a * la + up->c * lb,
                up->b * la + up->d * lb,
                up->a * lc + up->c * ld,
                up->b * lc + up->d * ld,
                up->a * ltx + up->c * lty + up->tx,
                up->b * ltx + up->d * lty + up->ty,
                up->z + localPosition.z};
    } else {
        map_ = {la, lb, lc, ld, ltx, lty, localPosition.z};
    }
    mapParent_ = parent_;
    mapParentVersion_ = upVersion;
    mapPosition_ = localPosition;
    mapRotation_ = localRotation;
    mapScale_ = localScale;
    // A new number tells the children, at their next check, that their own maps are out of date.
    mapVersion_ = g_nextMapVersion++;
    return map_;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    for (Transform* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Activity and world pose are read before relinking, since both can depend on the old parent.
    const bool wasActive = gameObject->activeInHierarchy();
    const Vec3 worldPos = position();
    const float worldRot = rotation();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    // Position and rotation are kept, but localScale is not adjusted, so the world scale can
    // change with the new parent.
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
    const bool nowActive = gameObject->activeInHierarchy();
    if (wasActive != nowActive) gameObject->PropagateActivation(nowActive);
}

// Each path part is matched against direct children only. If two children are named "a" and the
// first has no "b", "a/b" goes on to the second.
Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject->name != head) continue;
        if (slash == std::string_view::npos) return c;
        if (Transform* t = c->Find(path.substr(slash + 1))) return t;
    }
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// An object without a parent reports 0.
int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetAsLastSibling() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    sib.push_back(this);
}

// The index counts places after this object is taken out: moving A to 1 in A, B, C gives B, A, C.
// Out-of-range values are clamped, so -1 puts it first and 99 last.
void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    const auto at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(sib.size())));
    sib.insert(sib.begin() + static_cast<std::ptrdiff_t>(at), this);
}

void Transform::SetAsFirstSibling() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    sib.insert(sib.begin(), this);
}

}  // namespace lb
