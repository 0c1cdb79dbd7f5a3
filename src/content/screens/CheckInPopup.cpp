/*
 * Builds the check-in popup inside the given slot object: it collects the track's rewards from the
 * game definitions, lays out one page of day slots and hands the working widgets to the CheckIn
 * component. The slots are fixed and start with placeholder texts and icons, while the reward list
 * spans the whole track, so paging has to reuse the same slots. CheckIn is added right after the
 * popup's body, and its fields are filled step by step until the function ends.
 */
#include "content/screens/CheckInPopup.h"

#include <string>

#include "content/Boot.h"
#include "content/screens/ScreenKit.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/UiRect.h"
#include "progress/Definitions.h"
#include "screens/BoardAnimation.h"
#include "screens/CheckIn.h"

namespace lb {

namespace {

constexpr int kTrackDays = 36;

// Day d + 1 of the track: the reward named check_in_d<d+1>_<kind>.
const RewardData* TrackReward(const Definitions* defs, int day) {
    if (!defs) return nullptr;
    // The closing underscore keeps the days apart: day 0 gives "check_in_d1_", which a name
    // starting with "check_in_d10_" does not match. If several rewards share the prefix, the first
    // in the list wins.
    const std::string prefix = "check_in_d" + std::to_string(day + 1) + "_";
    for (const auto& r : defs->LIST_REWARD)
        if (r && std::string_view(EnumName(r->eReward)).starts_with(prefix)) return r.get();
    return nullptr;
}

}  // namespace

void BuildCheckInPopup(GameObject& slot) {
    const Vec2 size{1360, 800};  // its ribbon then covers the level board's
    Transform* panel = kit::PopupBody(slot, size, "DAILY CHECK-IN");
    auto* c = slot.AddComponent<CheckIn>();
    c->sprDay = Resources::Load<Sprite>("ui/checkin_day");
    c->sprDayClaimable = Resources::Load<Sprite>("ui/checkin_day_claimable");
    c->sprDayClaimed = Resources::Load<Sprite>("ui/checkin_day_claimed");

    const std::shared_ptr<Definitions> defs = GameDefinitions();
    // A day without a reward is skipped, so the later ones move up; an index equals its day only
    // while no earlier day is missing. The list holds plain pointers into the definitions, which
    // must therefore outlive the popup: the shared_ptr here lets go on return.
    for (int d = 0; d < kTrackDays; ++d)
        if (const RewardData* r = TrackReward(defs.get(), d)) c->LIST_REWARD.push_back(r);

    UiRect* page = kit::Node("Page", panel, {0, 0}, {1200, 340});
    c->m_animator = page->gameObject->AddComponent<BoardAnimation>();
    for (int i = 0; i < CheckIn::kDaysPerPage; ++i) {
        // Four slots stand at x = -405, -135, 135 and 405, centred on the page. Another
        // kDaysPerPage needs another start value to stay centred.
        UiRect* spot = kit::Node("Day" + std::to_string(i), &page->gameObject->transform, {-405.f + 270.f * i, 10},
                                 {220, 270});
        Track t;
        // Created before the button, so the ray lies behind it, and as its sibling it can be
        // switched on and off without touching the slot.
        Image* ray = kit::Picture("Ray", &spot->gameObject->transform, "ui/ray", {0, 0}, {420, 420});
        ray->color = {1, 0.92f, 0.6f, 0.8f};
        t.objRay = ray->gameObject;
        t.buGetReward = kit::MakeButton("Slot", &spot->gameObject->transform, "ui/checkin_day", {0, 0});
        Transform* face = &t.buGetReward->gameObject->transform;
        t.txtDay = kit::Label("Day", face, "Day 1", {0, 101}, {200, 56}, 44, true);
        t.imaIcon = kit::Picture("Icon", face, "icons/reward_gem_pile", {0, 0}, {128, 128});
        t.imaIcon->preserveAspect = true;
        t.txtValue = kit::Label("Value", face, "+0", {0, -92}, {200, 56}, 48, true, kit::kInk);
        t.objNote = kit::Picture("Note", face, "ui/checkin_note", {88, 118})->gameObject;
        // The list gets a copy, so every pointer has to be set in t before this line.
        c->LIST_TRACK.push_back(t);
    }

    c->buBackPage = kit::MakeButton("BackPage", panel, "ui/btn_prev", {-600, 10});
    c->buNextPage = kit::MakeButton("NextPage", panel, "ui/btn_next", {600, 10});
    c->buClose = kit::MakeButton("Close", panel, "ui/btn_close", {size.x * 0.5f - 40, size.y * 0.5f - 40});
    c->buClose->isCancel = true;
    kit::Picture("PageBoard", panel, "ui/hud_board", {0, -300}, {240, 84});
    c->txtCountPage = kit::Label("CountPage", panel, "1/9", {0, -300}, {240, 84}, 52, true);
}

}  // namespace lb
