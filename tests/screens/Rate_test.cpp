// The rating prompt's three paths.
#include "TitleLevelFixture.h"
#include "progress/InfoGame.h"
#include "screens/Rate.h"

namespace lb::test {
namespace {

class RateTest : public TitleLevelTest {
protected:
    Rate* OpenRate() {
        StartOn(SCENE::Menu);
        Ui()->ShowPopup(POP_UP::rate);
        Rate* r = Slot(POP_UP::rate)->GetComponent<Rate>();
        EXPECT_EQ(r->txtContent->text, "Enjoying this game?");
        EXPECT_EQ(r->txtYes->text, "YES");
        EXPECT_EQ(r->txtNot->text, "NO REALLY");
        return r;
    }
};

TEST_F(RateTest, NoThenNoHidesItWithoutALink) {
    Rate* r = OpenRate();
    Tap(r->buNot);
    EXPECT_EQ(r->txtContent->text, "Would you mind giving us some feedback?");
    EXPECT_EQ(r->txtYes->text, "OK, SURE");
    EXPECT_EQ(r->txtNot->text, "NO, THANKS");
    Tap(r->buNot);
    EXPECT_FALSE(Showing(POP_UP::rate));
    EXPECT_TRUE(backend.linksOpened.empty());
}

TEST_F(RateTest, YesThenYesOpensTheStorePage) {
    Rate* r = OpenRate();
    Tap(r->buYes);
    EXPECT_EQ(r->txtContent->text, "How about a rating on store, then?");
    Tap(r->buYes);
    EXPECT_FALSE(Showing(POP_UP::rate));
    EXPECT_EQ(backend.linksOpened, std::vector<std::string>{TheDataManager::Instance->GAME_INFO()->strLinkLike});
}

TEST_F(RateTest, NoThenYesOpensTheReportLinkAndReopeningStartsOver) {
    Rate* r = OpenRate();
    Tap(r->buNot);
    Tap(r->buYes);
    EXPECT_FALSE(Showing(POP_UP::rate));
    EXPECT_EQ(backend.linksOpened, std::vector<std::string>{Ui()->strLinkReport});
    Ui()->ShowPopup(POP_UP::rate);
    EXPECT_EQ(r->eTyle, TYLE::EnjoyingThisGame);
    EXPECT_EQ(r->txtContent->text, "Enjoying this game?");
}

}  // namespace
}  // namespace lb::test
