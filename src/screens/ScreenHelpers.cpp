/*
 * Shared helpers for the meta screens: sounds and notes, gem payment on the player data, and
 * lookups that find the image or label belonging to a button. The lookups answer null when nothing
 * fits and the setters accept null, so calls can be chained without checks. PayGems changes the
 * gems in memory only; SaveRecord is a separate call.
 */
#include "screens/ScreenHelpers.h"

#include <algorithm>

#include "core/TheEventManager.h"
#include "framework/TheSoundManager.h"
#include "framework/TheUiManager.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "progress/TheDataManager.h"
#include "screens/Note.h"

namespace lb::screens {

void PlaySound(SOUND _sound) {
    if (TheSoundManager::Instance) TheSoundManager::Instance->PlaySound(_sound);
}

void ShowNote(const std::string& _id) {
    if (TheUiManager::Instance) TheUiManager::Instance->ShowPopup(POP_UP::note);
    // The id is set even when there is no UI manager to show the popup.
    Note::SetNote(_id);
}

const Sprite* SpriteOf(const std::string& _path) {
    return _path.empty() ? nullptr : Resources::Load<Sprite>(_path);
}

int Gems() { return TheDataManager::Instance ? TheDataManager::Instance->thisPlayerData.iGem : 0; }

bool PayGems(int _price) {
    if (!TheDataManager::Instance) return false;
    // A reference, so the subtraction below changes the player data itself.
    int& gems = TheDataManager::Instance->thisPlayerData.iGem;
    // With 30 gems a price of 30 passes and leaves 0, while 31 is refused. A price of -5 becomes
    // 0, so it succeeds, takes nothing and still posts the event.
    const int price = std::max(0, _price);
    if (gems < price) return false;
    gems -= price;
    TheEventManager::PostEvent_OnUpdatedBoard();
    return true;
}

void SaveRecord() {
    if (TheDataManager::Instance) TheDataManager::Instance->SaveDataPlayer();
}

Image* ChildImage(const Transform* t, const std::string& _name) {
    if (!t) return nullptr;
    // Looks at direct children only. The first one with the name ends the search, even if it has
    // no Image.
    for (Transform* ch : t->children())
        if (ch->gameObject->name == _name) return ch->gameObject->GetComponent<Image>();
    return nullptr;
}

Text* LabelOf(const Button* _bu) {
    if (!_bu) return nullptr;
    for (Transform* ch : _bu->gameObject->transform.children())
        if (auto* t = ch->gameObject->GetComponent<Text>()) return t;
    return nullptr;
}

void SetText(Text* _txt, const std::string& _value) {
    // An equal text is not assigned again.
    if (_txt && _txt->text != _value) _txt->text = _value;
}

std::string Plus(int _value) {
    std::string s("+");
    s += std::to_string(_value);
    return s;
}

void SetShown(Button* _bu, bool _shown) {
    if (_bu) _bu->gameObject->SetActive(_shown);
}

void SetBuyFace(Button* _bu, const std::string& _label, bool _available) {
    if (!_bu) return;
    SetText(LabelOf(_bu), _label);
    if (Image* img = ImageOf(_bu)) img->color = _available ? Color::White() : kGrey;
    if (Transform* price = _bu->gameObject->transform.Find("Price")) price->gameObject->SetActive(_available);
}

Image* ImageOf(const Button* _bu) {
    if (!_bu) return nullptr;
    // The cast gives null when the target graphic is unset or is not an Image; the button object's
    // own Image is then used.
    if (auto* img = dynamic_cast<Image*>(_bu->targetGraphic)) return img;
    return _bu->gameObject->GetComponent<Image>();
}

}  // namespace lb::screens
