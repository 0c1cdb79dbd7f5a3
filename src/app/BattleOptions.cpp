/*
 * Registers the battle options, each with a function that stores the value in AppOptions and
 * returns an empty string, or returns the message that says why the value was refused. Values are
 * judged one at a time: no battle starts here and no option is checked against another.
 */
#include "app/BattleOptions.h"

#include <charconv>
#include <string>

#include "app/CommandLine.h"
#include "core/TheEnumManager.h"

namespace lb {

void AddBattleOptions(CommandLine& cli) {
    cli.Add({"--level", "N", "start a battle of level N at once (the meta-game screens are skipped); a level the save has not "
                             "reached yet is a practice that keeps nothing",
             [](AppOptions& o, const std::string& v) {
                 int n = 0;
                 const char* end = v.data() + v.size();
                 // from_chars takes no leading blanks or plus sign and reports overflow through
                 // ec. Comparing p with the end refuses trailing text: \"12x\" parses as 12 but
                 // stops before the x. The range check then refuses 0 and 1001.
                 auto [p, ec] = std::from_chars(v.data(), end, n);
                 if (ec != std::errc() || p != end || n < 1 || n > 1000) return "'" + v + "' is not a level number";
                 o.level = n;
                 return std::string();
             }});
    cli.Add({"--difficulty", "easy|normal|nightmare", "the difficulty of the battle started with --level (easy)",
             [](AppOptions& o, const std::string& v) {
                 const auto d = EnumParse<DIFFICUFT>(v);
                 if (!d) return "'" + v + "' is not easy, normal or nightmare";
                 // Kept as the enum's number, so whoever reads the option has to cast it back to
                 // DIFFICUFT.
                 o.difficulty = static_cast<int>(*d);
                 return std::string();
             }});
    cli.Add({"--autoplay", "", "let the bot play the battle on a copy of the save; headless, it prints one summary line at the end",
             [](AppOptions& o, const std::string&) {
                 o.autoplay = true;
                 return std::string();
             }});
    cli.Add({"--record", "FILE", "write the battle's seed, level, difficulty, loadout and input to FILE",
             [](AppOptions& o, const std::string& v) {
                 // Only an empty name is refused here; whether the file can be written is not
                 // tested at this point.
                 if (v.empty()) return std::string("needs a file name");
                 o.record = v;
                 return std::string();
             }});
    cli.Add({"--bench", "", "time a crowded battle of level 1 and print its frame time and frames a second",
             [](AppOptions& o, const std::string&) {
                 o.bench = true;
                 return std::string();
             }});
    cli.Add({"--replay", "FILE", "play back a recorded battle on a copy of the save (with --headless: prints the summary line)",
             [](AppOptions& o, const std::string& v) {
                 if (v.empty()) return std::string("needs a file name");
                 o.replay = v;
                 return std::string();
             }});
}

}  // namespace lb
