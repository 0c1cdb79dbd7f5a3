/*
 * Builds the battle's heads-up display in one call and hands the live parts to the objects that
 * drive them. Small helpers create a rectangle, a picture, a label, a button or a bar under a
 * given parent, and BuildBattleHud places them with fixed coordinates measured from the canvas
 * centre. Pointers to the parts are stored in the gameplay controller, while the support buttons
 * go into the support manager's list and call that manager when clicked. Nothing is updated here
 * afterwards, so later changes go through those stored pointers. Creation order matters, because
 * later siblings are drawn over earlier ones.
 */
#include "content/battle/BattleHud.h"

#include <string>

#include "battle/MainCode_Gameplay.h"
#include "battle/TheSupportManager.h"
#include "battle/TimeLife.h"
#include "content/battle/WeaponButtons.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Font.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Slider.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/UiRect.h"

namespace lb {

namespace {

// A missing sprite is logged and comes back as null. The callers store the result unchecked, so a
// wrong name costs one picture and a log line while the rest of the HUD is still built.
const Sprite* Spr(const std::string& name) {
    const Sprite* s = Resources::Load<Sprite>(name);
    if (!s) Log::Debug("battle HUD: no sprite " + name);
    return s;
}

// The position is the offset of the rectangle's centre from its parent's centre, y up. On the 1920
// × 1080 reference a child of the canvas at x = -880 is therefore centred 80 units from the left
// edge.
UiRect* Node(const std::string& name, Transform* parent, Vec2 pos, Vec2 size) {
    UiRect* r = UiRect::Create(name, parent);
    r->Center(pos, size);
    return r;
}

Image* Picture(const std::string& name, Transform* parent, const std::string& sprite, Vec2 pos, Vec2 size) {
    auto* ima = Node(name, parent, pos, size)->gameObject->AddComponent<Image>();
    ima->sprite = Spr(sprite);
    return ima;
}

// Sets the shared look, the title font with an outline of 3. Callers that want a heavier outline
// or another colour change the returned text afterwards.
Text* Label(const std::string& name, Transform* parent, const std::string& text, Vec2 pos, Vec2 size, float fontSize) {
    auto* t = Node(name, parent, pos, size)->gameObject->AddComponent<Text>();
    t->text = text;
    t->font = Font::Title();
    t->fontSize = fontSize;
    t->outlineWidth = 3;
    return t;
}

// The picture is both the visible face and the button's target graphic, so its raycastTarget must
// stay on for clicks to land.
Button* RoundButton(const std::string& name, Transform* parent, const std::string& sprite, Vec2 pos) {
    Image* face = Picture(name, parent, sprite, pos, {120, 120});
    auto* bu = face->gameObject->AddComponent<Button>();
    bu->targetGraphic = face;
    return bu;
}

// A horizontal bar: its back, and a fill image of the trough's size at the given inset.
Image* Bar(const std::string& name, Transform* parent, const std::string& back, Vec2 backSize, const std::string& fill,
           Vec2 fillSize, Vec2 inset, Vec2 pos, GameObject** root) {
    Image* b = Picture(name, parent, back, pos, backSize);
    if (root) *root = b->gameObject;
    // The fill hangs from the lower left corner of the back, so the inset is the trough's offset
    // from that corner. For the boss bar, 82 + 624 = 706 of 720 leaves 14 units on the right, and
    // 26 + 32 = 58 of 84 leaves 26 above. New bar art needs its inset and fill size measured
    // again.
    UiRect* fr = UiRect::Create("Fill", &b->gameObject->transform);
    fr->Layout({0, 0}, {0, 0}, {0, 0}, inset, fillSize);
    auto* f = fr->gameObject->AddComponent<Image>();
    f->sprite = Spr(fill);
    // Filled lets the owner show a fraction of the picture instead of resizing the rectangle,
    // which keeps the fill's art undistorted and its left end in place.
    f->type = Image::Type::Filled;
    return f;
}

// Creates one slot for each support kind and records it in the manager. kOrder and kIcons are read
// with the same index, so they must keep the same order and length, and the loop bound of 4 must
// follow them.
void SupportButtons(Transform* panel, TheSupportManager& _supports) {
    static constexpr SUPPORT kOrder[] = {SUPPORT::grenade, SUPPORT::freeze, SUPPORT::poison, SUPPORT::big_bomb};
    static constexpr const char* kIcons[] = {"icons/support_grenade", "icons/support_freeze", "icons/support_poison",
                                             "icons/support_big_bomb"};
    // Empties the list first, so that building the HUD again cannot leave units that point at the
    // buttons of an earlier canvas.
    _supports.SUPPORT_UI.LIST_UI_SUPPORT.clear();
    for (int i = 0; i < 4; ++i) {
        const std::string name = "ButtonSupport_" + std::string(EnumName(kOrder[i]));
        UiRect* rect = UiRect::Create(name, panel);
        // Slots hang from the panel's top centre and step down by the weapon slot spacing: slot 0
        // touches the top, slot 3 sits three spacings lower. Using the weapon panel's size and
        // spacing keeps both panels aligned when they are switched.
        rect->Layout({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -kWeaponSlotSpacing * static_cast<float>(i)},
                     {kWeaponSlotSize, kWeaponSlotSize});
        auto* face = rect->gameObject->AddComponent<Image>();
        face->sprite = Spr("ui/hud_slot");
        auto* bu = rect->gameObject->AddComponent<Button>();
        bu->targetGraphic = face;
        Image* icon = Picture("Icon", &rect->gameObject->transform, kIcons[i], {0, 6}, {100, 100});
        icon->preserveAspect = true;
        // The icon and the badge lie over the slot's face. With raycasts off they let the click
        // through to the face, which belongs to the button.
        icon->raycastTarget = false;
        Picture("Badge", &rect->gameObject->transform, "ui/count_badge", {44, -44}, {56, 56})->raycastTarget = false;
        Text* count = Label("Count", &rect->gameObject->transform, "0", {44, -44}, {56, 56}, 34);

        TheSupportManager::Unit unit;
        // The unit ties the kind to its button and count label, so the manager can find both by
        // kind. The "0" is a placeholder until a real count is written.
        unit.eSupport = kOrder[i];
        unit.buUse = bu;
        unit.txtValue = count;
        _supports.SUPPORT_UI.LIST_UI_SUPPORT.push_back(unit);
        // The listeners copy this plain pointer and do not own the manager, so it has to outlive
        // the buttons.
        TheSupportManager* sm = &_supports;
        // There is no default case: a kind added to kOrder without a case here would get a slot
        // that does nothing when clicked.
        switch (kOrder[i]) {
            case SUPPORT::grenade: bu->onClick.AddListener([sm] { sm->UseSupport_Grenade(); }); break;
            case SUPPORT::freeze: bu->onClick.AddListener([sm] { sm->UseSupport_Freeze(); }); break;
            case SUPPORT::poison: bu->onClick.AddListener([sm] { sm->UseSupport_Poison(); }); break;
            case SUPPORT::big_bomb: bu->onClick.AddListener([sm] { sm->UseSupport_Bigbomb(); }); break;
        }
    }
}

}  // namespace

// Expects a controller and a support manager that already exist, and fills their references in
// place. Both keep raw pointers into this canvas, so the pointers are good only as long as the
// canvas objects are.
void BuildBattleHud(Camera* _camera, MainCode_Gameplay& gp, TheSupportManager& _supports) {
    GameObject* canvasObj = GameObject::Create("CanvasHud");
    auto* canvas = canvasObj->AddComponent<Canvas>();
    canvas->camera = _camera;
    canvas->sortingOrder = 10;
    Transform* root = &canvasObj->transform;

    // ---- top: wave counter with the boss bar under it, wave progress, defense -------------------
    Picture("WaveBoard", root, "ui/hud_board", {0, 488}, {380, 84})->raycastTarget = false;
    gp.txtWave = Label("TextWave", root, "WAVE: 0/0", {0, 490}, {360, 70}, 54);

    // Bar returns the fill image and passes the back's object out through its last parameter. The
    // controller needs both: the fill to show health, and the root to show or hide the whole bar.
    GameObject* bossRoot = nullptr;
    gp.m_BossHpBar.imaBar = Bar("BossHpBar", root, "ui/bar_boss_back", {720, 84}, "ui/bar_boss_fill", {624, 32}, {82, 26},
                                {0, 400}, &bossRoot);
    gp.m_BossHpBar.objBarObject = bossRoot;

    Image* waveBack = Picture("ZombieWaveBar", root, "ui/slider_wave_back", {560, 490}, {640, 40});
    waveBack->raycastTarget = false;
    UiRect* fillArea = UiRect::Create("FillArea", &waveBack->gameObject->transform);
    // The margin of 8 on each side turns the 640 × 40 back into a 624 × 24 area. Fill and handle
    // are both children of this area, so they share the same travel and stay inside the frame's
    // border.
    fillArea->Stretch(8, 8, 8, 8);
    UiRect* fill = UiRect::Create("Fill", &fillArea->gameObject->transform);
    fill->Stretch();
    fill->gameObject->AddComponent<Image>()->sprite = Spr("ui/slider_wave_fill");
    UiRect* handle = UiRect::Create("Handle", &fillArea->gameObject->transform);
    // The handle is anchored at the left end, halfway up, with its pivot in its centre, so its
    // middle marks the progress point. At 80 units it deliberately stands taller than the 40 unit
    // bar.
    handle->Layout({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 80});
    handle->gameObject->AddComponent<Image>()->sprite = Spr("ui/slider_wave_handle");
    auto* slider = waveBack->gameObject->AddComponent<Slider>();
    // The slider needs both rectangles before it can show a value: one is stretched to the value,
    // the other moved to it.
    slider->fillRect = fill;
    slider->handleRect = handle;
    gp.m_ZombieWaveBar.m_Sldier = slider;

    // Between the strip's top buttons and the wave board, a little smaller than drawn.
    GameObject* defenseRoot = nullptr;
    gp.imaHpBar = Bar("DefenseBar", root, "ui/bar_defense_back", {560, 56}, "ui/bar_defense_fill", {536, 32}, {12, 12},
                      {-425, 490}, &defenseRoot);
    // At full width the bar would start at -425 - 280 = -705, under the switch button, whose right
    // edge is at -740 + 60 = -680. Scaled, it is about 482 wide and starts near -666. The fill is
    // a child and shrinks with it, but the text is a sibling and keeps its full size.
    defenseRoot->transform.localScale = {0.86f, 0.86f, 1};
    gp.txtHp = Label("TextHp", root, "", {-425, 490}, {460, 50}, 38);

    // ---- the left strip ------------------------------------------------------------------------
    gp.buPause = RoundButton("ButtonPause", root, "ui/btn_pause", {kHudStripX, 470});

    UiRect* weaponPanel = UiRect::Create("PanelWeapon", root);
    // The pivot is the top edge, so the panel grows downwards from y = 400 to -340. The support
    // panel uses the same rectangle, so only one of the two may be active at a time.
    weaponPanel->Layout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {kHudStripX, kHudPanelTop}, {140, 740});
    BuildWeaponButtons(&weaponPanel->gameObject->transform, kHudWeaponSlots);
    gp.PANEL_WEAPON = weaponPanel->gameObject;

    UiRect* supportPanel = UiRect::Create("PanelSupport", root);
    supportPanel->Layout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {kHudStripX, kHudPanelTop}, {140, 740});
    SupportButtons(&supportPanel->gameObject->transform, _supports);
    gp.PANEL_SUPPORT = supportPanel->gameObject;
    // Hidden only after its buttons are built and stored, so the battle opens on the weapon panel
    // and the switch button has a finished panel to show.
    gp.PANEL_SUPPORT->SetActive(false);

    gp.buCallSupport = RoundButton("ButtonCallSupport", root, "ui/btn_panel_switch", {kHudStripX2, 470});
    Label("Text", &gp.buCallSupport->gameObject->transform, "1/2", {0, 0}, {110, 60}, 44)->raycastTarget = false;
    gp.buResetGun = RoundButton("ButtonResetGun", root, "ui/btn_reload", {kHudStripX2, -300});

    Image* magazine = Picture("WeaponShell", root, "ui/magazine_panel", {-808, -470}, {296, 100});
    magazine->raycastTarget = false;
    // Two copies of the same picture lie exactly on top of each other. The dark one stays whole
    // below; wherever the filled copy above is cut short, the dark shape shows the missing part.
    // Both must keep the same sprite, position and size, also when another weapon's shells are
    // shown.
    Image* shellBlack = Picture("ShellBlack", &magazine->gameObject->transform, "ui/shell_colt_python", {0, 0}, {264, 72});
    shellBlack->color = Color{0.15f, 0.13f, 0.16f, 1};
    shellBlack->raycastTarget = false;
    Image* shell = Picture("Shell", &magazine->gameObject->transform, "ui/shell_colt_python", {0, 0}, {264, 72});
    shell->type = Image::Type::Filled;
    shell->raycastTarget = false;
    gp.m_WeaponShell.imaShellBlack = shellBlack;
    gp.m_WeaponShell.imaBar = shell;

    // ---- banner and the test-mode mark -------------------------------------------------------------
    Image* banner = Picture("LastWave", root, "ui/banner_last_wave", {0, 180}, {960, 190});
    banner->raycastTarget = false;
    Label("Text", &banner->gameObject->transform, "LAST WAVE", {0, 0}, {700, 120}, 96)->raycastTarget = false;
    gp.objLastWave = banner->gameObject;
    // The banner announces the wave and gets out of the way.
    auto* bannerLife = banner->gameObject->AddComponent<TimeLife>();
    bannerLife->fTimeLife = 3.0f;
    bannerLife->eType = TimeLife::TYPE::Active;

    // ---- time frozen: an icy tint over the field and what it means ---------------------------------
    UiRect* frozen = UiRect::Create("Frozen", root);
    frozen->Stretch();
    frozen->transform()->SetAsFirstSibling();  // under the HUD, which stays readable
    auto* tint = frozen->gameObject->AddComponent<Image>();
    tint->sprite = Spr("ui/white");
    // A low alpha of 0.26 over a plain white sprite colours the field but leaves it visible.
    tint->color = Color{0.36f, 0.78f, 0.96f, 0.26f};
    tint->raycastTarget = false;
    Text* frozenTitle = Label("Text", &frozen->gameObject->transform, "TIME FROZEN", {0, 250}, {900, 130}, 110);
    frozenTitle->color = Color::Hex(0xa8e6ff);
    frozenTitle->outlineWidth = 5;
    frozenTitle->raycastTarget = false;
    Text* frozenHint = Label("Hint", &frozen->gameObject->transform, "PRESS SPACE TO GO ON", {0, 160}, {900, 70}, 52);
    frozenHint->raycastTarget = false;
    gp.objFrozen = frozen->gameObject;

    // Starts empty, so the notice line shows nothing until the controller writes a text into it.
    gp.txtNotice = Label("TextNotice", root, "", {0, 300}, {1200, 90}, 64);
    gp.txtNotice->color = Color::Hex(0xffd23f);
    gp.txtNotice->outlineWidth = 4;
    gp.txtNotice->raycastTarget = false;

    gp.txtTestMode = Label("TextTestMode", root, "TEST MODE", {800, -500}, {300, 50}, 36);
    gp.txtTestMode->color = Color::Hex(0xff5050);
}

}  // namespace lb
