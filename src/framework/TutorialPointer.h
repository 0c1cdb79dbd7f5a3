#pragma once
// The look of one tutorial step: the screen dimmed around the control to press, a glow and a
// pointing hand on it, a short line of text beside it, and the step's right spot (a collider
// tagged "isTutorial") over it. The control is looked up by name in the current scene every frame,
// so the overlay follows it and needs nothing from the screens' code.
//
// A control path is a list of object names separated by '>', each a descendant of the one before
// (not necessarily a direct child): "VictoryReward>Receive" is the "Receive" under the reward
// popup. A name in double quotes stands for the object with a direct child showing that text:
// List>"FN P90" is the row labelled FN P90 in a list. Without a control (none of that name is
// active: closed before the step showed, or gone, like the battle's start target once hit) the
// overlay shows nothing and the whole screen is the spot, so the next tap moves on and a missing
// control never locks the player out.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace lb {

class BoxCollider2D;
class GameObject;
class Image;
class Text;
class UiRect;

class TutorialPointer : public Component {
public:
    // Where the line of text goes: auto is below a control in the upper half, above one in the
    // lower half; a side is for controls whose surroundings must stay readable.
    enum class NOTE_SIDE : uint8_t { automatic, above, below, left, right };

    // ---- set in the template -------------------------------------------------------------------
    std::string strTarget;         // control path
    Vec2 vWorldSize{2, 2};         // world units around a control without a sprite or a rect
    float fPadding = 18;           // reference pixels of light around the control (not part of the spot)
    NOTE_SIDE eNoteSide = NOTE_SIDE::automatic;
    std::array<Image*, 4> LIST_DIM{};  // top, bottom, left, right of the hole
    UiRect* tranSpot = nullptr;    // the right spot; carries m_Spot
    BoxCollider2D* m_Spot = nullptr;
    Image* imaGlow = nullptr;      // highlight under the spot
    UiRect* tranHand = nullptr;    // pivot at the fingertip
    UiRect* tranNote = nullptr;    // the text panel
    Text* txtNote = nullptr;

    // Where the glow sprite draws its ring, as a share of its size: the ring is laid on the spot's edge.
    static constexpr float kGlowRing = 168.0f / 220.0f;

    // The active object at the end of `_path`, or none.
    static GameObject* FindControl(std::string_view _path);
    // The control's rectangle in this overlay's canvas space; false without a control or canvas.
    bool TargetRect(Rect& _out) const;

protected:
    // When shown: placed at once, so the first frame already points at the control.
    void OnEnable() override;
    // Every frame while shown: follows the control.
    void Update(float dt) override;

private:
    void Layout();
    // The other labelled controls a press would reach (canvas space), which the note keeps clear of.
    void FindControls(const Rect& _hole);
    std::vector<Rect> controls_;
    uint64_t controlsFrame_ = 0;
    static constexpr uint64_t kControlsEvery = 15;
    static constexpr float kHiddenShare = 0.4f;  // of a control under the note hides it
    static bool ScreenRectOf(const GameObject& _obj, Vec2 _worldSize, Rect& _out);
};

}  // namespace lb
