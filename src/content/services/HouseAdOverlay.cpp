#include "content/services/HouseAdOverlay.h"

#include <algorithm>
#include <cmath>

#include "content/services/OverlayWidgets.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectMask.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/UiRect.h"

namespace lb {

namespace {

void SetText(Text* label, const std::string& text) {
    if (label && label->text != text) label->text = text;
}

constexpr const char* kOverlayName = "HouseAdOverlay";
constexpr const char* kBannerName = "HouseAdBanner";

// The small "house ad" tag real adverts carry in a corner.
void AdTag(Transform* parent, Vec2 position) {
    Image* pill = overlay::Panel(parent, "AdTag", "ui/white", position, {230, 56});
    pill->color = Color{0, 0, 0, 0.6f};
    overlay::Label(&pill->gameObject->transform, "Text", "HOUSE AD", false, 26, {0, 0}, {230, 56}, overlay::kCream);
}

void BuildPoster(GameObject* root, HouseAdOverlay* ad) {
    Transform* t = &root->transform;
    overlay::Dimmer(t, Color::Black());
    Image* poster = overlay::Picture(t, "Poster", "title/ad_interstitial", {0, 0}, {1920, 1080});
    poster->preserveAspect = true;
    Text* line = overlay::Label(t, "Tagline", "Every night they come back. Hold the line.", true, 64, {0, -440},
                                {1500, 90}, overlay::kGold);
    line->outlineWidth = 4;
    AdTag(t, {-820, 490});
    Button* close = overlay::RoundButton(t, "Close", "ui/btn_close", {0, 0}, [ad] {
        ad->Finish(HouseAdNetwork::Ending::Closed);
    });
    close->isCancel = true;  // Escape (a phone's back button) closes the poster as its X does
    // Pinned to the window's top-right corner, whatever its shape.
    close->gameObject->GetComponent<UiRect>()->Layout({1, 1}, {1, 1}, {0.5f, 0.5f}, {-90, -90}, {120, 120});
}

void BuildVideo(GameObject* root, HouseAdOverlay* ad) {
    Transform* t = &root->transform;
    overlay::Dimmer(t, Color::Hex(0x0b0b0f));
    const Vec2 centre{0, 20};
    // The picture, clipped to the screen inside the frame, drifts nearer while it plays.
    UiRect* screen = UiRect::Create("Screen", t);
    screen->Center(centre, {1400, 788});
    screen->gameObject->AddComponent<RectMask>();
    Image* scene = overlay::Picture(&screen->gameObject->transform, "Scene", "title/ad_video_scene", {0, 0},
                                    {1400, 788});
    ad->tranScene = &scene->gameObject->transform;
    Image* frame = overlay::Panel(t, "Frame", "title/ad_video_frame", centre, {1480, 868});
    frame->raycastTarget = false;

    ad->txtCountdown = overlay::Label(t, "Countdown", "", true, 60, {-420, 496}, {900, 72}, overlay::kGold,
                                      TextAlign::Left);
    ad->txtCountdown->outlineWidth = 3;
    AdTag(t, {820, 496});

    Image* back = overlay::Picture(t, "ProgressBack", "title/loading_back", {-160, -482}, {900, 64});
    ad->imaProgress = overlay::Picture(&back->gameObject->transform, "ProgressFill", "title/loading_fill", {0, 0},
                                       {872, 36});
    ad->imaProgress->type = Image::Type::Filled;
    ad->imaProgress->fillAmount = 0;
    ad->buSkip = overlay::LongButton(t, "Skip", "ui/button_red", "SKIP - NO REWARD", {700, -482}, {400, 96}, [ad] {
        ad->Finish(HouseAdNetwork::Ending::Skipped);
    });
    ad->buSkip->isCancel = true;
}

}  // namespace

void HouseAdOverlay::Present(AdFormat format, const std::string& networkName, HouseAdNetwork::EndFn end) {
    Engine::BuildScope scope;
    GameObject* root = overlay::CreateRoot(std::string(kOverlayName) + " " + networkName);
    auto* ad = root->AddComponent<HouseAdOverlay>();
    ad->format = format;
    ad->end = std::move(end);
    {
        // The advert's own pictures are read now and held until it goes.
        SceneAssets::Hold::Scope held(ad->pictures);
        if (format == AdFormat::RewardedVideo)
            BuildVideo(root, ad);
        else
            BuildPoster(root, ad);
    }
    if (auto* canvas = root->GetComponent<Canvas>()) canvas->SetEnabled(false);  // until they are in
    ad->Update(0);
}

void HouseAdOverlay::PresentBanner(bool shown, const std::string& networkName) {
    const std::string name = std::string(kBannerName) + " " + networkName;
    if (GameObject* old = GameObject::Find(name)) GameObject::Destroy(old);
    if (!shown) return;
    Engine::BuildScope scope;
    GameObject* root = overlay::CreateRoot(name);
    UiRect* strip = UiRect::Create("Strip", &root->transform);
    strip->Layout({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 8}, {1100, 120});
    auto* board = strip->gameObject->AddComponent<Image>();
    board->sprite = Resources::Load<Sprite>("ui/hud_board");
    board->type = Image::Type::Sliced;
    Transform* s = &strip->gameObject->transform;
    overlay::Picture(s, "Logo", "ui/logo", {-380, 0}, {260, 100});
    overlay::Label(s, "Text", "Hold the line! Play Last Barricade", true, 48, {140, 0}, {700, 80}, overlay::kCream);
}

void HouseAdOverlay::Update(float) {
    if (bEnded) return;
    if (!bShown) {
        if (!pictures.TryLoad()) return;
        bShown = true;
        if (auto* canvas = gameObject->GetComponent<Canvas>()) canvas->SetEnabled(true);
    }
    if (format != AdFormat::RewardedVideo) return;
    fElapsed += Time::unscaledDeltaTime();
    const float t = std::min(fElapsed / kVideoSeconds, 1.0f);
    if (imaProgress) imaProgress->fillAmount = t;
    if (tranScene) {
        const float s = 1 + kSceneZoom * t;
        tranScene->localScale = {s, s, 1};
    }
    if (fElapsed < kVideoSeconds) {
        const int left = static_cast<int>(std::ceil(kVideoSeconds - fElapsed));
        SetText(txtCountdown, "REWARD IN " + std::to_string(std::max(left, 1)));
        return;
    }
    SetText(txtCountdown, "REWARD EARNED!");
    if (buSkip && buSkip->gameObject->activeSelf()) buSkip->gameObject->SetActive(false);
    if (fElapsed >= kVideoSeconds + kEarnedSeconds) Finish(HouseAdNetwork::Ending::Watched);
}

void HouseAdOverlay::Finish(HouseAdNetwork::Ending ending) {
    if (bEnded) return;
    bEnded = true;
    if (end) end(ending);
    GameObject::Destroy(gameObject);
}

void HouseAdOverlay::OnDestroy() {
    if (bEnded) return;
    bEnded = true;
    if (end) end(format == AdFormat::RewardedVideo ? HouseAdNetwork::Ending::Skipped : HouseAdNetwork::Ending::Closed);
}

}  // namespace lb
