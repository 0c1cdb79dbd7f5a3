// The line over every screen while progress cannot be saved.
#include "TitleLevelFixture.h"
#include "platform/Files.h"
#include "screens/SaveProblemNotice.h"

namespace lb::test {
namespace {

// Makes saves fail through the file layer's write-fault hook and checks that the notice follows
// the last save's outcome: hidden at the start, shown a frame after a failure, still shown in the
// next scene, hidden a frame after a success. The hook is shared by the whole process, so TearDown
// clears it before the base teardown runs and no later test inherits the fault.
class SaveProblemNoticeTest : public TitleLevelTest {
protected:
    void TearDown() override {
        Files::writeFaultForTest = nullptr;
        TitleLevelTest::TearDown();
    }
    SaveProblemNotice* Notice() const {
        GameObject* o = GameObject::Find(SaveProblemNotice::kObjectName);
        return o ? o->GetComponent<SaveProblemNotice>() : nullptr;
    }
};

TEST_F(SaveProblemNoticeTest, ShowsFromAFailedSaveUntilOneSucceedsOnEveryScreen) {
    StartOn(SCENE::Menu);
    ASSERT_NE(Notice(), nullptr);
    EXPECT_FALSE(Notice()->objLine->activeSelf());

    Files::writeFaultForTest = [](size_t) { return false; };
    EXPECT_FALSE(TheDataManager::Instance->SaveDataPlayer());
    Frames(1);
    ASSERT_TRUE(Notice()->objLine->activeSelf());
    EXPECT_EQ(Notice()->txtLine->text, "Progress could not be saved: no space left on device.");

    Open(SCENE::LevelSelection);  // the line goes along, once
    ASSERT_NE(Notice(), nullptr);
    EXPECT_TRUE(Notice()->objLine->activeSelf());
    int lines = 0;
    // Each name match adds 1, so a second notice made by the new scene would give 2.
    for (const auto& o : Engine::Get().objects()) lines += o->name == SaveProblemNotice::kObjectName;
    EXPECT_EQ(lines, 1);

    Files::writeFaultForTest = nullptr;
    EXPECT_TRUE(TheDataManager::Instance->SaveDataPlayer());
    Frames(1);
    EXPECT_FALSE(Notice()->objLine->activeSelf());
}

}  // namespace
}  // namespace lb::test
