/*
 * Builds the armory screen: the row templates, the weapon page and the scene that holds the three
 * tabs. BuildWeaponScene registers the templates first, because the weapon and defense pages load
 * them while they are being built. It then creates the MainCode_Weapon component, and each page
 * builder adds its own panel component and stores it there. The helpers only create objects and
 * fill in fields; texts and icons that depend on the player's state start empty.
 */
#include "content/screens/ArmoryScene.h"

#include <string>

#include "content/screens/MetaWidgets.h"
#include "content/screens/RowStack.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectMask.h"
#include "platform/Resources.h"
#include "platform/ScrollView.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/UiRect.h"
#include "screens/MainCode_Weapon.h"
#include "screens/MainEquipedWeapon.h"
#include "screens/MainPanelWeapon.h"
#include "screens/SubWeapon.h"
#include "screens/TrackDefense.h"
#include "screens/TrackWeapon.h"

namespace lb {

using namespace meta;

namespace {

// Four slots at a step of 260 from x 800 end at 1820, inside the detail sheet's right edge at
// 1840.
constexpr int kWeaponSlots = 4;
// The index ties a name to its page: 0 weapons, 1 defenses, 2 explosives, as in the calls in
// BuildWeaponScene. The words also become part of the object names, such as "TabWEAPONS".
constexpr const char* kTabNames[] = {"WEAPONS", "DEFENSES", "EXPLOSIVES"};

// The word under a row's equip box, so that "Tap EQUIP" names something on screen. A child of
// the box, so a locked row hides both.
void EquipCaption(Button* _equip) {
    // Starts at 74 in a box 76 high, so it hangs below the box. In a weapon row the box is at y
    // 10, which puts the caption from 84 to 122, still inside the row's 128.
    Text* caption = Label("Caption", &_equip->gameObject->transform, "EQUIP", 0, 74, 132, 38, 30);
    caption->raycastTarget = false;
}

// Template builder for one weapon in the list. It only lays out the row and fills the fields of
// TrackWeapon; which weapon the row stands for is not set here.
void BuildWeaponRow(GameObject& root) {
    auto* rect = root.AddComponent<UiRect>();
    rect->SetSizeDelta({620, 128});
    auto* plate = root.AddComponent<Image>();
    plate->sprite = Resources::Load<Sprite>("ui/track_row");
    plate->type = Image::Type::Sliced;
    auto* row = root.AddComponent<TrackWeapon>();
    // The button is on the root, so the whole plate selects the row, while Equip is a separate
    // button on top of it.
    row->buThis = root.AddComponent<Button>();
    row->buThis->targetGraphic = plate;
    Transform* t = &root.transform;
    row->imaIcon = Picture("Icon", t, "", 16, 4, 240, 120);
    row->imaIcon->raycastTarget = false;
    row->imaIcon->preserveAspect = true;
    row->txtName = Label("Name", t, "", 250, 0, 230, 128, 40);
    row->buEquip = MakeButton("Equip", t, "ui/equip_off", 470, 10, 132, 76);
    EquipCaption(row->buEquip);
    row->sprButtonGray = Resources::Load<Sprite>("ui/equip_off");
    row->sprButtonEquiped = Resources::Load<Sprite>("ui/equip_on");
    // Made after the equip box and placed over the same area, so the lock draws above it. Touches
    // pass through the lock.
    row->imaLock = Picture("Lock", t, "ui/lock", 500, 18, 76, 92);
    row->imaLock->raycastTarget = false;
}

// Same scheme as the weapon row, but 160 high with a square icon, so the equip box and the lock
// sit 16 lower.
void BuildDefenseRow(GameObject& root) {
    auto* rect = root.AddComponent<UiRect>();
    rect->SetSizeDelta({620, 160});
    auto* plate = root.AddComponent<Image>();
    plate->sprite = Resources::Load<Sprite>("ui/track_row");
    plate->type = Image::Type::Sliced;
    auto* row = root.AddComponent<TrackDefense>();
    row->buThis = root.AddComponent<Button>();
    row->buThis->targetGraphic = plate;
    Transform* t = &root.transform;
    row->imaIcon = Picture("Icon", t, "", 30, 10, 140, 140);
    row->imaIcon->raycastTarget = false;
    row->txtName = Label("Name", t, "", 180, 0, 290, 160, 40);
    row->buEquip = MakeButton("Equip", t, "ui/equip_off", 470, 26, 132, 76);
    EquipCaption(row->buEquip);
    row->sprButtonGray = Resources::Load<Sprite>("ui/equip_off");
    row->sprButtonEquiped = Resources::Load<Sprite>("ui/equip_on");
    Image* lock = Picture("Lock", t, "ui/lock", 500, 34, 76, 92);
    lock->raycastTarget = false;
    // TrackDefense keeps the lock's game object, whereas TrackWeapon keeps its Image.
    row->imaLock = lock->gameObject;
}

// A stat line of a detail panel: its name, the bar back and the fills in drawing order.
Image* StatBar(Transform* panel, const std::string& name, const std::string& label, float y, const std::string& fill,
               Image** nextFill = nullptr) {
    // The object names are built from `name`, so each bar on a panel needs its own: "Damage" gives
    // "DamageLabel", "DamageBack" and "DamageFill".
    Label(name + "Label", panel, label, 50, y, 250, 40, 40, kInk, true, TextAlign::Left);
    Image* back = Picture(name + "Back", panel, "ui/bar_stat_back", 300, y, 432, 40);
    back->raycastTarget = false;
    Transform* b = &back->gameObject->transform;
    // Only a caller that passes a pointer gets the second fill. It is made before the current one,
    // which therefore draws over it.
    if (nextFill) {
        *nextFill = Picture(name + "Next", b, "ui/bar_stat_next", 8, 8, 416, 24);
        (*nextFill)->type = Image::Type::Filled;
        (*nextFill)->raycastTarget = false;
    }
    Image* now = Picture(name + "Fill", b, fill, 8, 8, 416, 24);
    now->type = Image::Type::Filled;
    now->raycastTarget = false;
    return now;
}

// Builds the scrolling list, the detail sheet and the equipped slots, and stores MainPanelWeapon
// and MainEquipedWeapon on the screen. The three parts share the page but have no pointers to each
// other here.
void BuildWeaponPage(MainCode_Weapon* screen, Transform* page) {
    auto* panel = page->gameObject->AddComponent<MainPanelWeapon>();
    screen->m_MainPanelWeapon = panel;

    // The scrolling list of rows.
    Image* view = Picture("List", page, "ui/white", 80, 180, 660, 720, Color{0, 0, 0, 0.25f});
    // Clips the rows to the 660 by 720 view; without it, scrolled rows would draw over the rest of
    // the screen.
    view->gameObject->AddComponent<RectMask>();
    UiRect* content = UiRect::Create("Content", &view->gameObject->transform);
    // Takes the view's width and hangs from its top edge, so added height grows downwards. The 720
    // is a starting height equal to the view's.
    content->Layout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 720});
    content->gameObject->AddComponent<RowStack>();
    auto* scroll = view->gameObject->AddComponent<ScrollView>();
    // The view is its own viewport: mask, scroll view and background image all sit on one object.
    scroll->viewport = view->rectTransform();
    scroll->content = content;
    panel->m_ScrollRect = scroll;
    panel->GROUP_CONTAIN = &content->gameObject->transform;
    // Loads what RegisterArmoryTemplates has registered, so that call must come first.
    panel->objPrefab = Resources::LoadTemplate(kWeaponRowTemplate);

    // The detail panel.
    Image* sheet = Picture("Detail", page, "ui/parchment_panel", 780, 180, 1060, 560);
    Transform* d = &sheet->gameObject->transform;
    panel->imaWeaponIcon = Picture("Icon", d, "", 40, 20, 480, 240);
    panel->imaWeaponIcon->preserveAspect = true;
    panel->imaWeaponIcon->raycastTarget = false;
    panel->txtWeaponName = Label("Name", d, "", 540, 30, 500, 80, 72, kInk);
    panel->txtUnlocked = Label("State", d, "", 540, 110, 500, 40, 28, kInkSoft, false);
    panel->imaLevelOfWeapon = Picture("Level", d, "ui/level_badge_1", 664, 160, 252, 44);
    panel->imaLevelOfWeapon->raycastTarget = false;
    Label("AmmoLabel", d, "AMMO", 600, 220, 160, 50, 44, kInk, true, TextAlign::Right);
    panel->txtAmmo = Label("Ammo", d, "", 780, 220, 200, 50, 44, kInk, true, TextAlign::Left);
    // Damage is the one bar here with a next-level fill. The bars stand 54 apart and are 40 high,
    // so the last ends at 430, clear of the buttons at 450.
    panel->imaBarOfDamage = StatBar(d, "Damage", "DAMAGE", 282, "ui/bar_stat_damage", &panel->imaBarOfDamage_NextLevel);
    panel->imaBarOfFireRate = StatBar(d, "Rate", "RATE OF FIRE", 336, "ui/bar_stat_rate");
    panel->imaBarOfRange = StatBar(d, "Range", "RANGE", 390, "ui/bar_stat_range");

    panel->buUpgrade = MakeButton("Upgrade", d, "ui/button_yellow", 40, 450, 280, 96, "UPGRADE");
    panel->txtPriceToUpgrade = PriceTag("Price", &panel->buUpgrade->gameObject->transform, 290, 18);
    panel->buBuyAmmo = MakeButton("BuyAmmo", d, "ui/button_yellow", 560, 450, 280, 96, "BUY AMMO");
    panel->txtPriceToBuyAmmo = PriceTag("Price", &panel->buBuyAmmo->gameObject->transform, 290, 18);
    // Shares the Upgrade button's rectangle, so the two would overlap if both were shown; Buy Ammo
    // has its own place further right.
    panel->buUnlockNow = MakeButton("Unlock", d, "ui/button_yellow", 40, 450, 280, 96, "UNLOCK");
    panel->txtPriceToUnlock = PriceTag("Price", &panel->buUnlockNow->gameObject->transform, 290, 18);

    // The equipped slots.
    auto* equipped = page->gameObject->AddComponent<MainEquipedWeapon>();
    screen->m_mainEquitpedWeapon = equipped;
    for (int i = 0; i < kWeaponSlots; ++i) {
        Image* frame = Picture("Slot" + std::to_string(i + 1), page, "ui/slot_weapon", 800 + i * 260.f, 760, 240, 150);
        auto* bu = frame->gameObject->AddComponent<Button>();
        bu->targetGraphic = frame;
        Transform* s = &frame->gameObject->transform;
        // Transparent until its colour is changed, so an empty slot shows just the frame.
        Image* icon = Picture("Icon", s, "", 20, 10, 200, 100, Color{1, 1, 1, 0});
        icon->preserveAspect = true;
        icon->raycastTarget = false;
        Image* close = Picture("Close", s, "ui/slot_close", 196, -8, 52, 52, Color{1, 1, 1, 0});
        // With touches off here and on the icon, a tap anywhere on the frame goes to the slot's
        // one button.
        close->raycastTarget = false;
        auto* slot = frame->gameObject->AddComponent<SubWeapon>();
        slot->_button = bu;
        slot->txtAmmo = Label("Ammo", s, "", 0, 108, 240, 40, 36);
        // The order of pushing is the order on screen, left to right.
        equipped->LIST_BUTTON_WEAPON_EQUITPED.push_back(slot);
    }
}

}  // namespace

// Ties each row path to its builder. The pages fetch the rows by the same constants, so the path
// is written in one place.
void RegisterArmoryTemplates() {
    Resources::RegisterTemplate(kWeaponRowTemplate, BuildWeaponRow);
    Resources::RegisterTemplate(kDefenseRowTemplate, BuildDefenseRow);
}

// The scope object lives until the end of the function, so every page, tab and button below is
// wired while it is in force.
void BuildWeaponScene() {
    // Fields are wired before anything wakes.
    Engine::BuildScope scope;
    RegisterArmoryTemplates();
    Transform* root = ScreenCanvas("CanvasWeapon", 0.45f);
    // Made before the pages, so it lies behind them, and it takes no touches.
    Picture("BoardPanel", root, "ui/board_panel", 40, 140, 1840, 800)->raycastTarget = false;

    GameObject* obj = GameObject::Create("MainCode_Weapon");
    auto* screen = obj->AddComponent<MainCode_Weapon>();
    // Badges 1 to 7 go to indices 0 to 6, so the badge numbered n is found at n - 1.
    for (int i = 1; i <= 7; ++i)
        screen->LIST_STAR_SPRITE_FOR_WEAPON_LEVEL.push_back(Resources::Load<Sprite>("ui/level_badge_" + std::to_string(i)));

    // Each pass makes a page and its tab, so an entry's position in LIST_PANEL_MANAGER matches the
    // index in kTabNames. A further tab needs a name, a higher count here and a builder call
    // below.
    for (int i = 0; i < 3; ++i) {
        UiRect* page = UiRect::Create(std::string("Page") + kTabNames[i], root);
        page->Stretch();
        PanelManager tab;
        tab.objPanel = page->gameObject;
        // Tabs start at x 90, 400 and 710; at 300 wide they stand 10 apart.
        tab.buPanel = MakeButton(std::string("Tab") + kTabNames[i], root, "ui/tab_on", 90 + i * 310.f, 60, 300, 100,
                                 kTabNames[i], 52);
        // The search includes inactive children, and a tab without a label is left as it is.
        if (Text* lab = tab.buPanel->gameObject->GetComponentInChildren<Text>(true)) {
            lab->color = kInk;
            lab->outlineWidth = 0;
        }
        // The entry is added once both its page and its button are set.
        screen->LIST_PANEL_MANAGER.push_back(tab);
        // The page is filled while it is active and hidden only afterwards, and the weapon page
        // alone stays visible.
        if (i == 0) BuildWeaponPage(screen, &page->gameObject->transform);
        if (i == 1) BuildDefensePage(screen, &page->gameObject->transform);
        if (i == 2) BuildSupportPage(screen, &page->gameObject->transform);
        // The other pages first become active when their tab is opened.
        if (i > 0) page->gameObject->SetActive(false);
    }

    screen->buBack = MakeButton("Back", root, "ui/btn_back", 30, 950, 120, 120);
    screen->buBack->isCancel = true;
    screen->buStart = MakeButton("Start", root, "ui/button_green", 1580, 955, 300, 104, "START", 60);
    BuildGemBoard(root, 1560, 30);
    BuildFreeGem(root, 1410, 14);
}

}  // namespace lb
