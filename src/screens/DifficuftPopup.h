#pragma once
// The difficulty popup of level selection: the level's stars and preview, the three difficulty
// buttons as far as the stars allow, and the start button that goes on to the armory.
#include <vector>

#include "core/TheEnumManager.h"

namespace lb {

class Button;
class Image;
class Sprite;
class Text;
class Transform;

class DifficuftPopup {
public:
    // ---- set in the scene ----------------------------------------------------------------------
    Button* buClose = nullptr;
    Button* buEasy = nullptr;
    Button* buNormal = nullptr;
    Button* buNightmare = nullptr;
    Button* buStart = nullptr;
    Transform* m_tranOfButtonChoose = nullptr;  // marker on the chosen difficulty
    Image* imaStarOfLevel = nullptr;
    Image* sprBackgroundLevel = nullptr;  // preview of the level's battlefield
    Image* sprFrameBackground = nullptr;  // and of its frame
    const Sprite* sprButton_Normal = nullptr;
    const Sprite* sprButton_Normal_lock = nullptr;
    const Sprite* sprButton_Nightmare = nullptr;
    const Sprite* sprButton_Nightmare_lock = nullptr;
    Text* txtLevel = nullptr;
    const Sprite* SPRITE_OF_ZERO_STAR = nullptr;
    std::vector<const Sprite*> LIST_STAR_SPRITE;  // element v - 1 for star value v

    // ---- state ---------------------------------------------------------------------------------
    int iCurrentStar = -1;

    // Wires the five buttons.
    void Init();
    // Refreshes the popup for the record's iCurrentLevel.
    void ShowInfo();
    void SetButton(Button* _bu);
    const Sprite* GetSpriteOfStar(int _star) const;

private:
    void Choose(DIFFICUFT _difficuft, Button* _bu);
    // A locked difficulty: the refusal sound and a note that says what unlocks it.
    void Refuse(DIFFICUFT _difficuft);
};

}  // namespace lb
