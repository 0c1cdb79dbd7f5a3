/*
 * Turns a battle's loadout and input into lines of text and back. On the recording side
 * TakeLoadout copies the loadout out of a player record, HeaderText writes everything up to the
 * "input" line and EventLine makes one line per event. On the playback side Parse rebuilds the
 * same fields and ApplyLoadout puts them into a record. Both directions share the name tables
 * below and EnumName with EnumParse, so renaming a key, event or enum value changes which saved
 * texts can be read.
 */
#include "app/ReplayFile.h"

#include <cmath>
#include <iomanip>
#include <sstream>

#include "progress/ThePlayerData.h"

namespace lb {

namespace {

// Indexed by the value of Key, so the names must stand in the enum's order.
constexpr const char* kKeyNames[] = {"Unknown", "Space", "Escape", "Return", "Backspace", "Tab", "R", "F11",
                                     "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
                                     "Left", "Right", "Up", "Down", "Shift"};
// Catches a name too few or too many, but not two names in the wrong order.
static_assert(sizeof(kKeyNames) / sizeof(kKeyNames[0]) == static_cast<size_t>(Key::Count));

// Indexed by Event::Kind: down, move, up, key in that order.
constexpr const char* kKindNames[] = {"down", "move", "up", "key"};
constexpr float kMaxPosition = 100000;

// Leaves `out` as it was when the word names no value of the enum.
template <class E>
bool ParseEnum(const std::string& word, E& out) {
    auto v = EnumParse<E>(word);
    if (!v) return false;
    out = *v;
    return true;
}

}  // namespace

// Does no range check: the key must lie below Key::Count.
const char* ReplayFile::KeyName(Key _key) { return kKeyNames[static_cast<size_t>(_key)]; }

// The search starts at 1, so the word "Unknown" is refused instead of becoming Key::Unknown. An
// empty name matches nothing either, which is how Parse notices a key event without its key.
std::optional<Key> ReplayFile::KeyFromName(const std::string& _name) {
    for (size_t i = 1; i < static_cast<size_t>(Key::Count); ++i)
        if (_name == kKeyNames[i]) return static_cast<Key>(i);
    return std::nullopt;
}

// Replaces whatever loadout was held before. Weapons follow the given order, not the record's
// list, and one the record lacks is left out. Defenses and upgrades are taken only when equipped,
// supports with whatever count they have, 0 included.
void ReplayFile::TakeLoadout(const ThePlayerData& rec, const std::vector<WEAPON>& equippedOrder) {
    weapons.clear();
    defenses.clear();
    supports.clear();
    upgrades.clear();
    for (WEAPON w : equippedOrder)
        if (const WeData* d = rec.GetWeapon(w)) weapons.push_back({w, d->eLevel, d->iCurrentAmmo});
    for (const DeData& d : rec.LIST_DEFENSE)
        if (d.bEquiped) defenses.push_back({d.eDefense, d.eLevel});
    for (const SuData& s : rec.LIST_SUPPORT) supports.emplace_back(s._support, s.iCurrentValue);
    for (const Updata& u : rec.LIST_UPGRADE)
        if (u.bEquiped) upgrades.push_back(u.eUpgrade);
}

// Clears the equipped flags before setting those listed, so that nothing from the record's earlier
// loadout stays on. Entries the record has no data for are passed over. Only flags and values are
// written, so the order of `weapons` does not reach the record.
void ReplayFile::ApplyLoadout(ThePlayerData& rec) const {
    for (WeData& d : rec.LIST_WEAPON) d.bEquiped = false;
    for (const WeaponEntry& w : weapons)
        if (WeData* d = rec.GetWeapon(w.eWeapon)) {
            d->bEquiped = true;
            // Unlocked too, because the record may belong to a player who does not own the weapon
            // yet.
            d->bUnlocked = true;
            d->eLevel = w.eLevel;
            d->iCurrentAmmo = w.iAmmo;
        }
    for (DeData& d : rec.LIST_DEFENSE) d.bEquiped = false;
    for (const DefenseEntry& e : defenses)
        if (DeData* d = rec.GetDefense(e.eDefense)) {
            d->bEquiped = true;
            d->bUnlocked = true;
            d->eLevel = e.eLevel;
        }
    // A support that is not listed keeps the record's count; TakeLoadout lists them all, zeros
    // included, so a loadout taken by it overwrites each one it knew.
    for (const auto& [support, count] : supports)
        if (SuData* s = rec.GetSupport(support)) s->iCurrentValue = count;
    for (Updata& u : rec.LIST_UPGRADE) u.bEquiped = false;
    for (KIND_OF_UPGRADE k : upgrades)
        if (Updata* u = rec.GetUpgarde(k)) u->bEquiped = true;
}

std::string ReplayFile::HeaderText() const {
    std::ostringstream o;
    o << kHeader << "\n";
    o << "seed " << seed << "\n";
    o << "level " << level << "\n";
    o << "difficulty " << EnumName(difficulty) << "\n";
    o << "screen " << screenWidth << " " << screenHeight << "\n";
    for (const WeaponEntry& w : weapons)
        o << "weapon " << EnumName(w.eWeapon) << " " << EnumName(w.eLevel) << " " << w.iAmmo << "\n";
    for (const DefenseEntry& d : defenses) o << "defense " << EnumName(d.eDefense) << " " << EnumName(d.eLevel) << "\n";
    for (const auto& [support, count] : supports) o << "support " << EnumName(support) << " " << count << "\n";
    for (KIND_OF_UPGRADE u : upgrades) o << "upgrade " << EnumName(u) << "\n";
    // Ends the header: from the next line on Parse accepts only events and "end".
    o << "input\n";
    return o.str();
}

// A move of the second finger at frame 12 to (640, 360) becomes "12 move2 640 360", and a press of
// the space key "12 key Space". Only pointer events carry the finger's 2.
std::string ReplayFile::EventLine(const Event& e) {
    std::ostringstream o;
    o.precision(9);  // floats exactly: the replay must see the very positions the game saw
    o << e.frame << " " << kKindNames[static_cast<int>(e.kind)] << (e.kind != Event::Kind::key && e.finger == 1 ? "2" : "");
    if (e.kind == Event::Kind::key)
        o << " " << KeyName(e.key);
    else
        o << " " << e.pos.x << " " << e.pos.y;
    o << "\n";
    return o.str();
}

// Goes through the text once, in three stages kept by the flags: the header line, the loadout
// lines in any order, then the events until "end". The first bad line stops it. Settings without a
// line keep the defaults of the class.
std::optional<ReplayFile> ReplayFile::Parse(const std::string& text, std::string& error) {
    ReplayFile r;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    bool header = false, inInput = false, closed = false;
    // Gives an empty result to return directly, so each check below is a single statement.
    const auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(number) + ": " + why;
        return std::optional<ReplayFile>{};
    };
    while (std::getline(in, line)) {
        // Counted before blank lines and comments are skipped, so an error names the line an
        // editor shows.
        ++number;
        // getline cuts at the line feed only; a carriage return left from Windows line ends would
        // make the header comparison fail.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (!header) {
            if (line != kHeader) return fail(std::string("expected \"") + kHeader + "\"");
            header = true;
            continue;
        }
        if (closed) return fail("nothing may follow \"end\"");
        std::istringstream words(line);
        std::string first;
        words >> first;
        // Single settings such as the seed take the last line given, while weapons, defenses,
        // supports and upgrades add up in the order of their lines.
        if (!inInput) {
            std::string a, b;
            if (first == "seed") {
                if (!(words >> r.seed)) return fail("seed needs a whole number");
            } else if (first == "level") {
                if (!(words >> r.level) || r.level < 1) return fail("level needs a number from 1");
            } else if (first == "difficulty") {
                if (!(words >> a) || !ParseEnum(a, r.difficulty)) return fail("unknown difficulty");
            } else if (first == "screen") {
                if (!(words >> r.screenWidth >> r.screenHeight) || r.screenWidth < 64 || r.screenHeight < 64 ||
                    r.screenWidth > 16384 || r.screenHeight > 16384)
                    return fail("screen needs a width and a height from 64 to 16384");
            } else if (first == "weapon") {
                WeaponEntry w;
                if (!(words >> a >> b >> w.iAmmo) || !ParseEnum(a, w.eWeapon) || !ParseEnum(b, w.eLevel) || w.iAmmo < 0)
                    return fail("weapon needs a weapon, a level and the ammunition");
                r.weapons.push_back(w);
            } else if (first == "defense") {
                DefenseEntry d;
                if (!(words >> a >> b) || !ParseEnum(a, d.eDefense) || !ParseEnum(b, d.eLevel))
                    return fail("defense needs a defense and a level");
                r.defenses.push_back(d);
            } else if (first == "support") {
                SUPPORT s{};
                int count = 0;
                if (!(words >> a >> count) || !ParseEnum(a, s) || count < 0) return fail("support needs a support and a count");
                r.supports.emplace_back(s, count);
            } else if (first == "upgrade") {
                KIND_OF_UPGRADE u{};
                if (!(words >> a) || !ParseEnum(a, u)) return fail("unknown upgrade");
                r.upgrades.push_back(u);
            } else if (first == "input") {
                inInput = true;
            } else {
                return fail("unknown line \"" + first + "\"");
            }
            continue;
        }
        if (first == "end") {
            if (!(words >> r.endFrame) || r.endFrame < 0) return fail("end needs the last frame");
            closed = true;
            continue;
        }
        Event e;
        {
            // The first word was read as text so that "end" could be recognised; a stream of its
            // own now turns it into the frame number.
            std::istringstream f(first);
            if (!(f >> e.frame) || e.frame < 0) return fail("an event starts with its frame number");
        }
        // Equal frames are allowed, since several events can reach the game in one frame: 12, 12,
        // 15 passes, 12, 11 does not.
        if (!r.events.empty() && e.frame < r.events.back().frame) return fail("events must be in frame order");
        std::string kind;
        words >> kind;
        if (kind == "key") {
            std::string name;
            words >> name;
            auto k = KeyFromName(name);
            if (!k) return fail("unknown key \"" + name + "\"");
            e.kind = Event::Kind::key;
            e.key = *k;
        } else {
            // A second finger's events end in 2: "down2", "move2", "up2".
            if (kind.size() > 1 && kind.back() == '2') {
                // "key2" loses its 2 here as well and is then refused below, because "key" is not
                // a pointer event. The size check leaves a lone "2" whole for the error message.
                e.finger = 1;
                kind.pop_back();
            }
            if (kind == "down") e.kind = Event::Kind::down;
            else if (kind == "move") e.kind = Event::Kind::move;
            else if (kind == "up") e.kind = Event::Kind::up;
            else return fail("unknown event \"" + kind + "\"");
            // The range test that follows is a negated "<=" so that a NaN, for which every such
            // comparison is false, would be refused too.
            if (!(words >> e.pos.x >> e.pos.y)) return fail("a pointer event needs x and y");
            // Far outside any window is not a pointer position (and would not fit the maths).
            if (!(std::fabs(e.pos.x) <= kMaxPosition && std::fabs(e.pos.y) <= kMaxPosition))
                return fail("x and y must lie within " + std::to_string(static_cast<int>(kMaxPosition)) +
                            " pixels of the window");
        }
        r.events.push_back(e);
    }
    // Reached by a text that is empty or holds only blank lines and comments, so there is no line
    // worth naming.
    if (!header) {
        error = "empty file";
        return std::nullopt;
    }
    // A text without "end" gets here too; its endFrame is still -1, which marks it as not closed.
    return r;
}

}  // namespace lb
