/*
 * Turns a JSON rig document into a Rig and builds its parts as child objects. LoadFromAssets reads
 * the file and hands the text to Parse, which takes parts first, then clips, states and the
 * default clip, because tracks name parts and the default names a clip. Errors inside Parse travel
 * as exceptions and come out as nullptr with a message. BuildParts looks up the parts' sprites at
 * once, while sprite keys in clips wait for their first Resolve.
 */
#include "platform/Rig.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"

namespace lb {

using nlohmann::json;

const Sprite* Rig::SpriteKey::Resolve() const {
    if (!resolved_) {
        // Set before the lookup and whatever its outcome, so a missing sprite is searched for and
        // logged once; a sprite registered under that name afterwards is not picked up by this
        // key.
        resolved_ = true;
        sprite_ = name.empty() ? nullptr : Resources::Load<Sprite>(name);
        if (!sprite_ && !name.empty()) Log::Debug("rig: no sprite " + name);
    }
    return sprite_;
}

namespace {

// An absent member gives the fallback, but a present one must be an array of at least two numbers:
// at() and get() throw otherwise, which Parse turns into its error.
Vec2 ReadVec2(const json& obj, const char* key, Vec2 fallback) {
    if (!obj.contains(key)) return fallback;
    const json& j = obj.at(key);
    return {j.at(0).get<float>(), j.at(1).get<float>()};
}

// The member `key`, or an empty document of the same kind as `empty`.
const json& Member(const json& obj, const char* key, const json& empty) {
    // Returns a reference, possibly to `empty` itself, so the caller must keep both arguments
    // alive while it uses the result.
    return obj.contains(key) ? obj.at(key) : empty;
}

// Keys are [time, values…]; sorted by time after reading so that sampling can search.
template <class V, class F>
void ReadKeys(const json& arr, std::vector<Rig::Key<V>>& out, size_t values, F make) {
    for (const auto& k : arr) {
        // The size counts the time as well: a position key has two values, so [0.5, 3, 4] with
        // size 3 passes and [0.5, 3] is refused.
        if (!k.is_array() || k.size() != values + 1) throw std::runtime_error("a key needs a time and " + std::to_string(values) + " values");
        out.push_back({k.at(0).get<float>(), make(k)});
    }
    // The stable sort keeps keys with equal times in the order the document lists them.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.t < b.t; });
}

}  // namespace

std::shared_ptr<Rig> Rig::Parse(const std::string& name, const std::string& text, std::string& error) {
    auto rig = std::make_shared<Rig>();
    rig->name_ = name;
    try {
        const json doc = json::parse(text);
        // Named locals rather than temporaries, because the loops below iterate over references
        // that Member may return to them.
        const json noList = json::array(), noMap = json::object();
        if (!doc.is_object()) throw std::runtime_error("a rig is a JSON object");
        for (const auto& p : Member(doc, "parts", noList)) {
            Part part;
            part.name = p.at("name").get<std::string>();
            part.parent = p.value("parent", std::string());
            part.sprite = p.value("sprite", std::string());
            part.pos = ReadVec2(p, "pos", {0, 0});
            part.rot = p.value("rot", 0.f);
            part.scale = ReadVec2(p, "scale", {1, 1});
            part.order = p.value("order", 0);
            // Parents and tracks refer to parts by name and FindPart stops at the first match, so
            // a second part of the same name could never be reached.
            if (rig->FindPart(part.name) >= 0) throw std::runtime_error("part " + part.name + " appears twice");
            rig->parts_.push_back(std::move(part));
        }
        for (const Part& p : rig->parts_) {
            if (!p.parent.empty() && rig->FindPart(p.parent) < 0)
                throw std::runtime_error("part " + p.name + " has an unknown parent " + p.parent);
            // Walking up from any part must reach the root within as many steps as there are parts.
            size_t steps = 0;
            for (const Part* q = &p; !q->parent.empty(); q = &rig->parts_[static_cast<size_t>(rig->FindPart(q->parent))])
                if (++steps > rig->parts_.size()) throw std::runtime_error("part " + p.name + " is its own ancestor");
        }
        for (const auto& [clipName, c] : Member(doc, "clips", noMap).items()) {
            Clip clip;
            clip.name = clipName;
            clip.length = c.value("length", 0.f);
            clip.loop = c.value("loop", false);
            for (const auto& [partName, t] : Member(c, "tracks", noMap).items()) {
                Track track;
                // The name becomes an index into parts_ here, so parts_ must not be reordered once
                // tracks exist.
                track.part = rig->FindPart(partName);
                if (track.part < 0) throw std::runtime_error("clip " + clipName + " animates unknown part " + partName);
                if (t.contains("pos"))
                    ReadKeys(t["pos"], track.pos, 2, [](const json& k) { return Vec2{k[1].get<float>(), k[2].get<float>()}; });
                if (t.contains("rot")) ReadKeys(t["rot"], track.rot, 1, [](const json& k) { return k[1].get<float>(); });
                if (t.contains("scale"))
                    ReadKeys(t["scale"], track.scale, 2, [](const json& k) { return Vec2{k[1].get<float>(), k[2].get<float>()}; });
                if (t.contains("color"))
                    ReadKeys(t["color"], track.color, 4, [](const json& k) {
                        return Color{k[1].get<float>(), k[2].get<float>(), k[3].get<float>(), k[4].get<float>()};
                    });
                if (t.contains("sprite")) {
                    for (const auto& k : t["sprite"]) {
                        if (!k.is_array() || k.size() != 2) throw std::runtime_error("a sprite key is [time, name]");
                        SpriteKey sk;
                        sk.t = k[0].get<float>();
                        sk.name = k[1].get<std::string>();
                        track.sprite.push_back(std::move(sk));
                    }
                    std::stable_sort(track.sprite.begin(), track.sprite.end(),
                                     [](const SpriteKey& a, const SpriteKey& b) { return a.t < b.t; });
                }
                clip.tracks.push_back(std::move(track));
            }
            rig->clips_.emplace(clipName, std::move(clip));
        }
        for (const auto& s : Member(doc, "states", noList)) {
            StateRule rule;
            rule.param = s.at("param").get<std::string>();
            const json& eq = s.at("equals");
            rule.isBool = eq.is_boolean();
            // Both kinds share one int: `true` is stored as 1 with isBool set, the number 1 as 1
            // with isBool clear.
            rule.value = rule.isBool ? (eq.get<bool>() ? 1 : 0) : eq.get<int>();
            rule.clip = s.at("clip").get<std::string>();
            rig->states_.push_back(std::move(rule));
        }
        if (doc.contains("default")) {
            rig->defaultClip_ = doc.at("default").get<std::string>();
            // Can only be checked now that every clip has been added.
            if (!rig->FindClip(rig->defaultClip_)) throw std::runtime_error("default clip " + rig->defaultClip_ + " does not exist");
        }
    } catch (const std::exception& e) {
        // Catches the JSON library's syntax and type errors as well as the ones thrown above; the
        // half-filled rig is dropped with its shared pointer.
        error = e.what();
        return nullptr;
    }
    return rig;
}

std::shared_ptr<Rig> Rig::LoadFromAssets(const std::string& name) {
    const std::string file = Resources::AssetPath("anim/" + name + ".json").string();
    const auto text = Files::ReadAll(file);
    if (!text) {
        Log::Debug("rig " + name + ": cannot read " + file);
        return nullptr;
    }
    std::string error;
    auto rig = Parse(name, *text, error);
    if (!rig) Log::Debug("rig " + name + ": " + file + ": " + error);
    return rig;
}

// Linear search by exact name; callers must test for -1 before using the result as an index.
int Rig::FindPart(const std::string& n) const {
    for (size_t i = 0; i < parts_.size(); ++i)
        if (parts_[i].name == n) return static_cast<int>(i);
    return -1;
}

const Rig::Clip* Rig::FindClip(const std::string& n) const {
    auto it = clips_.find(n);
    return it == clips_.end() ? nullptr : &it->second;
}

void Rig::BuildParts(GameObject& root, SortingLayer layer, int baseOrder) const {
    // Runs parallel to parts_; a filled slot means that part's object already exists, which keeps
    // a parent shared by several children from being created twice.
    std::vector<GameObject*> made(parts_.size(), nullptr);
    // Parents may be listed after their children: create on demand, parent first.
    auto build = [&](auto& self, size_t i) -> GameObject* {
        if (made[i]) return made[i];
        const Part& p = parts_[i];
        Transform* parent = &root.transform;
        // The lambda receives itself as `self` to recurse. With a hand listed before its parent
        // arm, building part 0 first creates part 1, and the outer loop later finds slot 1 filled.
        // The recursion ends only because Parse refuses ancestor cycles.
        if (!p.parent.empty()) parent = &self(self, static_cast<size_t>(FindPart(p.parent)))->transform;
        GameObject* o = GameObject::Create(p.name, parent);
        o->transform.localPosition = Vec3{p.pos, 0};
        o->transform.localRotation = p.rot;
        o->transform.localScale = Vec3{p.scale.x, p.scale.y, 1};
        if (!p.sprite.empty()) {
            auto* r = o->AddComponent<SpriteRenderer>();
            r->sprite = Resources::Load<Sprite>(p.sprite);
            // The renderer stays on the object with a null sprite, so a missing picture costs a
            // log line and not the part or its children.
            if (!r->sprite) Log::Debug("rig " + name_ + ": no sprite " + p.sprite);
            r->sortingLayer = layer;
            // Part orders are relative: with baseOrder 10, a part of order -2 sorts at 8, and the
            // whole rig moves together when the base changes.
            r->sortingOrder = baseOrder + p.order;
        }
        made[i] = o;
        return o;
    };
    for (size_t i = 0; i < parts_.size(); ++i) build(build, i);
}

}  // namespace lb
