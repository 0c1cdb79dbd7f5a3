/*
 * Shows one support at a time and sells single charges of it. The rows already stand in
 * LIST_TRACK, so Init only selects the first one. ShowTrack stores the selection and fills the
 * panel, StateOfButtons then corrects it for a full stock, and Buy changes the count in the
 * support's DATA before refreshing both the row and the panel.
 */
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

// The count with "+1" while one more can be bought, the count alone when full.
std::string ValueText(int _count, bool _room) { return std::to_string(_count) + (_room ? "+1" : ""); }
// Under the count, what the "+1" means.
const char* ValueNote(bool _room) { return _room ? "OWNED, +1 WITH EACH BUY" : "OWNED, THE MOST YOU CAN CARRY"; }

}  // namespace

void MainPanelSupport::Init() {
    if (!LIST_TRACK.empty()) ShowTrack(LIST_TRACK.front());
}

void MainPanelSupport::ShowTrack(TrackSupport* _tracksupport) {
    for (TrackSupport* t : LIST_TRACK)
        if (t)
            if (Image* bg = screens::ImageOf(t->buThis)) bg->color = t == _tracksupport ? Color::White() : screens::kGrey;
    // Set before the null check below, so passing null clears the selection; Buy then returns
    // without charging.
    CURRENT_TRACK = _tracksupport;
    // Listeners are dropped before being added again, otherwise selecting three rows in turn would
    // leave three Buy calls on one press.
    for (Button* bu : {buUpgrade, buBuy})
        if (bu) bu->onClick.RemoveAllListeners();
    if (buUpgrade) buUpgrade->onClick.AddListener([this] { Upgrade(); });
    if (buBuy) buBuy->onClick.AddListener([this] { Buy(); });
    if (!_tracksupport || !_tracksupport->SUPPORT_DATA) return;

    const SupportData* sup = _tracksupport->SUPPORT_DATA;
    screens::SetText(txtName, sup->strName);
    // Written with "+1" first; StateOfButtons at the end of this method removes it when the stock
    // is full.
    screens::SetText(txtValue, ValueText(sup->DATA()->iCurrentValue, true));
    screens::SetText(txtContent, sup->strContent);
    screens::SetText(txtPriceToBuy, std::to_string(sup->iPrice));
    if (imaMainIcon) imaMainIcon->sprite = screens::SpriteOf(sup->sprIcon);
    StateOfButtons(_tracksupport);
}

// Decides from count against iMaxValue. With 3 of 3 held, room is false: the button reads MAX and
// the value is rewritten from "3+1" to "3". With 2 of 3 the "2+1" written by the caller stays.
void MainPanelSupport::StateOfButtons(TrackSupport* _track) {
    if (!_track || !_track->SUPPORT_DATA) return;
    const SupportData* sup = _track->SUPPORT_DATA;
    const bool room = sup->DATA()->iCurrentValue < sup->iMaxValue;
    screens::SetBuyFace(buBuy, room ? "BUY" : "MAX", room);
    if (!room) screens::SetText(txtValue, ValueText(sup->DATA()->iCurrentValue, false));
    screens::SetText(txtValueNote, ValueNote(room));
}

void MainPanelSupport::Buy() {
    if (!ServiceHooks::TutorialAllows()) return;
    if (!CURRENT_TRACK || !CURRENT_TRACK->SUPPORT_DATA) return;
    SupportData* sup = CURRENT_TRACK->SUPPORT_DATA;
    SuData* data = sup->DATA();
    // Uses >= so that a count already above the maximum is refused as well, before any gems are
    // taken.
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
    // Reached only after the payment succeeded. The text is written next and StateOfButtons last,
    // because only that call drops the "+1" when this charge was the final one.
    data->iCurrentValue += 1;
    screens::SetText(txtValue, ValueText(data->iCurrentValue, true));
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
