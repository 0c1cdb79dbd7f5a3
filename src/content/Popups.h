#pragma once
// Builders of the popups' contents. The popup canvas has one slot per POP_UP value: an inactive
// object stretched over the canvas, named after the popup. A screen registers the builder that
// fills its popup's slot (components, children) before the first scene is built:
//
//     RegisterPopupBuilder(POP_UP::setting, BuildSettingPopup);   // in RegisterScenes()
//
// The loading slot is the cover (Loading) and is built here.
#include <functional>
#include <string_view>

#include "core/TheEnumManager.h"

namespace lb {

class GameObject;

using PopupBuilder = std::function<void(GameObject& slot)>;

// Replaces the builder of that popup; an empty one leaves the slot empty.
void RegisterPopupBuilder(POP_UP _popup, PopupBuilder builder);
const PopupBuilder& PopupBuilderOf(POP_UP _popup);
// The slot object's name: the popup's component name ("Setting", "Pause", ... "CheckIn").
std::string_view PopupSlotName(POP_UP _popup);

}  // namespace lb
