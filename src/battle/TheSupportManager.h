#pragma once
// The battle side of supports: the four buttons with their counts, the target marker that
// follows the finger while a support is being placed, and the short throw sequence.
#include <vector>

#include "core/TheEnumManager.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace lb {

class Button;
class Camera;
class Soldier;
class SupportData;
class Text;
class Transform;

class TheSupportManager : public Component {
public:
    static inline TheSupportManager* Instance = nullptr;

    static constexpr float kWait = 0.05f;
    static constexpr Vec2 kThrowStart{-4.91f, 2.54f};
    static constexpr float kBigBombHeight = 8.0f;
    static constexpr Vec3 kMarkerHeld{1, 1, 1};
    static constexpr Vec3 kMarkerReleased{1.7f, 1.7f, 1.7f};

    // One support button.
    struct Unit {
        SUPPORT eSupport = SUPPORT::grenade;
        SupportData* DATA = nullptr;
        Text* txtValue = nullptr;   // the count, inside the button
        Button* buUse = nullptr;

        void Init();
        // Count as text (the picked support shows what its throw will leave); white button with
        // uses left, grey without.
        void SetStatusUI();
        // Picks this support for the next release; its use is spent when the throw starts.
        void Use();
    };

    struct SupportUI {
        std::vector<Unit> LIST_UI_SUPPORT;
        Unit* GetSupportUI(SUPPORT _support);
    };

    Camera* m_MainCamera = nullptr;
    Soldier* MAIN_SOLDIER = nullptr;
    SupportUI SUPPORT_UI;
    SUPPORT eCurrentSupport = SUPPORT::grenade;
    bool bSupporting = false;               // a throw is running; the weapon holds fire
    Transform* m_tranOfPointOfSupport = nullptr;  // the target marker
    Vec2 vInputOfPlayer{};
    Vec2 vStartPosOfItem{};
    float _wait = kWait;

    void UseSupport_Grenade();
    void UseSupport_Freeze();
    void UseSupport_Poison();
    void UseSupport_Bigbomb();
    void StartSupport(SUPPORT _support);
    // Spends one use of `_support` and throws it at vInputOfPlayer; with none left nothing flies.
    Routine IeStartSupport(SUPPORT _support);
    // Whether `_support` is picked and waits for its release.
    bool IsPicked(SUPPORT _support) const;
    // Every button shows its count again.
    void RefreshCounts();

    // Where a screen position lands on the battlefield (the main camera).
    Vec2 ScreenToWorld(Vec2 _screen) const;

protected:
    // When created: Instance, the buttons' counts, the parked marker, the camera.
    void Awake() override;
    // Every frame: the marker follows a held touch; a release throws.
    void Update(float dt) override;
    // When destroyed: forgets Instance.
    void OnDestroy() override;

private:
    // Takes one use of `_support` from the record; false with none left.
    static bool SpendOne(SUPPORT _support);
    // The throw is over: shooting again, the marker parked, the counts shown.
    void EndThrow();
};

}  // namespace lb
