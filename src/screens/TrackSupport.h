#pragma once
// One support row placed in the armory's explosives tab: name and the count owned out of the
// maximum.
#include "core/TheEnumManager.h"
#include "platform/Component.h"

namespace lb {

class Button;
class SupportData;
class Text;

class TrackSupport : public Component {
public:
    // ---- set in the scene ----------------------------------------------------------------------
    SUPPORT eSupport = SUPPORT::grenade;
    Text* txtName = nullptr;
    Text* txtCurrentValue = nullptr;
    Button* buThis = nullptr;

    // ---- state ---------------------------------------------------------------------------------
    SupportData* SUPPORT_DATA = nullptr;

    // "3/10".
    void ShowInfo();
    void ButtonThis();  // gated

protected:
    // When created (its object first active): looks its definition up and shows it; the big
    // bomb row selects itself in the panel.
    void Awake() override;
};

}  // namespace lb
