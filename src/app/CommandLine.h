#pragma once
// The command line: a table of options, each with its help line and a handler that stores its
// value into AppOptions. Later features add their options with Add() before Parse().
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lb {

struct AppOptions {
    bool showHelp = false;
    bool showVersion = false;
    std::string dataDir;                 // empty: the SDL preferences folder
    std::optional<uint64_t> seed;        // empty: from the clock
    bool verbose = false;
    bool headless = false;
    std::optional<int> frames;           // run this many frames, then exit
    int windowWidth = 1280;
    int windowHeight = 720;
    std::optional<int> renderScale;      // percent of the window's pixels drawn; empty: the setting
    bool windowSizeGiven = false;        // by --window-size or a replay: not the remembered size
    std::string scene;                   // go straight to this scene after start-up
    std::string screenshot;              // write a PNG of the last frame here
    bool checkContent = false;           // only load and check the definition data
    std::string contentDir;              // definition data from here instead of the assets
    // ---- a battle started from the command line ----
    std::optional<int> level;            // 1-based level to play
    int difficulty = 0;                  // DIFFICUFT value
    bool autoplay = false;               // the bot plays (headless: prints the summary line)
    std::string record;                  // write the battle's input here
    std::string replay;                  // play the input of this file (with --headless)
    bool bench = false;                  // time the crowded battle and print the figures
};

class CommandLine {
public:
    struct Option {
        std::string name;      // "--frames"
        std::string argument;  // "N"; empty for a flag
        std::string help;
        // Stores the value; returns an error text (without the program name) or "".
        std::function<std::string(AppOptions&, const std::string& value)> apply;
    };

    // The table with every option of the game so far.
    CommandLine();
    void Add(Option opt);
    const std::vector<Option>& options() const { return options_; }

    // Parses argv[1..]. Accepts "--name value" and "--name=value"; a value that starts with "--"
    // must use the second form (otherwise it is taken for the next option). On failure returns false with
    // `error` set to the whole message line (the caller prints it and exits with status 2).
    bool Parse(int argc, const char* const* argv, AppOptions& out, std::string& error) const;
    std::string HelpText() const;
    // The manual page (roff, section 6) with the same options as HelpText.
    std::string ManPage(const std::string& version) const;

private:
    const Option* Find(const std::string& name) const;
    std::vector<Option> options_;
};

}  // namespace lb
