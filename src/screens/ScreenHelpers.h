#pragma once
// Small things every meta-game screen does: play a UI sound, show the note popup, look a sprite
// up by its path, fade a child image, pay gems.
#include <string>

#include "core/TheEnumManager.h"
#include "platform/Math.h"

namespace lb {

class Button;
class Image;
class Sprite;
class Text;
class Transform;

namespace screens {

// The UI grey of unselected rows and refused buttons.
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kTransparentWhite{1, 1, 1, 0};

void PlaySound(SOUND _sound);
// Shows the note popup with the note id ("no_gem" ...).
void ShowNote(const std::string& _id);
// The sprite at "<atlas>/<sprite>", or none.
const Sprite* SpriteOf(const std::string& _path);

// The player's gems (0 without a data manager).
int Gems();
// The gem payment rule: with iGem ≥ price (equality allowed) the price is taken and
// OnUpdatedBoard is posted; answers true. A shortfall changes nothing and answers false (the
// caller shows the note). A negative price counts as 0, so gems never go below zero.
bool PayGems(int _price);
void SaveRecord();

// The image of a named child of `t` ("Icon", "Close"), or none.
Image* ChildImage(const Transform* t, const std::string& _name);
// The first text among the children of a button (its label).
Text* LabelOf(const Button* _bu);
void SetText(Text* _txt, const std::string& _value);
// "+" followed by the number (built by appending: g++ 12 warns wrongly on "+" + string).
std::string Plus(int _value);
void SetShown(Button* _bu, bool _shown);
// A buying button's face: its label, white while it can buy, grey otherwise, and its "Price" tag
// shown only while there is something to pay for (a grey MAX carries no price).
void SetBuyFace(Button* _bu, const std::string& _label, bool _available);
// The image of a button (its target graphic or its first image).
Image* ImageOf(const Button* _bu);

}  // namespace screens
}  // namespace lb
