#pragma once
// The report link that ReportEmail opens: a setting of the game's configuration.
#include <string>

namespace lb {

// Default value of the report-link setting, used when no game configuration is loaded.
inline constexpr const char* kDefaultReportLink = "https://last-barricade.example.org/report";

// The configured report link ("strLinkReport" of the game configuration).
std::string ReportLink();

}  // namespace lb
