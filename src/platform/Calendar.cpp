/*
 * Answers with the pinned date if one is set, else with the system clock's local date.
 */
#include "platform/Calendar.h"

#include <ctime>

namespace lb {

Date Calendar::Today() {
    if (override_) return *override_;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace lb
