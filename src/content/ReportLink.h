#pragma once
// The report link that ReportEmail opens: a setting of the game's configuration.
#include <string>

namespace lb {

// Default value of the report-link setting, used while the content data carries none.
inline constexpr const char* kDefaultReportLink = "https://last-barricade.example.org/report";

// The configured report link (the default until the game configuration has a field for it).
std::string ReportLink();

}  // namespace lb
