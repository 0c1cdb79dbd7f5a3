#pragma once
// The title screen's notice of a save that this start set aside (a first start that found an
// old save, or a save that could not be read): what happened, and for a save that loads, a
// button that brings it back.
#include <string>

#include "platform/Component.h"

namespace lb {

class Button;
class GameObject;
class Text;

class SetAsideNotice : public Component {
public:
    static constexpr const char* kFoundText =
        "A saved game from before was set aside, so this game started anew.\nBring the saved game back?";
    static constexpr const char* kUnreadableText =
        "Your saved progress could not be read, so the game starts anew.\nThe old file was kept.";
    static constexpr const char* kRestoredText = "Your saved game is back.";
    static constexpr const char* kNotRestoredText =
        "The saved game could not be brought back.\nIt is still kept, and nothing was lost.";

    // ---- set in the scene ----------------------------------------------------------------------
    GameObject* objNotice = nullptr;  // the whole notice, dimmer included
    Text* txtContent = nullptr;
    Text* txtFile = nullptr;          // where the set-aside file is kept
    Button* buRestore = nullptr;  // with buClose when the save can come back
    Button* buClose = nullptr;    // "NOT NOW"
    Button* buOk = nullptr;       // alone, when there is only something to read

    void SetButton(Button* _bu);
    // Restore and not-now, or OK alone.
    void ShowChoice(bool _restorable);

protected:
    // Before the first frame (the data manager has loaded by then): wires the buttons and shows
    // the notice when this start set a save aside that the player has not seen yet.
    void Start() override;
};

}  // namespace lb
