#pragma once
// A cut-out rig (<assetRoot>/anim/<rig>.json, see docs/content-formats.md): a tree of parts, each
// a child transform with an optional sprite, and named clips that keyframe the parts.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Math.h"
#include "platform/SortingLayer.h"

namespace lb {

class GameObject;
class Sprite;

class Rig {
public:
    struct Part {
        std::string name;
        std::string parent;        // empty: directly under the rig root
        std::string sprite;        // empty: an anchor without a picture
        Vec2 pos{};
        float rot = 0;             // degrees, counter-clockwise
        Vec2 scale{1, 1};
        int order = 0;             // added to the renderer's base order
    };
    template <class V>
    struct Key {
        float t = 0;
        V v{};
    };
    struct SpriteKey {
        float t = 0;
        std::string name;
        const Sprite* Resolve() const;  // looked up on first use; nullptr when missing
    private:
        mutable const Sprite* sprite_ = nullptr;
        mutable bool resolved_ = false;
    };
    struct Track {
        int part = -1;             // index into parts()
        std::vector<Key<Vec2>> pos;
        std::vector<Key<float>> rot;
        std::vector<Key<Vec2>> scale;
        std::vector<Key<Color>> color;
        std::vector<SpriteKey> sprite;
    };
    struct Clip {
        std::string name;
        float length = 0;          // seconds
        bool loop = false;
        std::vector<Track> tracks;
    };
    // A parameter set to `value` plays `clip` from its start (booleans: value 0 or 1).
    struct StateRule {
        std::string param;
        bool isBool = false;
        int value = 0;
        std::string clip;
    };

    // Parses a rig document; nullopt-like nullptr with `error` set when it is malformed.
    static std::shared_ptr<Rig> Parse(const std::string& name, const std::string& json, std::string& error);
    // The rig "<name>" from <assetRoot>/anim/<name>.json (nullptr, logged, when missing or bad).
    static std::shared_ptr<Rig> LoadFromAssets(const std::string& name);

    const std::string& name() const { return name_; }
    const std::vector<Part>& parts() const { return parts_; }
    int FindPart(const std::string& name) const;  // -1 when absent
    const Clip* FindClip(const std::string& name) const;
    const std::vector<StateRule>& states() const { return states_; }
    // The clip an animator starts with (optional "default" member; "" for none).
    const std::string& defaultClip() const { return defaultClip_; }

    // Creates the parts as child objects of `root` (parents before children), each with its
    // rest transform and, when it has a sprite, a SpriteRenderer on `layer` at baseOrder + order.
    // Meant for scene and template builders.
    void BuildParts(GameObject& root, SortingLayer layer = SortingLayer::Default, int baseOrder = 0) const;

private:
    std::string name_;
    std::vector<Part> parts_;
    std::unordered_map<std::string, Clip> clips_;
    std::vector<StateRule> states_;
    std::string defaultClip_;
};

}  // namespace lb
