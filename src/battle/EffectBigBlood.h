#pragma once
// A burst of blood splashes sprayed over the place where a boss died, one every 0.2 s; the
// burst object then removes itself.
#include "platform/Component.h"
#include "platform/Math.h"

namespace lb {

class GameObject;

class EffectBigBlood : public Component {
public:
    static constexpr float kSpacing = 0.2f;
    static constexpr float kRadius = 2.0f;

    Vec2 vCurrentPos{};
    Vec2 vTempPos{};
    int NumberOfBlood = 5;
    float _time = kSpacing;
    GameObject* _blood = nullptr;

protected:
    // When created: remembers where it stands and starts the burst.
    void Awake() override;

private:
    Routine IeBlood(int _loop);
};

}  // namespace lb
