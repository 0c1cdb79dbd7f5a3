#pragma once
// The local calendar date.
#include <optional>

namespace lb {

struct Date {
    int year = 1970, month = 1, day = 1;
    bool operator==(const Date&) const = default;
};

class Calendar {
public:
    static Date Today();
    // Tests pin the date; nullopt returns to the real one.
    static void SetOverride(std::optional<Date> d) { override_ = d; }

private:
    static inline std::optional<Date> override_;
};

}  // namespace lb
