#pragma once
// Retires its object a fixed time after each activation: destroys it, or deactivates it (which
// hands a pooled copy back to its pool).
#include "platform/Component.h"

namespace lb {

class GameObject;

class TimeLife : public Component {
public:
    enum class TYPE { Destroy, Active };

    TYPE eType = TYPE::Active;
    float fTimeLife = 1.0f;  // seconds
    float fCountTime = 0;    // time left
    GameObject* _gameobject = nullptr;

protected:
    void Awake() override;
    // On every activation: the full time again.
    void OnEnable() override;
    // Every frame: counts down; at 0 destroys or deactivates the object.
    void Update(float dt) override;
};

}  // namespace lb
