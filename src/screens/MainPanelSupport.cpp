#include "screens/MainPanelSupport.h"

#include <string>

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "progress/SupportData.h"
#include "screens/ScreenHelpers.h"
#include "screens/ServiceHooks.h"
#include "screens/TrackSupport.h"

namespace lb {

using screens::PlaySound;

namespace {

// What the player holds; the buy button says what a purchase adds.
std::string Owned(int _count) { return "OWNED: " + std::to_string(_count); }

}  // namespace

void MainPanelSupport::Init() {
    if (!LIST_TRACK.empty()) ShowTrack(LIST_TRACK.front());
}

void MainPanelSupport::ShowTrack(TrackSupport* _tracksupport) {
    for (TrackSupport* t : LIST_TRACK)
        if (t)
            if (Image* bg = screens::ImageOf(t->buThis)) bg->color = t == _tracksupport ? Color::White() : screens::kGrey;
    CURRENT_TRACK = _tracksupport;
    for (Button* bu : {buUpgrade, buBuy})
        if (bu) bu->onClick.RemoveAllListeners();
    if (buUpgrade) buUpgrade->onClick.AddListener([this] { Upgrade(); });
    if (buBuy) buBuy->onClick.AddListener([this] { Buy(); });
    if (!_tracksupport || !_tracksupport->SUPPORT_DATA) return;

    const SupportData* sup = _tracksupport->SUPPORT_DATA;
    screens::SetText(txtName, sup->strName);
    screens::SetText(txtValue, Owned(sup->DATA()->iCurrentValue));
    screens::SetText(txtContent, sup->strContent);
    screens::SetText(txtPriceToBuy, std::to_string(sup->iPrice));
    if (imaMainIcon) imaMainIcon->sprite = screens::SpriteOf(sup->sprIcon);
    StateOfButtons(_tracksupport);
}

void MainPanelSupport::StateOfButtons(TrackSupport* _track) {
    if (!_track || !_track->SUPPORT_DATA) return;
    const SupportData* sup = _track->SUPPORT_DATA;
    const bool room = sup->DATA()->iCurrentValue < sup->iMaxValue;
    screens::SetBuyFace(buBuy, room ? "BUY +1" : "MAX", room);
    screens::SetText(txtValue, Owned(sup->DATA()->iCurrentValue));
}

void MainPanelSupport::Buy() {
    if (!ServiceHooks::TutorialAllows()) return;
    if (!CURRENT_TRACK || !CURRENT_TRACK->SUPPORT_DATA) return;
    SupportData* sup = CURRENT_TRACK->SUPPORT_DATA;
    SuData* data = sup->DATA();
    if (data->iCurrentValue >= sup->iMaxValue) {
        PlaySound(SOUND::ui_cannot);
        return;
    }
    if (!screens::PayGems(sup->iPrice)) {
        PlaySound(SOUND::ui_click_next);
        screens::ShowNote("no_gem");
        StateOfButtons(CURRENT_TRACK);
        return;
    }
    data->iCurrentValue += 1;
    screens::SetText(txtValue, Owned(data->iCurrentValue));
    CURRENT_TRACK->ShowInfo();
    PlaySound(SOUND::ui_purchase);
    StateOfButtons(CURRENT_TRACK);
}

// Supports have no levels to upgrade: the button is not shown (see the armory's builder); a press
// that still arrives only clicks.
void MainPanelSupport::Upgrade() {
    if (!ServiceHooks::TutorialAllows()) return;
    PlaySound(SOUND::ui_click_next);
}

}  // namespace lb
