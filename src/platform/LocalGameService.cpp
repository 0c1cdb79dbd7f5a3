/*
 * Keeps the leaderboards in memory, read from one JSON file at construction and written back whole
 * after each report made while signed in. SignIn and ReportScore answer through MainThreadQueue,
 * keyed by this object so that the destructor can cancel them, while ShowLeaderboard calls the
 * presenter directly. A report counts once the sign-in has been delivered, not when it was asked
 * for. Viewing a board needs no sign-in.
 */
#include "platform/LocalGameService.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/Calendar.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/PlatformServices.h"
#include "platform/Settings.h"

namespace lb {

namespace {
constexpr size_t kMaxNameLength = 24;
// A board of a few hundred lines is some kilobytes.
constexpr size_t kMaxFileBytes = size_t{1} << 20;

std::string TodayText() {
    const Date d = Calendar::Today();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
}
}  // namespace

LocalGameService::LocalGameService(std::string file, std::string defaultBoard)
    : file_(std::move(file)), defaultBoard_(std::move(defaultBoard)), profile_(DesktopProfileName()) {
    // Read once here; a later change to the settings key has no effect, but the public field can
    // still be set.
    signInFails = Settings::GetString("LocalGameService") == "signinfail";
    Load();
}

LocalGameService::~LocalGameService() {
    MainThreadQueue::Get().Cancel(this);
    if (PlatformServices::gameService() == this) PlatformServices::SetGameService(nullptr);
}

// The settings come first, then the first environment variable that is set and not empty, then
// "Player". The cut to length counts bytes.
std::string LocalGameService::DesktopProfileName() {
    std::string name = Settings::GetString("Profile");
    if (name.empty())
        for (const char* var : {"USER", "USERNAME", "LOGNAME"})
            if (const char* v = std::getenv(var); v && *v) {
                name = v;
                break;
            }
    if (name.empty()) name = "Player";
    if (name.size() > kMaxNameLength) name.resize(kMaxNameLength);
    return name;
}

void LocalGameService::SignIn(std::function<void(bool ok)> done) {
    // signInFails is read when the post runs, so setting it after the call still decides the
    // answer. signedIn_ is updated before `done`, which can therefore report a score straight
    // away.
    MainThreadQueue::Get().Post(this, [this, done = std::move(done)] {
        signedIn_ = !signInFails;
        Log::Debug("LOCAL GAME SERVICE: " + profile_ + (signedIn_ ? " signed in" : " could not sign in"));
        if (done) done(signedIn_);
    });
}

// Adds an empty board for an unknown id. The reference holds until the next board is added, as the
// vector may then move its elements, so use it before calling this again.
LocalGameService::Board& LocalGameService::BoardOf(const std::string& id) {
    for (Board& b : boards_)
        if (b.id == id) return b;
    boards_.push_back({id, {}});
    return boards_.back();
}

void LocalGameService::ReportScore(const std::string& leaderboardId, int64_t score, std::function<void(bool ok)> done) {
    bool ok = false;
    if (signedIn_ && !leaderboardId.empty()) {
        Board& board = BoardOf(leaderboardId);
        // Entries are matched by profile name. An equal score leaves the entry alone, so the date
        // stays that of the first time the best was reached.
        auto it = std::find_if(board.entries.begin(), board.entries.end(),
                               [this](const LeaderboardEntry& e) { return e.name == profile_; });
        // A board keeps each player's best.
        if (it == board.entries.end())
            board.entries.push_back({profile_, score, TodayText()});
        else if (score > it->score)
            *it = {profile_, score, TodayText()};
        // The answer tells whether the file was written, not whether the score was a new best: a
        // lower score also gets true.
        ok = Save();
    }
    MainThreadQueue::Get().Post(this, [done = std::move(done), ok] {
        if (done) done(ok);
    });
}

// Sorts a copy and leaves the stored order alone. An unknown id gives an empty list and, unlike
// BoardOf, creates no board.
std::vector<LeaderboardEntry> LocalGameService::Entries(const std::string& leaderboardId) const {
    std::vector<LeaderboardEntry> out;
    for (const Board& b : boards_)
        if (b.id == leaderboardId) out = b.entries;
    std::sort(out.begin(), out.end(), [](const LeaderboardEntry& a, const LeaderboardEntry& b) {
        if (a.score != b.score) return a.score > b.score;
        // Dates are zero-padded with the year first, so comparing them as text puts the earlier
        // one first. An entry without a date comes ahead of dated ones with the same score.
        if (a.date != b.date) return a.date < b.date;
        return a.name < b.name;
    });
    return out;
}

void LocalGameService::ShowLeaderboard(const std::string& leaderboardId) {
    const std::string id = leaderboardId.empty() ? defaultBoard_ : leaderboardId;
    if (!presenter_) {
        Log::Debug("LOCAL GAME SERVICE: nowhere to show the leaderboard " + id);
        return;
    }
    // Signed out, the profile goes over empty, so the presenter has no name to pick out as the
    // player's.
    presenter_(id, Entries(id), signedIn_ ? profile_ : std::string());
}

void LocalGameService::Load() {
    if (file_.empty() || !Files::Exists(file_)) return;
    const std::optional<std::string> text = Files::ReadAll(file_, kMaxFileBytes);
    // With exceptions off, bad JSON gives a discarded value that is not an object. A failed read
    // is parsed as empty text and ends the same way, in the check below.
    const nlohmann::json j = nlohmann::json::parse(text ? *text : std::string(), nullptr, false);
    if (!j.is_object() || !j.contains("boards") || !j["boards"].is_object()) {
        Log::Debug("LOCAL GAME SERVICE: unreadable " + file_ + ", starting empty");
        return;
    }
    for (const auto& [id, list] : j["boards"].items()) {
        // Damage is skipped piece by piece: a board that is not a list, or an entry without a text
        // name and a whole-number score, is left out and the rest still loads.
        if (!list.is_array()) continue;
        Board& board = BoardOf(id);
        for (const auto& e : list) {
            if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("score") ||
                !e["score"].is_number_integer())
                continue;
            board.entries.push_back({e["name"].get<std::string>(), e["score"].get<int64_t>(),
                                     e.value("date", std::string())});
        }
    }
}

bool LocalGameService::Save() const {
    // Without a file the scores live in memory for this run, and ReportScore answers false
    // although the board has taken the score.
    if (file_.empty()) return false;
    nlohmann::json boards = nlohmann::json::object();
    for (const Board& b : boards_) {
        nlohmann::json list = nlohmann::json::array();
        for (const LeaderboardEntry& e : b.entries) list.push_back({{"name", e.name}, {"score", e.score}, {"date", e.date}});
        boards[b.id] = list;
    }
    const nlohmann::json j = {{"boards", boards}};
    if (Files::WriteAll(file_, j.dump(2) + "\n")) return true;
    Log::Debug("LOCAL GAME SERVICE: cannot write " + file_);
    return false;
}

}  // namespace lb
