#pragma once
// Plays a rig's clips on the parts under its object: keyframes drive the parts' local position,
// rotation and scale, their sprite and their colour. Time advances with the scaled frame time
// (so it stands still at time scale 0) times `speed`. Looping clips wrap; others hold their last
// frame. Starting a clip first returns whatever the previous clip animated to its rest value.
// Parameters: setting an integer or boolean to a value listed in the rig's `states` plays that
// clip from its start, unless it is the clip already playing. The rig's "default" clip plays
// from the start when the animator wakes.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Rig.h"

namespace lb {

class SpriteRenderer;

class Animator : public Component {
public:
    const Rig* rig = nullptr;  // set by the builder (Resources::Load<Rig>("Anim/<rig>"))
    float speed = 1;

    // Plays `clip` from `normalizedTime` (0 = start, 1 = end). An unknown clip plays nothing: the
    // pose stays as it is and time no longer advances.
    void Play(const std::string& clip, float normalizedTime = 0);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    int GetInteger(std::string_view name) const;  // 0 when never set
    bool GetBool(std::string_view name) const;

    // "" while nothing plays.
    const std::string& currentClip() const { return clip_ ? clip_->name : none_; }
    // Seconds into the clip divided by its length; keeps growing past 1 (loops counted).
    float normalizedTime() const;
    bool isPlaying() const { return clip_ != nullptr; }
    // A non-looping clip that has reached its end.
    bool isFinished() const;

    // Finds the rig's parts under this object again (after the builder changed them).
    void Rebind();

protected:
    void Awake() override;            // binds the parts and starts the rig's default clip
    void Update(float dt) override;   // advances and poses the parts

private:
    // What posing reads every frame, kept apart from the rest values (read only when a clip
    // changes): a crowd's animators touch a quarter of the memory.
    struct Binding {
        Transform* transform = nullptr;
        SpriteRenderer* renderer = nullptr;
    };
    struct Rest {
        Vec2 pos{};
        float rot = 0;
        Vec2 scale{1, 1};
        const Sprite* sprite = nullptr;
        Color color{};
    };
    void EnsureBound();
    void Apply();                        // poses the parts for the current time
    void RestoreAnimated(const Rig::Clip& clip);
    void ApplyRules(std::string_view param, int value, bool isBool);
    int* FindParam(std::string_view name);
    const int* FindParam(std::string_view name) const;

    const Rig* boundRig_ = nullptr;
    std::vector<Binding> bindings_;      // one per rig part
    std::vector<Rest> rests_;            // beside bindings_
    const Rig::Clip* clip_ = nullptr;
    float time_ = 0;                     // seconds into the clip, unwrapped
    std::vector<std::pair<std::string, int>> params_;  // booleans stored as 0/1
    static inline const std::string none_;
};

}  // namespace lb
