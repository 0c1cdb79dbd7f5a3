#pragma once
// The level-selection screen: the board of level buttons page by page, the turning ray on the
// next level to play, the difficulty popup, the shop / video / settings / upgrade / bug-report
// buttons, and the daily check-in shortly after it opens (or, once, the advice for a player
// left without rounds and gems).
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "screens/DifficuftPopup.h"

namespace lb {

class BoardAnimation;
class Button;
class Camera;
class GameObject;
class Sprite;
class Text;
class Transform;

class MainCode_LevelSelection : public Component {
public:
    static inline MainCode_LevelSelection* Instance = nullptr;

    static constexpr int kLevelsPerPage = 15;
    static constexpr float kRayStep = 0.2f;  // degrees per frame
    static constexpr Vec3 kOutOfSight{1000, 1000, 1000};
    // Settings key: the advice for a player short of rounds and gems was given.
    static constexpr const char* kShortOfRoundsToldKey = "ShortOfRoundsTold";

    // ---- set in the scene ----------------------------------------------------------------------
    GameObject* POPUP_DIFFICUFT = nullptr;
    DifficuftPopup m_DifficuftPopup;
    BoardAnimation* m_animatorOfLevelBoard = nullptr;
    Button* buMapNext = nullptr;
    Button* buMapBack = nullptr;
    Button* buShop = nullptr;
    Button* buVideoReward = nullptr;
    Button* buSetting = nullptr;
    Button* buUpgrade = nullptr;
    Button* buBugReport = nullptr;
    Text* txtCountMap = nullptr;
    Text* txtTotalStar = nullptr;
    Transform* GROUP_LEVEL_BUTTONS = nullptr;
    const Sprite* sprCurrentLevelSprite = nullptr;
    const Sprite* sprLockedLevelSprite = nullptr;
    std::vector<const Sprite*> SPRITE_OF_LEVEL;  // element star value - 1
    Transform* tranRay = nullptr;
    Camera* m_Camera = nullptr;  // the scene's main camera, for the popup canvas

    // ---- state ---------------------------------------------------------------------------------
    Vec3 vEuler{};
    int iIndexOfMap = 0;
    int iTotalLevelButton = 0;
    int iTotalMap = 0;

    void InitMap(int _index);
    void SetActiveDifficuftPopup(bool _active);
    void CheckIn(float _timedelay);
    void SetButton(Button* _bu);
    // Every weapon the player bought is out of rounds and no pack of them is affordable: only
    // the default weapon is left to fight with.
    static bool ShortOfRoundsAndGems();

protected:
    // When created: publishes Instance, binds the popup canvas, works out the pages and the
    // opening page.
    void Awake() override;
    // First frame: the once-per-run advert, the buttons, the first page, the stars, the
    // difficulty popup, and the check-in after 0.5 s of real time.
    void Start() override;
    // Every frame: turns the ray.
    void Update(float dt) override;
    void OnDestroy() override;

private:
    Routine ieInitMap(int _index);
    Routine ieCheckIn(float _timedelay);
    RoutineId mapRoutine_ = 0;
};

}  // namespace lb
