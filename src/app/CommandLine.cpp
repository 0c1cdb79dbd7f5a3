/*
 * Holds the table of command-line options and derives three things from it: the parsing, the help
 * text and the manual page. Each option carries its name, its argument's name, its help and a
 * function that writes to AppOptions and answers an empty string or what is wrong. Parse looks an
 * argument up, settles its value and calls that function, stopping at the first error. An option
 * added in the constructor therefore appears in all three without further work.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstdio>
#include <string_view>

namespace lb {

namespace {

// Answers an empty string on success, otherwise the message. `out` is written before the range is
// checked, so it may hold a refused number after a failure; use it only when the answer is empty.
// Comparing with the end refuses trailing text such as 12x, and from_chars accepts neither leading
// spaces nor a plus sign.
std::string ParseInt(const std::string& v, long long lo, long long hi, long long& out) {
    const char* end = v.data() + v.size();
    auto [p, ec] = std::from_chars(v.data(), end, out);
    if (ec != std::errc() || p != end || out < lo || out > hi) return "'" + v + "' is not a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
    return "";
}

}  // namespace

// The order of these calls is the order of the options in the help text and the manual page.
CommandLine::CommandLine() {
    Add({"--help", "", "show this help and exit", [](AppOptions& o, const std::string&) {
             o.showHelp = true;
             return std::string();
         }});
    Add({"--version", "", "print the version and exit", [](AppOptions& o, const std::string&) {
             o.showVersion = true;
             return std::string();
         }});
    Add({"--data-dir", "DIR", "keep the save, settings and log in DIR instead of the user's data folder",
         [](AppOptions& o, const std::string& v) {
             // An empty value can still arrive, as in --data-dir= with nothing behind the sign.
             if (v.empty()) return std::string("needs a folder");
             o.dataDir = v;
             return std::string();
         }});
    Add({"--seed", "N", "seed the random source with N (the default is taken from the clock)",
         [](AppOptions& o, const std::string& v) {
             // Parsed here and not by ParseInt because a seed may use all 64 unsigned bits, more
             // than a long long holds. A minus sign is refused, as the target type is unsigned.
             uint64_t n = 0;
             const char* end = v.data() + v.size();
             auto [p, ec] = std::from_chars(v.data(), end, n);
             if (ec != std::errc() || p != end || v.empty()) return "'" + v + "' is not a whole number";
             o.seed = n;
             return std::string();
         }});
    Add({"--verbose", "", "write the debug log to stderr as well", [](AppOptions& o, const std::string&) {
             o.verbose = true;
             return std::string();
         }});
    Add({"--headless", "", "run without a window, sound or drawing (with a fixed 1/60 s step)",
         [](AppOptions& o, const std::string&) {
             o.headless = true;
             return std::string();
         }});
    Add({"--frames", "N", "run N frames, then exit", [](AppOptions& o, const std::string& v) {
             long long n = 0;
             std::string err = ParseInt(v, 1, 100000000, n);
             // The upper bound keeps the number within an int, and a refused value leaves the
             // option untouched.
             if (err.empty()) o.frames = static_cast<int>(n);
             return err;
         }});
    Add({"--window-size", "WxH", "open the window at W by H pixels (default 1280x720)",
         [](AppOptions& o, const std::string& v) {
             const auto x = v.find('x');
             long long w = 0, h = 0;
             // Splits at the first x: 1280x720 gives 1280 and 720, while 800x600x2 fails because
             // its second half is 600x2. Both halves are parsed into locals first, so a bad height
             // does not leave a new width behind.
             if (x == std::string::npos || !ParseInt(v.substr(0, x), 64, 16384, w).empty() ||
                 !ParseInt(v.substr(x + 1), 64, 16384, h).empty())
                 return "'" + v + "' is not a size like 1280x720 (64 to 16384 each way)";
             o.windowWidth = static_cast<int>(w);
             o.windowHeight = static_cast<int>(h);
             // Tells a size that was asked for from the default, even when the two are equal.
             o.windowSizeGiven = true;
             return std::string();
         }});
    Add({"--render-scale", "P", "draw the picture at P percent of the window's size each way, 25 to 100, and "
                                   "stretch it (for slow devices; kept as the setting RenderScale; 0: chosen "
                                   "from the screen)",
         [](AppOptions& o, const std::string& v) {
             long long p = 0;
             // ParseInt lets 0 to 100 through, and the second test takes out 1 to 24, so 0 keeps
             // its special meaning while 10 is refused.
             if (!ParseInt(v, 0, 100, p).empty() || (p > 0 && p < 25))
                 return "'" + v + "' is not a percentage from 25 to 100 (or 0)";
             o.renderScale = static_cast<int>(p);
             return std::string();
         }});
    Add({"--scene", "NAME", "go straight to scene NAME after start-up", [](AppOptions& o, const std::string& v) {
             if (v.empty()) return std::string("needs a scene name");
             o.scene = v;
             return std::string();
         }});
    Add({"--screenshot", "FILE", "draw off-screen at the window size, save the last frame as a PNG to FILE and exit "
                                 "(after --frames, 30 by default, each 1/60 s)",
         [](AppOptions& o, const std::string& v) {
             if (v.empty()) return std::string("needs a file name");
             o.screenshot = v;
             return std::string();
         }});
    Add({"--check-content", "", "load and check every definition file, print \"content ok\" and the counts, exit",
         [](AppOptions& o, const std::string&) {
             o.checkContent = true;
             return std::string();
         }});
    Add({"--content-dir", "DIR", "read the definition data from DIR instead of the game's assets (for modders)",
         [](AppOptions& o, const std::string& v) {
             if (v.empty()) return std::string("needs a folder");
             o.contentDir = v;
             return std::string();
         }});
}

// Names stay unique: adding one that exists replaces the option in its old place, which also keeps
// its position in the help.
void CommandLine::Add(Option opt) {
    for (auto& o : options_)
        if (o.name == opt.name) {
            o = std::move(opt);
            return;
        }
    options_.push_back(std::move(opt));
}

// Only the full name matches, not a shortened one. The pointer leads into options_, so it must not
// be kept across an Add, which may move the elements.
const CommandLine::Option* CommandLine::Find(const std::string& name) const {
    for (const auto& o : options_)
        if (o.name == name) return &o;
    return nullptr;
}

// Starts at 1 because argv[0] is the program. Options are applied as they are read, so the last of
// two equal ones wins, and after an error `out` keeps what came before it.
bool CommandLine::Parse(int argc, const char* const* argv, AppOptions& out, std::string& error) const {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        bool inlineValue = false;
        if (arg.rfind("--", 0) == 0) {
            // Cut at the first equals sign, so the value may contain more of them: --data-dir=a=b
            // gives the folder a=b.
            if (const auto eq = arg.find('='); eq != std::string::npos) {
                value = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
                inlineValue = true;
            }
        }
        // A plain word without dashes ends here too, as no option has such a name.
        const Option* opt = Find(arg);
        if (!opt) {
            error = "last-barricade: unknown option '" + arg + "' (see --help)";
            return false;
        }
        if (opt->argument.empty()) {
            // Tests the flag and not the value, so that --verbose= is refused although its value
            // is empty.
            if (inlineValue) {
                error = "last-barricade: option '" + arg + "' takes no value (see --help)";
                return false;
            }
        } else if (!inlineValue) {
            // "--data-dir --seed 1" lacks the folder; it does not name one called "--seed".
            if (i + 1 >= argc || std::string_view(argv[i + 1]).starts_with("--")) {
                error = "last-barricade: option '" + arg + "' needs " + opt->argument + " (see --help)";
                return false;
            }
            // Steps past the value, so that the loop does not take it for an option. A value that
            // itself begins with two dashes has to be given in the form with the equals sign.
            value = argv[++i];
        }
        const std::string err = opt->apply(out, value);
        if (!err.empty()) {
            error = "last-barricade: " + arg + ": " + err;
            return false;
        }
    }
    return true;
}

namespace {

constexpr const char* kSummary = "Last Barricade: hold the line against waves of zombies.";
constexpr const char* kDataFolderNote =
    "The save, settings and log live in the user's data folder "
    "(~/.local/share/LastBarricade/LastBarricade/ on Linux) unless --data-dir says otherwise.";

// Text as roff shows it literally: backslashes and hyphens escaped, no line read as a request.
std::string Roff(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') out += "\\e";
        else if (c == '-') out += "\\-";
        else out += c;
    }
    // A dot or apostrophe at the start of a line marks a roff request; the zero-width \& in front
    // makes it ordinary text. Only the start is guarded, so the text should be a single line.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

}  // namespace

// The fixed pieces are escaped by hand, and text from variables goes through Roff. Font switches
// such as \fI must stay outside Roff, which would turn them into visible text.
std::string CommandLine::ManPage(const std::string& version) const {
    std::string s = ".TH LAST\\-BARRICADE 6 \"\" \"last\\-barricade " + Roff(version) + "\" \"Games\"\n";
    s += ".SH NAME\nlast\\-barricade \\- hold the line against waves of zombies\n";
    s += ".SH SYNOPSIS\n.B last\\-barricade\n[\\fIOPTION\\fR]...\n";
    s += ".SH DESCRIPTION\n";
    s += Roff(kSummary);
    s += "\n.PP\n"
         "A 2D zombie\\-defence shooter: your soldier stands behind a barricade while zombies come in "
         "waves. Aim and fire with the mouse, a finger or a gamepad.\n";
    s += ".SH OPTIONS\n";
    for (const auto& o : options_) {
        s += ".TP\n.B " + Roff(o.name);
        if (!o.argument.empty()) s += " \\fI" + Roff(o.argument) + "\\fR";
        s += '\n';
        s += Roff(o.help);
        s += '\n';
    }
    s += ".SH FILES\n";
    s += Roff(kDataFolderNote);
    s += '\n';
    s += ".SH EXIT STATUS\n0 on success, 1 on an internal error or when no display is available, "
         "2 for a bad command line, 3 for bad definition data.\n";
    return s;
}

std::string CommandLine::HelpText() const {
    std::string s = std::string("Usage: last-barricade [OPTION]...\n") + kSummary + "\n\nOptions:\n";
    // The first pass finds the widest left column, counting one space before an argument. With
    // --window-size WxH that is 13 + 1 + 3 = 17.
    size_t width = 0;
    for (const auto& o : options_) width = std::max(width, o.name.size() + (o.argument.empty() ? 0 : o.argument.size() + 1));
    for (const auto& o : options_) {
        std::string left = o.name + (o.argument.empty() ? "" : " " + o.argument);
        // Pads to the width plus two: at width 17, --help with its 6 characters gets 13 spaces.
        // The subtraction cannot wrap around, because no left part is longer than the width.
        s += "  " + left + std::string(width + 2 - left.size(), ' ') + o.help + "\n";
    }
    s += std::string("\n") + kDataFolderNote + "\n";
    return s;
}

}  // namespace lb
