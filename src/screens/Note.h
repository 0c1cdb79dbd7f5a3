#pragma once
// The message popup (`note`): tells the player why an action was refused, or asks before the
// game reset. Callers show the popup first, then call SetNote with the member name of a NOTE.
#include <string>

#include "core/EnumInfo.h"
#include "platform/Component.h"

namespace lb {

class Button;
class Text;

LB_ENUM(NOTE, no_gem, reset_game, no_enought_star, no_enought_star_to_upgrade, short_of_rounds);

class Note : public Component {
public:
    static inline Note* Instance = nullptr;
    static inline std::string NOTE_CONTENT;  // member name of the note shown

    // ---- set in the scene ----------------------------------------------------------------------
    Button* buBack = nullptr;
    Button* buDone = nullptr;
    Text* txtContent = nullptr;

    static const char* TextOf(NOTE _note);
    // Shows the text of the NOTE named `_id`; a name that is no member leaves the text as it is.
    // `_text`, when given, is shown instead of the note's own line (the same note, said precisely).
    static void SetNote(const std::string& _id, const std::string& _text = {});
    // A plain message outside the NOTE list (the armory's no-rounds warning); Done only closes it.
    static void SetMessage(const std::string& _text);

    void SetButton(Button* _bu);

protected:
    // When created: the first one becomes Instance and wires its buttons; a later one destroys
    // its own object.
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace lb
