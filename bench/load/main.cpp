// lb_load_bench: start-up, hitches and memory of the real game, drawn off-screen.
//
//   lb_load_bench                 every measurement below, each a few times, medians printed
//                                 with a `met` or `MISSED` line per goal
//   lb_load_bench --shots DIR     pictures of every screen on the tour path (fixed 1/60 s step),
//                                 for comparing a change that must not alter the picture
//
// Each measurement runs in a fresh process of this binary (the game through App's hooks, or the
// minimal SDL peer), so start-up times and peak memory are those of a launch.
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameRuns.h"

namespace {

namespace fs = std::filesystem;
using namespace lb::loadbench;

// An odd number of launches makes the median one real run. With 7 it is the fourth smallest, so up
// to three slow launches cannot move it past a normal one.
constexpr int kStartRepeats = 7;  // launches to the title: quick, and the noisiest figure
constexpr int kRepeats = 3;       // battles and tours
constexpr int kBattleFrames = 2400;

// CLOCK_MONOTONIC counts from one origin for all processes on the machine, so a time printed by a
// child can be subtracted from one taken here. Setting the wall clock does not shift it.
long long MonotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// The defaults describe a run that never started: status -1, no output. A child that ended by a
// signal also has status -1, so testing for `status != 0` covers both cases.
struct ChildResult {
    int status = -1;
    std::string out;
    long maxRssKb = 0;
    long long launchedNs = 0;
};

// Runs this binary again with `args`, collecting its stdout and its peak resident memory.
ChildResult RunSelf(const std::vector<std::string>& args) {
    ChildResult r;
    int pipeFd[2];
    if (pipe(pipeFd) != 0) return r;
    std::fflush(stdout);
    // Taken before fork, so the measured start-up includes the fork, the exec and the loading of
    // the binary.
    r.launchedNs = MonotonicNs();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFd[1], STDOUT_FILENO);
        close(pipeFd[0]);
        close(pipeFd[1]);
        std::vector<char*> argv;
        static std::string self = "/proc/self/exe";
        argv.push_back(self.data());
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv("/proc/self/exe", argv.data());
        // Reached only when execv fails. _exit leaves without running the exit handlers or
        // flushing the stdio buffers copied from the parent, and 127 reaches the parent as the
        // child's status.
        _exit(127);
    }
    // The parent must give up its own write end, or the read loop below would never see end of
    // file and would hang after the child has exited.
    close(pipeFd[1]);
    char buf[4096];
    ssize_t n;
    while ((n = read(pipeFd[0], buf, sizeof buf)) > 0) r.out.append(buf, static_cast<size_t>(n));
    close(pipeFd[0]);
    int status = 0;
    rusage usage{};
    // Waits only after the pipe is drained: a child with more output than the pipe holds would
    // block in write, and waiting first would then never end. wait4 gives the usage of this one
    // child, so an earlier, larger run does not raise its peak.
    wait4(pid, &status, 0, &usage);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.maxRssKb = usage.ru_maxrss;
    return r;
}

// Picks the lines that begin with the key and a space, and returns what follows, in order of
// output. For the key "scene", the line "scene Menu load 12" gives "Menu load 12". The space keeps
// a key from matching a longer word that starts the same way.
std::vector<std::string> Lines(const std::string& text, const std::string& key) {
    std::vector<std::string> found;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key + " ", 0) == 0) found.push_back(line.substr(key.size() + 1));
    return found;
}

// Works on its own copy, so the caller's values keep their order. An even count gives the mean of
// the middle two: 1, 2, 4, 9 gives 3. An empty list gives 0.
double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// Milliseconds from launch to the "first-frame" (or `key`) line of a run.
double MsToLine(const ChildResult& r, const std::string& key) {
    const auto lines = Lines(r.out, key);
    if (lines.empty()) return -1;
    return static_cast<double>(std::stoll(lines.front()) - r.launchedNs) / 1e6;
}

// A value equal to the goal still meets it. Negative values never do, since they stand for a
// figure that was not measured.
void Goal(const std::string& what, double value, double goal, const char* unit) {
    std::printf("  goal %-46s %8.1f %-4s <= %.0f: %s\n", what.c_str(), value, unit, goal,
                value >= 0 && value <= goal ? "met" : "MISSED");
}

struct SceneVisit {
    std::string scene;
    double load = 0, first = 0, longest = 0;
    int frames = 0, slow = 0, texts = 0;
    double median = 0, p90 = 0;  // of the frames once shown
};

std::vector<SceneVisit> Visits(const std::string& out) {
    std::vector<SceneVisit> v;
    for (const std::string& line : Lines(out, "scene")) {
        SceneVisit s;
        char name[64] = {};
        // Seven fields are the name and the six numbers up to `texts`. The median and p90 may be
        // absent and then stay 0. The width of 63 leaves room for the terminating zero in `name`,
        // and %s stops at a space, so a scene name must be one word.
        if (std::sscanf(line.c_str(), "%63s load %lf first %lf longest %lf frames %d slow %d texts %d median %lf p90 %lf",
                        name, &s.load, &s.first, &s.longest, &s.frames, &s.slow, &s.texts, &s.median, &s.p90) >= 7) {
            s.scene = name;
            v.push_back(s);
        }
    }
    return v;
}

struct BakedPage {
    std::string file;
    int w = 0, h = 0;
};

// The pages of every atlas index in the asset folder, by atlas.
std::map<std::string, std::vector<BakedPage>> BakedPages() {
    std::map<std::string, std::vector<BakedPage>> atlases;
    const char* root = std::getenv("LB_ASSET_DIR");
    std::error_code ec;
    // With the error code, a missing folder yields an empty range instead of an exception, so the
    // result is an empty map and the baked-page goal is missed.
    for (const auto& e : fs::directory_iterator(fs::path(root ? root : "assets") / "atlases", ec)) {
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path());
        // The last argument turns parse exceptions off. Broken JSON comes back as a discarded
        // value, which is not an object and is passed over by the next test.
        const auto doc = nlohmann::json::parse(in, nullptr, false);
        if (!doc.is_object() || !doc.contains("pages")) continue;
        for (const auto& p : doc["pages"])
            atlases[e.path().stem().string()].push_back(
                {p.value("file", ""), p["size"].at(0).get<int>(), p["size"].at(1).get<int>()});
    }
    return atlases;
}

// Prepares one save in a folder named after this process, then measures start-up, battle and tour
// in child processes that share it, parsing the lines they print. Missed goals appear only in the
// printed text and do not change the return value; 1 means the save could not be prepared.
int RunAll() {
    const fs::path dir = fs::temp_directory_path() / ("lb_load_bench_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string data = dir.string();
    if (RunSelf({"--prepare", data}).status != 0) {
        std::fprintf(stderr, "lb_load_bench: the save could not be prepared\n");
        return 1;
    }
    std::printf("load bench: the game off-screen at 1280x720 (medians of %d launches to the title, %d battles, %d tours)\n",
                kStartRepeats, kRepeats, kRepeats);

    // ---- start-up ----
    std::vector<double> title, peer;
    // The peer and the game take turns, so a change in the machine's load during the series falls
    // on both and disturbs their ratio less.
    for (int i = 0; i < kStartRepeats; ++i) {
        peer.push_back(MsToLine(RunSelf({"--peer"}), "first-frame"));
        title.push_back(MsToLine(RunSelf({"--title", data}), "first-frame"));
    }
    const double titleMs = Median(title), peerMs = Median(peer);
    std::printf("  title's first frame after launch     %8.1f ms   (peer: SDL window + renderer %.1f ms, %.2fx)\n",
                titleMs, peerMs, peerMs > 0 ? titleMs / peerMs : 0);
    Goal("title's first frame after launch", titleMs, 150, "ms");

    // ---- a battle ----
    std::vector<double> battleFirst, battleRss, battleLongest, battleTextures;
    std::string battleOut;
    int largestW = 0, largestH = 0;
    for (int i = 0; i < kRepeats; ++i) {
        const ChildResult r = RunSelf({"--battle", data, std::to_string(kBattleFrames)});
        battleFirst.push_back(MsToLine(r, "first-battle-frame"));
        battleRss.push_back(static_cast<double>(r.maxRssKb) / 1000.0);
        // One figure per battle: the longest frame over its "Gameplay" visits. Visits to other
        // scenes are left out.
        double longest = 0;
        for (const SceneVisit& v : Visits(r.out))
            if (v.scene == "Gameplay") longest = std::max(longest, v.longest);
        battleLongest.push_back(longest);
        for (const std::string& line : Lines(r.out, "textures")) {
            double mib = 0;
            int w = 0, h = 0;
            if (std::sscanf(line.c_str(), "battle: peak %lf MiB", &mib) == 1) battleTextures.push_back(mib);
            // Ranks by area and keeps both sides for printing, so 2048x1024 replaces 1024x1024,
            // while an equal area leaves the earlier one. The result carries on into the tour
            // below.
            if (const auto at = line.find("largest so far "); at != std::string::npos &&
                std::sscanf(line.c_str() + at, "largest so far %dx%d", &w, &h) == 2 && w * h > largestW * largestH) {
                largestW = w;
                largestH = h;
            }
        }
        // Only the last battle's texture lines are printed in full; the goals above them use the
        // medians of all the battles.
        battleOut = r.out;
    }
    std::printf("  level 30 nightmare played by the bot, %d frames: first battle frame %.1f ms after launch, "
                "longest later frame %.1f ms\n",
                kBattleFrames, Median(battleFirst), Median(battleLongest));
    Goal("peak RSS of a level-30 nightmare battle", Median(battleRss), 150, "MB");
    Goal("texture memory of the battle", Median(battleTextures), 48, "MiB");
    for (const std::string& line : Lines(battleOut, "textures")) std::printf("    textures %s\n", line.c_str());

    // ---- the tour ----
    std::map<std::string, std::vector<double>> longest, first, load, texts, median, p90;
    std::vector<double> worst;
    std::string tourOut;
    for (int i = 0; i < kRepeats; ++i) {
        const ChildResult r = RunSelf({"--tour", data});
        // The longest frame of this tour over all its scenes. `worst` gets one such value per
        // tour, so its median is that of whole tours, not of single scenes.
        double w = 0;
        for (const SceneVisit& v : Visits(r.out)) {
            longest[v.scene].push_back(v.longest);
            first[v.scene].push_back(v.first);
            load[v.scene].push_back(v.load);
            texts[v.scene].push_back(v.texts);
            median[v.scene].push_back(v.median);
            p90[v.scene].push_back(v.p90);
            w = std::max(w, v.longest);
        }
        worst.push_back(w);
        tourOut = r.out;
    }
    std::printf("  tour title -> level selection -> armory -> battle (ms: frame that builds the scene, its first "
                "frame, longest, median and 90th percentile frame once shown; most text images made in one frame)\n");
    // These names must match those in the children's scene lines. For a name that was never
    // visited, operator[] creates an empty list and the row shows zeros.
    for (const char* scene : {"Menu", "LevelSelection", "Weapon", "Gameplay"})
        std::printf("    %-16s load %7.1f  first %7.1f  longest %7.1f  median %6.1f  p90 %6.1f  texts %3.0f\n", scene,
                    Median(load[scene]), Median(first[scene]), Median(longest[scene]), Median(median[scene]),
                    Median(p90[scene]), Median(texts[scene]));
    Goal("longest frame once a scene is shown (tour)", Median(worst), 50, "ms");
    {
        int late = 0;
        for (const std::string& line : Lines(tourOut, "textures")) {
            const auto at = line.find("late texture loads so far ");
            // The count is a running total, so the largest value over the lines is the total for
            // the tour. 26 is the length of the text searched for above and must change with it.
            if (at != std::string::npos) late = std::max(late, std::atoi(line.c_str() + at + 26));
        }
        std::printf("  goal %-46s %8d      == 0: %s\n", "pages loaded once a scene is shown (tour)", late,
                    late == 0 ? "met" : "MISSED");
    }
    for (const std::string& line : Lines(tourOut, "textures")) {
        std::printf("    textures %s\n", line.c_str());
        int w = 0, h = 0;
        if (const auto at = line.find("largest so far "); at != std::string::npos &&
            std::sscanf(line.c_str() + at, "largest so far %dx%d", &w, &h) == 2 && w * h > largestW * largestH) {
            largestW = w;
            largestH = h;
        }
    }

    // ---- every page baked ----
    int bakedW = 0, bakedH = 0;
    std::printf("  atlas pages baked (MiB as textures):");
    for (const auto& [atlas, pages] : BakedPages()) {
        std::printf("\n    %-12s", atlas.c_str());
        for (const BakedPage& p : pages) {
            // Four bytes a pixel: a 2048x2048 page is 16.0 MiB. The 4.0 makes the product a double
            // before the height is multiplied in.
            std::printf(" %s %dx%d %.1f", p.file.c_str(), p.w, p.h, p.w * 4.0 * p.h / (1024 * 1024));
            // Ranks by the longer side, not by area as above, because the goal limits each side:
            // 4096x256 must win over 2048x2048 to be noticed.
            if (std::max(p.w, p.h) > std::max(bakedW, bakedH)) {
                bakedW = p.w;
                bakedH = p.h;
            }
        }
    }
    std::printf("\n");
    std::printf("  goal %-46s %4dx%-4d    <= 2048x2048: %s\n", "largest texture made (battle, tour)", largestW,
                largestH, largestW <= 2048 && largestH <= 2048 && largestW > 0 ? "met" : "MISSED");
    // The test for more than 0 makes the goal fail when no page was found.
    std::printf("  goal %-46s %4dx%-4d    <= 2048x2048: %s\n", "largest atlas page baked", bakedW, bakedH,
                bakedW <= 2048 && bakedH <= 2048 && bakedW > 0 ? "met" : "MISSED");
    fs::remove_all(dir);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef BENCH_ASSET_DIR
    // The final 0 keeps a value the caller has already set, here and in the calls below. Children
    // started through RunSelf inherit these variables across execv.
    setenv("LB_ASSET_DIR", BENCH_ASSET_DIR, 0);
#endif
    // Off-screen drawing, and a sound device that opens at once (no sound card needed).
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::vector<std::string> args(argv + 1, argv + argc);
    auto arg = [&](size_t i) { return i < args.size() ? args[i] : std::string(); };
    // RunAll belongs to the call without arguments. Its children always get a mode first, so they
    // cannot start the whole bench again.
    if (args.empty()) return RunAll();
    if (args[0] == "--prepare") return PrepareSave(arg(1));
    if (args[0] == "--title") return TitleFirstFrame(arg(1));
    if (args[0] == "--peer") return PeerFirstFrame();
    if (args[0] == "--battle") return Battle(arg(1), std::stoi(arg(2)));
    if (args[0] == "--tour") return Tour(arg(1), "");
    if (args[0] == "--battle-pictures") return BattlePictures(arg(1), std::stoi(arg(2)), arg(3));
    if (args[0] == "--shots") {
        const fs::path data = fs::temp_directory_path() / ("lb_load_shots_" + std::to_string(getpid()));
        fs::remove_all(data);
        fs::create_directories(arg(1));
        if (RunSelf({"--prepare", data.string()}).status != 0) return 1;
        // The tour runs in this process. A picture battle that fails turns the result into 1, but
        // the remaining levels are still drawn and the scratch folder is still removed.
        int rc = Tour(data.string(), arg(1));
        // A battle on every backdrop, each in a fresh process.
        for (int level : {5, 10, 20, 40})
            if (RunSelf({"--battle-pictures", data.string(), std::to_string(level), arg(1)}).status != 0) rc = 1;
        fs::remove_all(data);
        return rc;
    }
    std::fprintf(stderr, "usage: lb_load_bench [--shots DIR]\n");
    return 2;
}
