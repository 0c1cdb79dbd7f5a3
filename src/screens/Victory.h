#pragma once
// The victory popup (`victory`): records the level's stars, counts them in one by one in real
// time, then opens the reward popup; continue goes back to level selection, every fourth level
// through the rating prompt.
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace lb {

class Button;
class Image;
class RewardData;
class Text;
class Transform;

class Victory : public Component {
public:
    static constexpr float kRayStep = 0.2f;  // degrees per frame

    // ---- set in the scene ----------------------------------------------------------------------
    Button* buContinue = nullptr;  // works only while its image is white
    Button* buRate = nullptr;
    Button* buShare = nullptr;
    Button* buLeaderboard = nullptr;
    Text* txtLevel = nullptr;
    std::vector<Image*> LIST_STAR;  // the three stars
    Transform* m_tranOfRay = nullptr;

    // ---- state ---------------------------------------------------------------------------------
    Vec3 vEuler{};
    bool bShowRate = false;

    void SetButton(Button* _bu);
    void ShareBtn();
    void LBBtn();

protected:
    // When created: wires the buttons.
    void Awake() override;
    // Whenever the popup shows: sounds, music off, the victory sequence.
    void OnEnable() override;
    // Every frame: turns the rays.
    void Update(float dt) override;
    // Whenever it hides: saves the record (the sequence is already stopped).
    void OnDisable() override;

private:
    Routine ieVictory();
    Image* ContinueImage() const;
};

}  // namespace lb
