// Escape goes to the layer opened last, once per press, and to nobody under it.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/BackKey.h"
#include "platform/Input.h"

namespace lb::test {
namespace {

class BackKeyTest : public EngineTest {
protected:
    void Escape() {
        backend.PressKey(Key::Escape);
        Frames(1);
    }
    int battle = 0, popup = 0, advert = 0;
};

TEST_F(BackKeyTest, OnlyTheTopLayerTakesAPressAndOnlyOnce) {
    BackKey::Join(&battle);
    BackKey::Join(&popup);
    BackKey::Join(&advert);
    Escape();
    EXPECT_FALSE(BackKey::Take(&popup));
    EXPECT_TRUE(BackKey::Take(&advert));
    EXPECT_FALSE(BackKey::Take(&advert)) << "one press is taken once";
    // The advert closes in the same frame: the popup under it must not see that press too.
    BackKey::Leave(&advert);
    EXPECT_FALSE(BackKey::Take(&popup));
    Frames(1);
    EXPECT_FALSE(BackKey::Take(&popup)) << "no press this frame";
    Escape();
    EXPECT_TRUE(BackKey::Take(&popup));
}

TEST_F(BackKeyTest, JoiningAgainComesBackOnTopAndAnEngineResetForgetsEveryone) {
    BackKey::Join(&battle);
    BackKey::Join(&popup);
    BackKey::Join(&battle);
    EXPECT_TRUE(BackKey::IsTop(&battle));
    BackKey::Leave(&battle);
    EXPECT_TRUE(BackKey::IsTop(&popup)) << "a layer is in the list once";
    Engine::Get().Reset();
    EXPECT_FALSE(BackKey::IsTop(&popup));
    Escape();
    EXPECT_FALSE(BackKey::Take(&popup));
}

}  // namespace
}  // namespace lb::test
