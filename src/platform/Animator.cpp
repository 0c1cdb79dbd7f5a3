/*
 * Poses the parts below an object from keyframed clips. EnsureBound resolves the rig's part names
 * to transforms and renderers and records their rest values under the same indices, which tracks
 * then use through their part number. Play picks a clip and Update moves the clock; both end in
 * Apply, which samples the tracks at the wrapped or clamped time. SetInteger and SetBool store a
 * value and pass it to ApplyRules, which may call Play. A fresh binding drops the current clip, so
 * it has to come before a clip is chosen.
 */
#include "platform/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "platform/Trig.h"

namespace lb {

namespace {

// Searches depth first, testing a child before its own children; t itself is not tested. If
// several descendants share the name, the first one met in that order is taken.
Transform* FindDescendant(Transform& t, const std::string& name) {
    for (Transform* c : t.children()) {
        if (c->gameObject->name == name) return c;
        if (Transform* d = FindDescendant(*c, name)) return d;
    }
    return nullptr;
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Vec2 Lerp(Vec2 a, Vec2 b, float t) { return Vec2::Lerp(a, b, t); }
Color Lerp(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

// Linear between the keys around `t`; the first or last value outside them.
template <class V>
V Sample(const std::vector<Rig::Key<V>>& keys, float t) {
    // Keys must not be empty and must be in rising time order. A single key leaves through one of
    // these two lines, so below them t lies strictly between the first and last of at least two
    // keys.
    if (t <= keys.front().t) return keys.front().v;
    if (t >= keys.back().t) return keys.back().v;
    // The first key after t. Clips are keyed at a steady rate, so the key found by proportion
    // (or one beside it) nearly always is that one; it is checked, else searched for.
    const size_t last = keys.size() - 1;
    // Keys at 0, 0.5, 1 and 1.5 with t = 0.7 give 0.7 / 1.5 * 3 = 1.4, so i = 2, and 0.7 does lie
    // between keys 1 and 2. Keeping i within 1..last makes both i - 1 and i valid.
    const float share = (t - keys.front().t) / (keys.back().t - keys.front().t) * static_cast<float>(last);
    size_t i = share > 0 ? std::min(static_cast<size_t>(share) + 1, last) : 1;
    if (t < keys[i - 1].t && i > 1)
        --i;
    else if (t >= keys[i].t && i < last)
        ++i;
    // Uneven keys can put the guess more than one place off. The search then finds the first key
    // later than t, which exists and is not key 0 because t is inside the range.
    if (!(keys[i - 1].t <= t && t < keys[i].t))
        i = static_cast<size_t>(std::upper_bound(keys.begin(), keys.end(), t,
                                                 [](float x, const Rig::Key<V>& k) { return x < k.t; }) -
                                keys.begin());
    const auto& b = keys[i];
    const auto& a = keys[i - 1];
    const float span = b.t - a.t;
    return Lerp(a.v, b.v, span > 0 ? (t - a.t) / span : 1.f);
}

}  // namespace

void Animator::Awake() {
    EnsureBound();
    // A builder may already have chosen a clip.
    if (rig && !clip_ && !rig->defaultClip().empty()) Play(rig->defaultClip(), 0);
}

void Animator::Rebind() {
    // With a rig set, this makes the check in EnsureBound fail, so the parts are looked up again.
    // The current clip is dropped with the old bindings, so a clip has to be played again
    // afterwards.
    boundRig_ = nullptr;
    EnsureBound();
}

void Animator::EnsureBound() {
    // Returns at once unless the rig pointer changed or its part count no longer matches, so
    // callers can ask on every use.
    if (boundRig_ == rig && (rig == nullptr || bindings_.size() == rig->parts().size())) return;
    boundRig_ = rig;
    clip_ = nullptr;
    bindings_.clear();
    rests_.clear();
    if (!rig) return;
    bindings_.resize(rig->parts().size());
    rests_.resize(rig->parts().size());
    for (size_t i = 0; i < bindings_.size(); ++i) {
        Binding& b = bindings_[i];
        Rest& r = rests_[i];
        b.transform = FindDescendant(*transform(), rig->parts()[i].name);
        // A part that is not found keeps its slot with a null transform, so the indices still
        // match the rig's part numbers; posing and restoring skip it.
        if (!b.transform) continue;
        b.renderer = b.transform->gameObject->GetComponent<SpriteRenderer>();
        // The rest values are whatever the part holds at this moment, so a binding made in the
        // middle of a clip takes that pose as rest.
        r.pos = b.transform->localPosition.xy();
        r.rot = b.transform->localRotation;
        r.scale = {b.transform->localScale.x, b.transform->localScale.y};
        if (b.renderer) {
            r.sprite = b.renderer->sprite;
            r.color = b.renderer->color;
        }
    }
}

void Animator::Play(const std::string& name, float normalizedTime) {
    EnsureBound();
    const Rig::Clip* next = rig ? rig->FindClip(name) : nullptr;
    if (!next) {
        // Nothing plays and the pose stays as it is (a dying boss keeps its stance).
        Log::Debug("animator on " + gameObject->name + ": no clip " + name);
        clip_ = nullptr;
        time_ = 0;
        return;
    }
    // Without this, a channel the next clip has no keys for would keep the previous clip's last
    // value. It needs the old clip's tracks, so it runs before clip_ changes.
    if (clip_) RestoreAnimated(*clip_);
    clip_ = next;
    time_ = normalizedTime * clip_->length;
    Apply();
}

// Resets just the channels this clip has keys for, and only x and y of position and scale, so z
// and values set elsewhere survive.
void Animator::RestoreAnimated(const Rig::Clip& clip) {
    for (const Rig::Track& tr : clip.tracks) {
        if (tr.part < 0 || static_cast<size_t>(tr.part) >= bindings_.size()) continue;
        const Binding& b = bindings_[static_cast<size_t>(tr.part)];
        const Rest& r = rests_[static_cast<size_t>(tr.part)];
        if (!b.transform) continue;
        if (!tr.pos.empty()) {
            b.transform->localPosition.x = r.pos.x;
            b.transform->localPosition.y = r.pos.y;
        }
        if (!tr.rot.empty()) b.transform->localRotation = r.rot;
        if (!tr.scale.empty()) {
            b.transform->localScale.x = r.scale.x;
            b.transform->localScale.y = r.scale.y;
        }
        if (b.renderer && !tr.sprite.empty()) b.renderer->sprite = r.sprite;
        if (b.renderer && !tr.color.empty()) b.renderer->color = r.color;
    }
}

float Animator::normalizedTime() const {
    // Avoids dividing by a zero length. Otherwise 5 seconds into a 2 second clip gives 2.5,
    // looping or not, since time_ is not cut at the end.
    if (!clip_ || clip_->length <= 0) return 0;
    return time_ / clip_->length;
}

bool Animator::isFinished() const { return clip_ && !clip_->loop && time_ >= clip_->length; }

void Animator::Update(float dt) {
    if (!clip_) return;
    if (dt * speed == 0) return;
    time_ += dt * speed;
    // A negative speed plays backwards: a looping clip may go below zero, which Apply wraps, while
    // other clips stop at their start.
    if (time_ < 0) time_ = clip_->loop ? time_ : 0;
    Apply();
}

void Animator::Apply() {
    if (!clip_) return;
    float t = time_;
    if (clip_->length > 0) {
        if (clip_->loop) {
            t = Fmod(t, clip_->length);
            // Going backwards can leave a negative remainder; -0.5 in a 2 second clip becomes 1.5.
            if (t < 0) t += clip_->length;
        } else {
            t = Clamp(t, 0, clip_->length);
        }
    } else {
        t = 0;
    }
    for (const Rig::Track& tr : clip_->tracks) {
        if (tr.part < 0 || static_cast<size_t>(tr.part) >= bindings_.size()) continue;
        const Binding& b = bindings_[static_cast<size_t>(tr.part)];
        if (!b.transform) continue;
        if (!tr.pos.empty()) {
            const Vec2 p = Sample(tr.pos, t);
            b.transform->localPosition.x = p.x;
            b.transform->localPosition.y = p.y;
        }
        if (!tr.rot.empty()) b.transform->localRotation = Sample(tr.rot, t);
        if (!tr.scale.empty()) {
            const Vec2 s = Sample(tr.scale, t);
            b.transform->localScale.x = s.x;
            b.transform->localScale.y = s.y;
        }
        if (b.renderer && !tr.color.empty()) b.renderer->color = Sample(tr.color, t);
        if (b.renderer && !tr.sprite.empty()) {
            // Sprite keys step: the last key at or before t (the first before any key).
            const Rig::SpriteKey* k = &tr.sprite.front();
            // Relies on rising key times, as the last match wins. Keys at 0, 1 and 2 with t = 1.5
            // show the sprite of the key at 1.
            for (const auto& sk : tr.sprite)
                if (sk.t <= t) k = &sk;
            b.renderer->sprite = k->Resolve();
        }
    }
}

// The pointer goes into params_, so it is good only until the next parameter is added.
int* Animator::FindParam(std::string_view name) {
    for (auto& [n, v] : params_)
        if (n == name) return &v;
    return nullptr;
}

const int* Animator::FindParam(std::string_view name) const {
    for (const auto& [n, v] : params_)
        if (n == name) return &v;
    return nullptr;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (int* p = FindParam(name))
        *p = value;
    else
        params_.emplace_back(std::string(name), value);
    ApplyRules(name, value, false);
}

void Animator::SetBool(std::string_view name, bool value) {
    const int v = value ? 1 : 0;
    if (int* p = FindParam(name))
        *p = v;
    else
        params_.emplace_back(std::string(name), v);
    ApplyRules(name, v, true);
}

int Animator::GetInteger(std::string_view name) const {
    const int* p = FindParam(name);
    return p ? *p : 0;
}

bool Animator::GetBool(std::string_view name) const { return GetInteger(name) != 0; }

// The first matching rule decides. isBool keeps integer 1 apart from true, which are stored alike.
void Animator::ApplyRules(std::string_view param, int value, bool isBool) {
    EnsureBound();
    if (!rig) return;
    for (const auto& rule : rig->states()) {
        if (rule.param != param || rule.value != value || rule.isBool != isBool) continue;
        // clip_ stays set after a non-looping clip ends, so setting the same value again does not
        // restart it.
        if (clip_ && clip_->name == rule.clip) return;
        Play(rule.clip, 0);
        return;
    }
}

}  // namespace lb
