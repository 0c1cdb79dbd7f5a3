#pragma once
// The free-gem button: a rewarded video for the ads_free_gem reward. Without a ready video it
// hides itself until its screen loads again.
#include "platform/Component.h"

namespace lb {

class Button;
class Text;

class FreeGem : public Component {
public:
    Button* buThis = nullptr;
    Text* txtValue = nullptr;  // "+50"

    void SetButton(Button* _bu);  // gated

protected:
    // When it starts: shows the reward's gems and wires the button.
    void Start() override;
    // Whenever it becomes active: hides itself when no rewarded video is ready.
    void OnEnable() override;
};

}  // namespace lb
