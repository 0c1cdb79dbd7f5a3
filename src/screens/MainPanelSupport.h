#pragma once
// The explosives tab: the support rows placed in the scene and the detail panel where one more
// charge of the shown support is bought, up to its maximum.
#include <vector>

#include "platform/Component.h"

namespace lb {

class Button;
class Image;
class Text;
class TrackSupport;

class MainPanelSupport : public Component {
public:
    // ---- set in the scene ----------------------------------------------------------------------
    std::vector<TrackSupport*> LIST_TRACK;
    Button* buBuy = nullptr;
    Button* buUpgrade = nullptr;
    Text* txtName = nullptr;
    Text* txtValue = nullptr;
    Text* txtValueNote = nullptr;  // says what the "+1" of the count means
    Text* txtContent = nullptr;
    Text* txtPriceToBuy = nullptr;
    Image* imaMainIcon = nullptr;

    // ---- state ---------------------------------------------------------------------------------
    TrackSupport* CURRENT_TRACK = nullptr;

    void Init();
    void ShowTrack(TrackSupport* _tracksupport);
    void StateOfButtons(TrackSupport* _track);
    void Buy();      // gated
    void Upgrade();  // gated; only the click
};

}  // namespace lb
