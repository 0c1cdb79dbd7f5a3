// Which atlas pages the real scenes hold, drawn through a recording device along the usual path:
// each screen its own pictures, one battlefield place at a time, the title's only on the title,
// and nothing a scene draws has to be loaded once the scene is shown.
#include <algorithm>
#include <string>
#include <vector>

#include "TitleLevelFixture.h"
#include "platform/SceneAssets.h"
#include "platform/TexturePage.h"
#include "platform/headless/RecordingRenderDevice.h"
#include "screens/ButtonLevel.h"
#include "screens/CheckIn.h"
#include "screens/MainCode_LevelSelection.h"
#include "screens/MainCode_Menu.h"
#include "screens/MainCode_Weapon.h"
#include "screens/VictoryReward.h"

namespace lb::test {
namespace {

class SceneTexturesTest : public TitleLevelTest {
protected:
    void SetUp() override {
        TitleLevelTest::SetUp();
        backend.SetRenderDevice(&device);
    }
    void TearDown() override {
        TitleLevelTest::TearDown();
        backend.SetRenderDevice(nullptr);
    }
    // The pages with a texture now.
    static std::vector<std::string> Held() { return SceneAssets::Get().loadedLabels("texture"); }
    static bool Holds(const std::string& page) {
        const auto held = Held();
        return std::find(held.begin(), held.end(), page) != held.end();
    }
    // The battlefield places held ("battlefield.city"...), the shared page left out.
    static std::vector<std::string> Places() {
        std::vector<std::string> places;
        for (const std::string& p : Held())
            if (p.rfind("battlefield.", 0) == 0) places.push_back(p);
        return places;
    }
    static std::string Listed() {
        std::string all;
        for (const std::string& p : Held()) all += p + " ";
        return all;
    }

    RecordingRenderDevice device{1920, 1080};
};

using Pages = std::vector<std::string>;

TEST_F(SceneTexturesTest, EachScreenHoldsItsOwnPicturesAlongTheWayToABattle) {
    const int late = SceneAssets::Get().lateLoads("texture");
    StartOn(SCENE::Menu);
    Seconds(5.5f);  // the loading bar, then the logo and the play button
    EXPECT_TRUE(Holds("title") && Holds("title.widgets") && Holds("ui")) << Listed();
    EXPECT_EQ(Places(), Pages{}) << Listed();
    EXPECT_FALSE(Holds("battlefield") || Holds("ui.hud") || Holds("zombies") || Holds("title.ad_poster"));

    Tap(MainCode_Menu::Instance->buPlay);
    Seconds(2.5f);
    ASSERT_EQ(Engine::Get().sceneName(), "LevelSelection");
    EXPECT_TRUE(Holds("ui.screens")) << Listed();
    EXPECT_FALSE(Holds("title.widgets")) << "the logo and the play button stay on the title: " << Listed();
    EXPECT_EQ(Places(), Pages{}) << "no place before the difficulty popup shows one: " << Listed();
    ASSERT_TRUE(Showing(POP_UP::check_in));
    Tap(CheckIn::Instance->LIST_TRACK[0].buGetReward);
    Tap(VictoryReward::Instance->buReceive);
    MainCode_LevelSelection* screen = MainCode_LevelSelection::Instance;
    Tap(screen->GROUP_LEVEL_BUTTONS->GetChild(0)->gameObject->GetComponent<ButtonLevel>());
    Seconds(0.2f);
    EXPECT_EQ(Places(), Pages{"battlefield.city"}) << "level 1's preview: " << Listed();

    Tap(screen->m_DifficuftPopup.buStart);
    Seconds(2.5f);
    ASSERT_EQ(Engine::Get().sceneName(), "Weapon");
    EXPECT_EQ(Places(), Pages{}) << Listed();
    Seconds(1.0f);
    if (Showing(POP_UP::reward)) Tap(VictoryReward::Instance->buReceive);
    Tap(MainCode_Weapon::Instance->buStart);
    Seconds(3.0f);
    ASSERT_EQ(Engine::Get().sceneName(), "Gameplay");
    EXPECT_EQ(Places(), Pages{"battlefield.city"}) << Listed();
    EXPECT_TRUE(Holds("battlefield") && Holds("zombies") && Holds("effects") && Holds("ui.hud")) << Listed();
    EXPECT_FALSE(Holds("title") || Holds("title.widgets") || Holds("ui.screens") || Holds("icons.upgrades"))
        << Listed();
    EXPECT_EQ(SceneAssets::Get().lateLoads("texture"), late);
}

TEST_F(SceneTexturesTest, EveryPageBakedFitsTheTextureSizeEveryPhoneTakes) {
    size_t pages = 0;
    StartOn(SCENE::Menu);  // the atlases resolved so far; the rest come with the scenes
    for (SCENE s : {SCENE::LevelSelection, SCENE::Weapon, SCENE::Upgrade, SCENE::Gameplay}) Open(s, 5);
    for (const Resident* r : SceneAssets::Get().residents()) {
        if (std::string(r->category()) != "texture") continue;
        const auto* page = static_cast<const TexturePage*>(r);
        EXPECT_LE(page->width(), 2048) << page->label();
        EXPECT_LE(page->height(), 2048) << page->label();
        ++pages;
    }
    EXPECT_GT(pages, 15u);
}

}  // namespace
}  // namespace lb::test
