/*
 * Shows a note at the top of the window telling where a screenshot went and which text to share
 * with it. Show replaces an older note, builds the new one under its own overlay root and puts the
 * ShareNotice component on that root. From then on Update counts the time down, and either the
 * timer or a press destroys the root with everything on it.
 */
#include "content/services/ShareNotice.h"

#include <filesystem>

#include "content/services/OverlayWidgets.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/UiRect.h"

namespace lb {

void ShareNotice::Show(const std::string& filePath, const std::string& text, DesktopShareSheet::HandedOver how) {
    // A new share replaces the note still showing, so the new one starts with its full time.
    if (GameObject* old = GameObject::Find(kObjectName)) GameObject::Destroy(old);
    Engine::BuildScope scope;
    GameObject* root = overlay::CreateRoot(kObjectName);
    // The component has to sit on the root itself: Update destroys its own object, and that must
    // take the canvas and the note along.
    root->AddComponent<ShareNotice>();
    // A note pinned to the top of the window; pressing it closes it.
    UiRect* note = UiRect::Create("Note", &root->transform);
    note->Layout({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -24}, {1240, 320});
    auto* paper = note->gameObject->AddComponent<Image>();
    paper->sprite = Resources::Load<Sprite>("ui/note_panel");
    paper->type = Image::Type::Sliced;
    note->gameObject->AddComponent<Button>()->onClick.AddListener([root] { GameObject::Destroy(root); });
    Transform* t = &note->gameObject->transform;
    using How = DesktopShareSheet::HandedOver;
    const char* title = how == How::Downloaded     ? "SCREENSHOT DOWNLOADED"
                        : how == How::FolderOpened ? "SCREENSHOT SAVED - FOLDER OPENED"
                                                   : "SCREENSHOT SAVED";
    overlay::Label(t, "Title", title, true, 50, {0, 55}, {1140, 60}, overlay::kInk);
    // A download lands in the browser's own folder: only its name means something there.
    const std::string where = how == How::Downloaded ? std::filesystem::path(filePath).filename().string() : filePath;
    // A download of "/tmp/shot.png" shows "shot.png"; in the other cases the full path is shown.
    overlay::Label(t, "Path", where, false, 24, {0, 10}, {1140, 36}, overlay::kInk);
    overlay::Label(t, "Text", "Share it with: \"" + text + "\"", false, 26, {0, -48}, {1140, 70}, Color::Hex(0x5b3a1a));
}

void ShareNotice::Update(float) {
    // The frame time passed in is ignored in favour of the unscaled one, so the note also runs out
    // while the game is paused.
    fLeft -= Time::unscaledDeltaTime();
    if (fLeft <= 0) GameObject::Destroy(gameObject);
}

void ShowShareNotice(const std::string& filePath, const std::string& text, DesktopShareSheet::HandedOver how) {
    ShareNotice::Show(filePath, text, how);
}

}  // namespace lb
