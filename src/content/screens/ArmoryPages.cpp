// The defenses and explosives pages of the armory.
#include <string>

#include "content/screens/ArmoryScene.h"
#include "content/screens/MetaWidgets.h"
#include "content/screens/RowStack.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/UiRect.h"
#include "screens/MainCode_Weapon.h"
#include "screens/MainEquipedDefense.h"
#include "screens/MainPanelDefense.h"
#include "screens/MainPanelSupport.h"
#include "screens/SubDefense.h"
#include "screens/TrackSupport.h"

namespace lb {

using namespace meta;

namespace {

// At a step of 200 from x 820, the three slots start at 820, 1020 and 1220.
constexpr int kDefenseSlots = 3;
// White with zero alpha: the picture exists but stays invisible until its colour is changed.
constexpr Color kClear{1, 1, 1, 0};

// Builds a stat line and gives back two fills: the current one as the result, the next-level one
// through `next`, which must not be null. Both are inset by 8 in the 432 by 40 back, which leaves
// 416 by 24.
Image* Bar(Transform* d, const std::string& name, const std::string& label, float y, Image** next) {
    Label(name + "Label", d, label, 50, y, 250, 40, 40, kInk, true, TextAlign::Left);
    Image* back = Picture(name + "Back", d, "ui/bar_stat_back", 300, y, 432, 40);
    back->raycastTarget = false;
    Transform* b = &back->gameObject->transform;
    *next = Picture(name + "Next", b, "ui/bar_stat_next", 8, 8, 416, 24);
    (*next)->type = Image::Type::Filled;
    (*next)->raycastTarget = false;
    // Made after the next-level fill, so it draws over it and only the part of the next level
    // beyond the current value shows.
    Image* now = Picture(name + "Fill", b, "ui/bar_stat_defense", 8, 8, 416, 24);
    now->type = Image::Type::Filled;
    now->raycastTarget = false;
    return now;
}

}  // namespace

// Adds the page's two components, MainPanelDefense for the list and details and MainEquipedDefense
// for the slots, and stores both on the screen. Runs inside BuildWeaponScene's build scope, while
// the page is still active.
void BuildDefensePage(MainCode_Weapon* screen, Transform* page) {
    auto* panel = page->gameObject->AddComponent<MainPanelDefense>();
    screen->m_MainPanelDefense = panel;

    Image* list = Picture("List", page, "ui/white", 80, 180, 660, 720, Color{0, 0, 0, 0.25f});
    UiRect* content = UiRect::Create("Content", &list->gameObject->transform);
    // Stretched to the list's width and pinned to its top, with the same height of 720. Unlike the
    // weapon list, this one has no mask and no scroll view.
    content->Layout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 720});
    auto* stack = content->gameObject->AddComponent<RowStack>();
    // Rows are 160 high, so a pitch of 175 leaves 15 between them.
    stack->pitch = 175;
    stack->top = 10;
    panel->GROUP_CONTAIN = &content->gameObject->transform;
    // The row template has to be registered by now; BuildWeaponScene does that before it builds
    // the pages.
    panel->objPrefab = Resources::LoadTemplate(kDefenseRowTemplate);

    Image* sheet = Picture("Detail", page, "ui/parchment_panel", 780, 180, 1060, 560);
    Transform* d = &sheet->gameObject->transform;
    panel->imaWeaponIcon = Picture("Icon", d, "", 120, 30, 220, 220);
    panel->imaWeaponIcon->raycastTarget = false;
    panel->txtWeaponName = Label("Name", d, "", 500, 40, 540, 80, 72, kInk);
    panel->txtUnlockState = Label("State", d, "", 500, 120, 540, 40, 28, kInkSoft, false);
    panel->imaLevelOfDefense = Picture("Level", d, "ui/level_badge_1", 644, 180, 252, 44);
    panel->imaLevelOfDefense->raycastTarget = false;
    panel->imaBarOfDefense = Bar(d, "Defense", "DEFENSE", 320, &panel->imaBarOfDefenseNextLevel);

    panel->buUpgrade = MakeButton("Upgrade", d, "ui/button_yellow", 40, 450, 280, 96, "UPGRADE");
    panel->txtPriceToUpgrade = PriceTag("Price", &panel->buUpgrade->gameObject->transform, 290, 18);
    // Takes the same rectangle as the Upgrade button, so showing both at once would stack them.
    panel->buUnlockNow = MakeButton("Unlock", d, "ui/button_yellow", 40, 450, 280, 96, "UNLOCK");
    panel->txtPriteToUnlock = PriceTag("Price", &panel->buUnlockNow->gameObject->transform, 290, 18);
    // A defense line is whole again at every battle: there is nothing to repair, so no button shows.
    panel->buFix = MakeButton("Repair", d, "ui/button_green", 740, 450, 280, 96, "REPAIR");
    // The button is still made, so that buFix points to a real object, and then hidden.
    panel->buFix->gameObject->SetActive(false);

    auto* equipped = page->gameObject->AddComponent<MainEquipedDefense>();
    screen->m_mainEquitpedDefense = equipped;
    equipped->sprEmpty = Resources::Load<Sprite>("ui/slot_empty");
    // The detail sheet ends at y 740 (180 + 560), so the slots at 762 sit just below it.
    for (int i = 0; i < kDefenseSlots; ++i) {
        Image* face = Picture("Slot" + std::to_string(i + 1), page, "ui/slot_empty", 820 + i * 200.f, 762, 146, 146);
        auto* bu = face->gameObject->AddComponent<Button>();
        bu->targetGraphic = face;
        Transform* s = &face->gameObject->transform;
        // Icon and close mark start transparent and ignore touches, so a tap on them reaches the
        // slot's own button. Neither is passed to SubDefense through a field here, so check how it
        // finds them before changing their names or order.
        Picture("Icon", s, "ui/check", 0, 96, 56, 56, kClear)->raycastTarget = false;
        Picture("Close", s, "ui/slot_close", 104, -10, 52, 52, kClear)->raycastTarget = false;
        auto* slot = face->gameObject->AddComponent<SubDefense>();
        slot->_button = bu;
        slot->owner = equipped;
        // Pushed from left to right, so the list index is the slot's position: index 0 is "Slot1".
        equipped->LIST_BUTTON_DEFENSE_EQUITPED.push_back(slot);
    }
}

// The supports are a fixed set, so the rows are made right here, without a template, a RowStack or
// a scroll view. Each row goes into the panel's list in the order it is shown.
void BuildSupportPage(MainCode_Weapon* screen, Transform* page) {
    auto* panel = page->gameObject->AddComponent<MainPanelSupport>();
    screen->m_MainPanelSupport = panel;

    // Sets the order from top to bottom; the loop's count of 4 must change together with this
    // list.
    const SUPPORT order[] = {SUPPORT::grenade, SUPPORT::freeze, SUPPORT::poison, SUPPORT::big_bomb};
    for (int i = 0; i < 4; ++i) {
        // Rows start at y 190, 365, 540 and 715. With a height of 160 the last ends at 875, above
        // the detail sheet's lower edge at 900.
        Image* plate = Picture(std::string("Row_") + std::string(EnumName(order[i])), page, "ui/track_row", 90,
                               190 + i * 175.f, 620, 160);
        auto* row = plate->gameObject->AddComponent<TrackSupport>();
        row->eSupport = order[i];
        // The button sits on the plate itself, so the whole row can be tapped; the icon and count
        // badge have touches turned off.
        row->buThis = plate->gameObject->AddComponent<Button>();
        row->buThis->targetGraphic = plate;
        Transform* t = &plate->gameObject->transform;
        // The file name comes from the enum member, so a new support needs an icon named to match.
        Picture("Icon", t, std::string("icons/support_") + std::string(EnumName(order[i])), 30, 16, 128, 128)
            ->raycastTarget = false;
        row->txtName = Label("Name", t, "", 180, 0, 260, 160, 44);
        Picture("CountBack", t, "ui/count_badge", 470, 36, 120, 88, Color{1, 1, 1, 0.9f})->raycastTarget = false;
        row->txtCurrentValue = Label("Count", t, "", 470, 36, 120, 88, 44);
        panel->LIST_TRACK.push_back(row);
    }

    Image* sheet = Picture("Detail", page, "ui/parchment_panel", 780, 180, 1060, 720);
    Transform* d = &sheet->gameObject->transform;
    panel->imaMainIcon = Picture("Icon", d, "", 60, 40, 220, 220);
    panel->imaMainIcon->raycastTarget = false;
    panel->txtName = Label("Name", d, "", 320, 40, 700, 80, 72, kInk);
    panel->txtValue = Label("Value", d, "", 320, 130, 700, 70, 60, kInk);
    panel->txtValueNote = Label("ValueNote", d, "", 320, 200, 700, 40, 28, kInkSoft, false);
    panel->txtContent = Label("Content", d, "", 60, 290, 940, 200, 32, kInkSoft, false);
    // Wrapping keeps a long description inside the 940 wide box instead of running on in one line.
    panel->txtContent->wrap = true;
    panel->buBuy = MakeButton("Buy", d, "ui/button_yellow", 60, 560, 280, 96, "BUY");
    panel->txtPriceToBuy = PriceTag("Price", &panel->buBuy->gameObject->transform, 290, 18);
    // Supports have no levels (their strength comes from the star upgrades): no button shows.
    panel->buUpgrade = MakeButton("Upgrade", d, "ui/button_green", 700, 560, 280, 96, "UPGRADE");
    // Hidden but still wired, so buUpgrade is set.
    panel->buUpgrade->gameObject->SetActive(false);
}

}  // namespace lb
