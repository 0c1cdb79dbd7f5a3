/*
 * Builds the two wooden popups of the local services: the store's purchase question and the
 * leaderboard. Each first removes a popup of its own name, makes a fresh overlay root and lets
 * PopupFrame add the dimmer, frame and ribbon, then places its contents around the centre of the
 * frame. The buttons hold the root pointer and destroy the whole popup through it. The store
 * dialog also hands the player's choice to the caller's callback, at most once.
 */
#include "content/services/ServiceDialogs.h"

#include <memory>

#include "content/TitleRibbon.h"
#include "content/services/OverlayWidgets.h"
#include "content/services/ServiceManagers.h"
#include "framework/TheSoundManager.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/Transform.h"
#include "platform/UiRect.h"

namespace lb {

namespace {

// Without a sound manager the click is silent and the button still does its work.
void Play(SOUND s) {
    if (TheSoundManager::Instance) TheSoundManager::Instance->PlaySound(s);
}

// A dimmed window with a framed popup and its ribbon title; answers the popup's body.
Transform* PopupFrame(GameObject* root, const std::string& title, Vec2 size) {
    // The dimmer is created before the frame and covers the whole root, so presses beside the
    // popup do not reach the game.
    overlay::Dimmer(&root->transform, Color{0, 0, 0, 0.62f});
    Image* frame = overlay::Panel(&root->transform, "Frame", "ui/popup_frame", {0, 0}, size);
    Transform* body = &frame->gameObject->transform;
    // The ribbon's height follows from the frame: a popup 640 high passes 320 - 10 = 310 to
    // TitleRibbonY.
    Image* ribbon = overlay::Panel(body, "Ribbon", "ui/title_ribbon", {0, TitleRibbonY(size.y / 2 - 10)}, kTitleRibbonSize);
    Text* t = overlay::Label(&ribbon->gameObject->transform, "Title", title, true, 64, {0, 8}, {520, 100}, Color::White());
    t->outlineWidth = 3;
    return body;
}

}  // namespace

void ShowStoreDialog(const SandboxProduct& product, std::function<void(bool confirmed)> answer) {
    // Looking the dialog up by name keeps a second request from stacking another dialog on the
    // first.
    if (GameObject* old = GameObject::Find(kStoreDialogName)) GameObject::Destroy(old);
    Engine::BuildScope scope;
    GameObject* root = overlay::CreateRoot(kStoreDialogName);
    Transform* body = PopupFrame(root, "SANDBOX STORE", {1000, 640});

    if (!product.icon.empty()) overlay::Picture(body, "Icon", product.icon, {-290, 40}, {200, 200});
    overlay::Label(body, "Name", product.title, true, 72, {110, 125}, {580, 90}, overlay::kInk, TextAlign::Left);
    if (!product.detail.empty())
        overlay::Label(body, "Detail", product.detail, false, 32, {110, 55}, {580, 50}, overlay::kInk, TextAlign::Left);
    // Money, not gems: a plain dark tag (the game's price tag carries a gem).
    Image* tag = overlay::Panel(body, "Price", "ui/white", {-60, -20}, {240, 64});
    tag->color = Color{0.23f, 0.14f, 0.06f, 0.9f};
    // An empty price string is shown as "FREE", so the tag is not left blank.
    overlay::Label(&tag->gameObject->transform, "Text", product.price.empty() ? "FREE" : product.price, true, 44,
                   {0, 2}, {220, 60}, Color::White());
    overlay::Label(body, "Note", "Test purchase: no money is taken.", false, 34, {0, -125}, {860, 50},
                   Color::Hex(0x8a1c12));

    // One answer, then the dialog goes.
    auto once = std::make_shared<std::function<void(bool)>>(std::move(answer));
    // Both buttons keep their own copy of this lambda. The callback therefore sits behind a shared
    // pointer: once one button has used it up, the other finds it empty as well.
    auto reply = [root, once](bool confirmed) {
        if (*once) {
            // The callback is moved out and cleared before it is called, so a second press, or a
            // press caused by the callback itself, cannot answer again.
            auto fn = std::move(*once);
            *once = nullptr;
            fn(confirmed);
        }
        // The root goes after the answer has been given, and also when there was no callback to
        // call.
        GameObject::Destroy(root);
    };
    Button* cancel = overlay::LongButton(body, "Cancel", "ui/button_red", "CANCEL", {-190, -225}, {300, 104}, [reply] {
        Play(SOUND::ui_click_back);
        reply(false);
    });
    // The cancel flag goes on the button that answers false, so backing out can never count as a
    // purchase.
    cancel->isCancel = true;
    overlay::LongButton(body, "Buy", "ui/button_green", "BUY", {190, -225}, {300, 104}, [reply] {
        Play(SOUND::ui_click_next);  // the shop already played the purchase sound
        reply(true);
    });
}

// The Android and iOS ids stand for the same board and share one title; an id that is neither is
// shown as it is.
std::string LeaderboardTitle(const std::string& leaderboardId) {
    return leaderboardId == kLeaderboardAndroid || leaderboardId == kLeaderboardiOS ? "LEVELS WON" : leaderboardId;
}

void ShowLeaderboardPopup(const std::string& leaderboardId, const std::vector<LeaderboardEntry>& entries,
                          const std::string& profile) {
    if (GameObject* old = GameObject::Find(kLeaderboardPopupName)) GameObject::Destroy(old);
    Engine::BuildScope scope;
    GameObject* root = overlay::CreateRoot(kLeaderboardPopupName);
    Transform* body = PopupFrame(root, "LEADERBOARD", {1100, 860});
    overlay::Label(body, "Board", LeaderboardTitle(leaderboardId), true, 44, {0, 300}, {900, 56}, overlay::kInk);

    // The header line sits at 220 and row i at 220 - 62 × (i + 1), so the first row is at 158 and
    // the seventh at -214. Rows are 54 high, which leaves a gap of 8 between them. More rows would
    // run towards the signed-out note at -290.
    const float top = 220, step = 62;
    const std::vector<std::pair<const char*, float>> columns = {{"RANK", -400}, {"PLAYER", -120}, {"BEST", 220}, {"DATE", 380}};
    for (const auto& [name, x] : columns)
        overlay::Label(body, std::string("Head") + name, name, true, 36, {x, top}, {260, 50}, Color::Hex(0x5b3a1a));
    if (entries.empty()) {
        overlay::Label(body, "Empty", "No level won yet. Win one and it shows here.", false, 34, {0, 40}, {900, 100},
                       overlay::kInk);
    }
    // Entries past kLeaderboardRows are dropped. The rank is simply the position in the list, so
    // the caller must pass the entries already sorted.
    for (size_t i = 0; i < entries.size() && i < kLeaderboardRows; ++i) {
        const LeaderboardEntry& e = entries[i];
        const float y = top - step * static_cast<float>(i + 1);
        // The match is by name. The test for an empty profile keeps an entry without a name from
        // being marked as the player's when nobody is signed in.
        const bool mine = !profile.empty() && e.name == profile;
        Image* row = overlay::Panel(body, "Row" + std::to_string(i + 1), "ui/white", {0, y}, {960, 54});
        row->color = mine ? Color{1.0f, 0.82f, 0.25f, 0.55f} : Color{0.36f, 0.23f, 0.1f, i % 2 ? 0.10f : 0.18f};
        // Panel makes its image catch the pointer; a row has nothing to press, so that is turned
        // off again.
        row->raycastTarget = false;
        Transform* r = &row->gameObject->transform;
        // Each row is centred at x 0 of the body, so its cells can use the same x values as the
        // column heads: -400, -120, 220 and 380. Moving a column means changing both places.
        overlay::Label(r, "Rank", std::to_string(i + 1), true, 40, {-400, 0}, {200, 54}, overlay::kInk);
        overlay::Label(r, "Name", e.name, false, 32, {-120, 0}, {380, 54}, overlay::kInk);
        overlay::Label(r, "Score", "LEVEL " + std::to_string(e.score), true, 40, {220, 0}, {220, 54}, overlay::kInk);
        overlay::Label(r, "Date", e.date, false, 26, {380, 0}, {200, 54}, overlay::kInk);
    }
    if (profile.empty())
        overlay::Label(body, "SignedOut", "Not signed in: scores are not recorded.", false, 28, {0, -290}, {900, 40},
                       Color::Hex(0x8a1c12));
    Button* close = overlay::LongButton(body, "Close", "ui/button_red", "CLOSE", {0, -372}, {300, 104}, [root] {
        Play(SOUND::ui_click_back);
        GameObject::Destroy(root);
    });
    close->isCancel = true;
}

}  // namespace lb
