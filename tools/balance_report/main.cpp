// balance_report: reads the campaigns `last-barricade balance` wrote, one JSON file per seed,
// prints the tables and every balance goal with met or MISSED, and on request fills the
// generated blocks of docs/balance.md and draws the plot.
//   balance_report --content DIR [--doc FILE] [--plot FILE --font FILE] RUN.json...
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "BalancePlot.h"
#include "BalanceReport.h"
#include "ContentTables.h"
#include "progress/ContentLoader.h"

namespace {

// Reads in binary so the document's line endings come through unchanged and can be written back
// the same way. A file that won't open throws with its path, which main turns into exit code 2.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot open");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

int main(int argc, char** argv) {
    std::string content, doc, plot, font;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // True while another argument follows. A known option left last without its value, such as
        // a trailing --doc, fails its own test and falls through to the "--" branch, which prints
        // the usage and returns 1.
        const bool value = i + 1 < argc;
        if (a == "--content" && value) content = argv[++i];
        else if (a == "--doc" && value) doc = argv[++i];
        else if (a == "--plot" && value) plot = argv[++i];
        else if (a == "--font" && value) font = argv[++i];
        else if (a.rfind("--", 0) == 0) {
            std::fprintf(stderr, "usage: %s --content DIR [--doc FILE] [--plot FILE --font FILE] RUN.json...\n", argv[0]);
            return 1;
        } else files.push_back(a);
    }
    // A plot needs a font, but a font without a plot is accepted and has no effect. Bad arguments
    // return 1, failures while working return 2.
    if (content.empty() || files.empty() || (!plot.empty() && font.empty())) {
        std::fprintf(stderr, "usage: %s --content DIR [--doc FILE] [--plot FILE --font FILE] RUN.json...\n", argv[0]);
        return 1;
    }
    try {
        const lb::ContentLoader::Result loaded = lb::ContentLoader::Load(content);
        if (!loaded.ok()) throw std::runtime_error(loaded.error);
        std::vector<lb::CampaignRecord> runs;
        for (const std::string& f : files) {
            std::string error;
            auto run = lb::CampaignRecord::FromJson(ReadAll(f), error);
            if (!run) throw std::runtime_error(f + ": " + error);
            // A stuck campaign is announced but still joins the report. One unreadable run, by
            // contrast, stops the whole tool before a table is printed.
            if (run->stuck) std::printf("seed %llu stuck: %s\n", static_cast<unsigned long long>(run->seed), run->stuck->c_str());
            runs.push_back(std::move(*run));
        }
        const lb::balance::BalanceReport report(std::move(runs), *loaded.definitions);
        // Without --doc the goals are judged against an empty text.
        const std::string docText = doc.empty() ? std::string() : ReadAll(doc);
        const auto goals = report.Goals(docText);

        std::cout << "\nCampaigns (" << report.runs().size() << " seeds)\n\n"
                  << report.CampaignTable() << "\n" << report.WeaponTable() << "\nEasy, level by level\n\n"
                  << report.LevelTable(lb::DIFFICUFT::easy) << "\nFirst attempts on each difficulty\n\n"
                  << report.DifficultyTable() << "\nEvery tenth level with the loadout of its first easy attempt\n\n"
                  << report.ProbeTable() << "\nGoals\n\n" << report.GoalList(goals);

        if (!doc.empty()) {
            auto blocks = report.Blocks(goals);
            // Merging keeps an entry that is already there, so if both sources used one block
            // name, the report's own text would stay.
            blocks.merge(lb::balance::ContentTables(*loaded.definitions).Blocks());
            std::string error;
            // Filling works on the text in memory and comes before the file is opened for writing,
            // because opening truncates it. A failed fill therefore leaves the document as it was.
            const auto filled = lb::balance::BalanceReport::Fill(docText, blocks, error);
            if (!filled) throw std::runtime_error(doc + ": " + error);
            std::ofstream(doc, std::ios::binary) << *filled;
            std::cout << "\nwrote " << doc << "\n";
        }
        // The plot comes last, so an error here leaves an already filled document in place.
        if (!plot.empty()) {
            lb::balance::BalancePlot(font).Write(report, plot);
            std::cout << "wrote " << plot << "\n";
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "balance_report: %s\n", e.what());
        return 2;
    }
    return 0;
}
