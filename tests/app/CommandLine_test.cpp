/*
 * Feeds literal argument lists to the command-line parser and checks either the option fields it
 * fills in or the error text it hands back. Accepted input, defaults and refusals go through one
 * helper that supplies the program name, while the help test works on a parser it has extended
 * itself. Each test makes its own options and error string, so no result carries over to another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace lb::test {
namespace {

// The list is taken by value, so putting the program name in front leaves the caller's list alone.
// A new parser is built per call and knows just the built-in options.
bool Parse(std::vector<const char*> args, AppOptions& out, std::string& error) {
    args.insert(args.begin(), "last-barricade");
    return CommandLine().Parse(static_cast<int>(args.size()), args.data(), out, error);
}

TEST(CommandLineTest, ReadsEveryOptionInBothSpellings) {
    AppOptions o;
    std::string error;
    // Seed and window size use the equals form; the other values come as the next argument. The
    // size splits at the x into 1920 and 1080.
    ASSERT_TRUE(Parse({"--data-dir", "/tmp/x", "--seed=42", "--verbose", "--headless", "--frames", "120",
                       "--window-size=1920x1080", "--render-scale", "75", "--scene", "Gameplay", "--screenshot",
                       "shot.png"},
                      o, error))
        << error;
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_TRUE(o.verbose);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.windowWidth, 1920);
    EXPECT_EQ(o.windowHeight, 1080);
    EXPECT_EQ(o.renderScale, 75);
    EXPECT_EQ(o.scene, "Gameplay");
    EXPECT_EQ(o.screenshot, "shot.png");
}

TEST(CommandLineTest, DefaultsWithoutOptions) {
    AppOptions o;
    std::string error;
    ASSERT_TRUE(Parse({}, o, error));
    // Seed and frames stay unset rather than zero, so a caller can tell that none was given; the
    // window size has real defaults.
    EXPECT_FALSE(o.seed.has_value());
    EXPECT_FALSE(o.frames.has_value());
    EXPECT_EQ(o.windowWidth, 1280);
    EXPECT_EQ(o.windowHeight, 720);
    EXPECT_FALSE(o.headless);
}

TEST(CommandLineTest, RefusesBadInputWithOneClearLine) {
    struct Case {
        std::vector<const char*> args;
        std::string message;
    };
    // The numbers fall outside the limits on purpose: 0 is just under the lowest frame count, and
    // 10 and 150 lie on either side of 25 to 100.
    const std::vector<Case> cases = {
        {{"--x"}, "last-barricade: unknown option '--x' (see --help)"},
        {{"play"}, "last-barricade: unknown option 'play' (see --help)"},
        {{"--frames"}, "last-barricade: option '--frames' needs N (see --help)"},
        {{"--frames", "ten"}, "last-barricade: --frames: 'ten' is not a whole number from 1 to 100000000"},
        {{"--frames", "0"}, "last-barricade: --frames: '0' is not a whole number from 1 to 100000000"},
        {{"--seed", "-3"}, "last-barricade: --seed: '-3' is not a whole number"},
        {{"--window-size", "1280*720"}, "last-barricade: --window-size: '1280*720' is not a size like 1280x720"},
        {{"--verbose=yes"}, "last-barricade: option '--verbose' takes no value (see --help)"},
        {{"--render-scale", "10"}, "last-barricade: --render-scale: '10' is not a percentage from 25 to 100"},
        {{"--render-scale", "150"}, "last-barricade: --render-scale: '150' is not a percentage from 25 to 100"},
        // A missing value is not taken from the next option.
        {{"--data-dir", "--seed", "1"}, "last-barricade: option '--data-dir' needs DIR (see --help)"},
        {{"--frames", "--headless"}, "last-barricade: option '--frames' needs N (see --help)"},
    };
    for (const Case& c : cases) {
        AppOptions o;
        std::string error;
        EXPECT_FALSE(Parse(c.args, o, error)) << c.args[0];
        // Only the start of the error is compared, so the parser may add more after it; an error
        // shorter than the expected text still fails.
        EXPECT_EQ(error.substr(0, c.message.size()), c.message);
    }
}

TEST(CommandLineTest, AValueStartingWithTwoDashesNeedsTheEqualsForm) {
    AppOptions o;
    std::string error;
    // What follows the equals sign is the value even with dashes in front, and the seed after it
    // shows that parsing carries on normally.
    ASSERT_TRUE(Parse({"--data-dir=--odd", "--seed", "9"}, o, error)) << error;
    EXPECT_EQ(o.dataDir, "--odd");
    EXPECT_EQ(o.seed, 9u);
}

TEST(CommandLineTest, HelpListsEveryOptionAndLaterOptionsJoinTheTable) {
    CommandLine cli;
    cli.Add({"--autoplay", "", "let a bot play", [](AppOptions&, const std::string&) { return std::string(); }});
    const std::string help = cli.HelpText();
    // Walking the parser's own table covers the option just added and any built in later.
    for (const auto& o : cli.options()) EXPECT_NE(help.find(o.name), std::string::npos) << o.name;
    EXPECT_NE(help.find("--frames N"), std::string::npos);
    EXPECT_NE(help.find("let a bot play"), std::string::npos);
    AppOptions o;
    std::string error;
    const char* argv[] = {"last-barricade", "--autoplay"};
    // This calls the extended parser directly, since the helper's new one would not know the added
    // option.
    EXPECT_TRUE(cli.Parse(2, argv, o, error)) << error;
}

}  // namespace
}  // namespace lb::test
