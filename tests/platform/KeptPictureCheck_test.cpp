// Whether a window keeps its picture between frames is told by comparing it with a held copy,
// and only where the frame before really changed.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/KeptPictureCheck.h"

namespace lb::test {
namespace {

using Verdict = KeptPictureCheck::Verdict;
using Pixels = std::vector<uint8_t>;

// One pixel's worth of RGBA, all four bytes `v`.
Pixels Px(uint8_t v) { return Pixels(4, v); }

TEST(KeptPictureCheckTest, AWindowIsTrustedOnlyAfterMatchingWhereThePictureChanged) {
    // Each step: the copy before a frame, then the copy and the window as the next starts.
    struct Step {
        Pixels before, copy, window;
    };
    const Step kept{Px(1), Px(2), Px(2)};        // changed, and the window shows the change
    const Step unchanged{Px(1), Px(1), Px(1)};   // proves nothing: an older buffer looks the same
    const Step lost{Px(1), Px(2), Px(1)};        // the window shows the frame before (another buffer)
    const Step cleared{Px(1), Px(2), Px(0)};     // or a cleared one
    const Step unread{Px(1), Px(2), Pixels{}};   // the window could not be read back
    struct Case {
        const char* what;
        std::vector<Step> steps;
        Verdict expected;
    };
    const std::vector<Case> cases{
        {"three matches", {kept, kept, kept}, Verdict::Kept},
        {"two matches are not yet enough", {kept, kept}, Verdict::Unknown},
        {"unchanged areas do not count", {kept, unchanged, unchanged, kept}, Verdict::Unknown},
        {"a window showing the frame before keeps nothing", {kept, kept, lost}, Verdict::NotKept},
        {"a cleared window keeps nothing", {cleared, kept, kept, kept}, Verdict::NotKept},
        {"a failed read tells nothing", {unread, kept, kept}, Verdict::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeptPictureCheck check;
        for (const Step& s : c.steps) {
            check.NoteBefore({3, 4, 1, 1}, s.before);
            ASSERT_TRUE(check.pending() || check.verdict() != Verdict::Unknown);
            check.Compare(s.copy, s.window);
            EXPECT_FALSE(check.pending());
        }
        EXPECT_EQ(check.verdict(), c.expected);
    }
}

TEST(KeptPictureCheckTest, AVerdictStandsUntilResetAndNothingIsNotedOnceGiven) {
    KeptPictureCheck check;
    for (int i = 0; i < KeptPictureCheck::kMatches; ++i) {
        check.NoteBefore({0, 0, 1, 1}, Px(1));
        check.Compare(Px(2), Px(2));
    }
    ASSERT_EQ(check.verdict(), Verdict::Kept);
    check.NoteBefore({0, 0, 1, 1}, Px(1));
    EXPECT_FALSE(check.pending()) << "no more reads once it is known";
    check.Compare(Px(2), Px(1));
    EXPECT_EQ(check.verdict(), Verdict::Kept);
    check.NoteBefore({0, 0, 2, 1}, Px(1));
    check.Reset();
    EXPECT_EQ(check.verdict(), Verdict::Unknown);
    EXPECT_FALSE(check.pending());
    check.NoteBefore({0, 0, 2, 1}, Px(1));
    EXPECT_FALSE(check.pending()) << "pixels that do not fill the area are no note";
}

}  // namespace
}  // namespace lb::test
