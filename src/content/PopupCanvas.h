#pragma once
// The UI manager's object: the manager, and under it the popup canvas with one slot per POP_UP
// value in value order (each filled by its registered builder, see Popups.h), the loading slot
// holding the black cover.
namespace lb {

class GameObject;

inline constexpr const char* kUiManagerObject = "TheUiManager";
inline constexpr const char* kPopupCanvasObject = "CanvasOfPopup";

// A root object "TheUiManager" (made persistent by the manager when it wakes).
GameObject* BuildTheUiManager();

}  // namespace lb
