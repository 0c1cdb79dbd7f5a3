#pragma once
// One entry of the UI manager's popup list: which popup, and its root object under the popup
// canvas. Entry v of the list is the popup of value v.
#include "core/TheEnumManager.h"

namespace lb {

class GameObject;

struct PopUp {
    POP_UP ePopup = POP_UP::setting;
    GameObject* objPopup = nullptr;  // child of the popup canvas; inactive while hidden
};

}  // namespace lb
