/*
 * Answers questions about one player's progress and changes it in memory; nothing here writes to
 * disk, so a change lasts only if the caller saves. Star values sit in a list indexed by level,
 * and the unlock rule is derived from them instead of being stored. Entries for weapons, defenses,
 * upgrades and supports are found by a linear search on their key.
 */
#include "progress/ThePlayerData.h"

#include "platform/Calendar.h"

namespace lb {

namespace {

template <class List, class Key, class Field>
auto* FindEntry(List& list, Key key, Field field) {
    for (auto& entry : list)
        if (entry.*field == key) return &entry;
    // The cast gives both returns the same pointer type, const for a const list; decltype
    // evaluates nothing, so an empty list is fine.
    return static_cast<decltype(&*list.begin())>(nullptr);
}

}  // namespace

int ThePlayerData::GetStar(int _level) const {
    if (_level >= 0 && static_cast<size_t>(_level) < LIST_STAR.size()) return LIST_STAR[static_cast<size_t>(_level)];
    return -1;
}

void ThePlayerData::SetStar(int _level, int _star) {
    if (_level >= 0 && static_cast<size_t>(_level) < LIST_STAR.size()) {
        if (GetStar(_level) < _star) LIST_STAR[static_cast<size_t>(_level)] = _star;
        return;
    }
    // The value lands at index size(), whatever _level says, so levels must be added in order:
    // with 3 entries, only level 3 ends up at its own index.
    LIST_STAR.push_back(_star);
}

int ThePlayerData::GetTotalStar() const {
    int total = 0;
    for (const int s : LIST_STAR)
        if (s >= 1) total += s;
    return total;
}

int ThePlayerData::GetTotalPlayerLevel() const { return static_cast<int>(LIST_STAR.size()); }

bool ThePlayerData::IsUnlockLevel(DIFFICUFT _difficuft, int _level) const {
    // Normal and nightmare need an exact star value: 1 opens normal, 2 opens nightmare and closes
    // normal, 3 leaves both closed. Easy needs any win on the level before; a missing entry reads
    // as -1 and keeps it locked.
    switch (_difficuft) {
        case DIFFICUFT::easy: return _level == 0 || GetStar(_level - 1) > 0;
        case DIFFICUFT::normal: return GetStar(_level) == 1;
        case DIFFICUFT::nightmare: return GetStar(_level) == 2;
    }
    return false;
}

WeData* ThePlayerData::GetWeapon(WEAPON _weapon) { return FindEntry(LIST_WEAPON, _weapon, &WeData::eWeapon); }
DeData* ThePlayerData::GetDefense(DEFENSE _defense) { return FindEntry(LIST_DEFENSE, _defense, &DeData::eDefense); }
Updata* ThePlayerData::GetUpgarde(KIND_OF_UPGRADE _upgrade) {
    return FindEntry(LIST_UPGRADE, _upgrade, &Updata::eUpgrade);
}
SuData* ThePlayerData::GetSupport(SUPPORT _support) { return FindEntry(LIST_SUPPORT, _support, &SuData::_support); }

const WeData* ThePlayerData::GetWeapon(WEAPON _weapon) const {
    return FindEntry(LIST_WEAPON, _weapon, &WeData::eWeapon);
}
const DeData* ThePlayerData::GetDefense(DEFENSE _defense) const {
    return FindEntry(LIST_DEFENSE, _defense, &DeData::eDefense);
}
const Updata* ThePlayerData::GetUpgarde(KIND_OF_UPGRADE _upgrade) const {
    return FindEntry(LIST_UPGRADE, _upgrade, &Updata::eUpgrade);
}
const SuData* ThePlayerData::GetSupport(SUPPORT _support) const {
    return FindEntry(LIST_SUPPORT, _support, &SuData::_support);
}

bool ThePlayerData::IsReadyToGetCheckIn() {
    const Date today = Calendar::Today();
    // Each component on its own, not as one date: the next calendar day is always due.
    const bool due = today.year > iCheckInYear || today.month > iCheckInMonth || today.day > iCheckInDay;
    // After 31 January, 1 February is due through its month although its day is smaller; a second
    // call on the same date finds all three equal and changes nothing.
    if (!due) return false;
    ++iCurrentDay;
    iCheckInDay = today.day;
    iCheckInMonth = today.month;
    iCheckInYear = today.year;
    return true;
}

int ThePlayerData::GetCurrentDay() { return Calendar::Today().day; }
int ThePlayerData::GetCurrentMonth() { return Calendar::Today().month; }
int ThePlayerData::GetCurrentYear() { return Calendar::Today().year; }

}  // namespace lb
