#pragma once
// Position, rotation about the depth axis and scale of a GameObject, with its place in the hierarchy.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace lb {

class GameObject;

// Where a transform puts its local points in the world, as one affine map, and its world depth.
struct WorldMap {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // world = (a·x + c·y + tx, b·x + d·y + ty)
    float z = 0;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
};

class Transform {
public:
    explicit Transform(GameObject* owner) : gameObject(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* const gameObject;

    // local state, relative to the parent (or the world for a root)
    Vec3 localPosition{};
    float localRotation = 0;  // degrees, counter-clockwise about the depth axis
    Vec3 localScale{1, 1, 1};

    // world-space accessors (composed through the parent chain)
    Vec3 position() const;
    void SetPosition(Vec3 world);
    void SetPosition(Vec2 world) { SetPosition(Vec3{world, position().z}); }
    float rotation() const;  // world rotation in degrees
    void SetRotation(float worldDegrees);
    Vec2 lossyScale() const;
    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;
    // Direction the object's local +x axis points to in the world.
    Vec2 right() const;
    // The world map for drawing, kept until this transform's local values or a parent's map
    // change (checked on each call, so a direct write to the local fields is seen; inside a
    // StillPass, once per pass). It may differ from TransformPoint in the last bit; game rules
    // use TransformPoint.
    const WorldMap& worldMap() const {
        return stillPass_ != 0 && mapPass_ == stillPass_ ? map_ : CheckedMap();
    }

    // A hint to the memory that worldMap is about to be read.
    void PrefetchMap() const {
        __builtin_prefetch(this);
        __builtin_prefetch(&map_);
        __builtin_prefetch(&mapPass_);
    }

    // While one lives, nothing in the scene moves (the render system sorts and draws the world
    // inside one): each world map is checked once, not once for every renderer below it.
    class StillPass {
    public:
        StillPass();
        ~StillPass();
        StillPass(const StillPass&) = delete;
        StillPass& operator=(const StillPass&) = delete;

    private:
        uint64_t outer_;
    };

    // hierarchy
    Transform* parent() const { return parent_; }
    // Moves this transform under `newParent` (nullptr = root of its scene). With worldPositionStays the
    // world position and rotation are kept; otherwise the local values are kept.
    void SetParent(Transform* newParent, bool worldPositionStays = false);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
    // Room for `count` children, for an object that will take overlays on and off in play.
    void ReserveChildren(int count) { children_.reserve(static_cast<size_t>(count)); }
    // Finds a descendant by name; "a/b" walks a path of child names.
    Transform* Find(std::string_view path) const;
    Transform* root();
    int GetSiblingIndex() const;
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Moves this transform to position `index` among its siblings (clamped to the list).
    void SetSiblingIndex(int index);

private:
    friend class GameObject;
    friend class Engine;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    // the world map and what it was worked out from
    mutable WorldMap map_;
    mutable uint64_t mapVersion_ = 0;        // 0: never worked out; new for every change
    mutable uint64_t mapParentVersion_ = 0;
    mutable const Transform* mapParent_ = nullptr;
    mutable Vec3 mapPosition_{};
    mutable float mapRotation_ = 0;
    mutable Vec3 mapScale_{};
    mutable uint64_t mapPass_ = 0;  // the still pass it was last checked in
    // position().z alone: depth only adds up, so it needs no turn of the parents
    float worldZ() const;
    static inline uint64_t stillPass_ = 0;  // 0: none under way
    const WorldMap& CheckedMap() const;
};

}  // namespace lb
