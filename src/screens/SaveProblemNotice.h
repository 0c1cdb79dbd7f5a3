#pragma once
// The one line that tells the player their progress is not being saved, and why: shown from the
// first save that fails until one succeeds, over every screen, the battle included.
#include <string>

#include "platform/Component.h"

namespace lb {

class GameObject;
class Text;

class SaveProblemNotice : public Component {
public:
    static constexpr const char* kObjectName = "SaveProblemNotice";

    // ---- set in the scene ----------------------------------------------------------------------
    GameObject* objLine = nullptr;  // the strip, shown only while saves fail
    Text* txtLine = nullptr;

    // "Progress could not be saved: <why>."
    static std::string TextFor(const std::string& _why);

protected:
    // Every frame, paused or not: follows what the data manager says about saving. The text is
    // written only when it changes.
    void Update(float dt) override;

private:
    std::string shown_;
};

}  // namespace lb
