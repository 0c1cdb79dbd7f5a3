#pragma once
// The reward popup (`reward`): the one place where anything is granted. It shows a reward's
// icon and text; receive grants it, the video button doubles the victory gems.
#include "platform/Component.h"
#include "platform/Math.h"

namespace lb {

class Button;
class Image;
class RewardData;
class Text;
class Transform;

class VictoryReward : public Component {
public:
    static inline VictoryReward* Instance = nullptr;

    static constexpr float kRayStep = 0.2f;  // degrees per frame

    // ---- set in the scene ----------------------------------------------------------------------
    Transform* m_tranOfRay = nullptr;
    Button* buReceive = nullptr;
    Button* buX2Gem = nullptr;
    Image* imaIcon = nullptr;
    Text* txtContent = nullptr;

    // ---- state ---------------------------------------------------------------------------------
    Vec3 vEuler{};
    bool bX2Gem = false;
    const RewardData* REWARD = nullptr;

    // Fills the popup for `_reward` (callers show the popup first); none does nothing.
    static void SetReward(const RewardData* _reward);
    // The rewarded video for doubling was watched.
    static void GetX2Gem();
    static bool IsVictoryGem(const RewardData* _reward);
    void SetButton(Button* _bu);

protected:
    // When created: publishes Instance, wires the buttons and hands the grants their hooks.
    void Awake() override;
    // Every frame: turns the rays.
    void Update(float dt) override;
    // Whenever the popup hides: the reward is dropped and counters refresh (OnUpdatedBoard).
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace lb
