/*
 * Reads the report link from the game configuration and falls back to the default when the
 * configuration or its link is missing.
 */
#include "content/ReportLink.h"

#include "platform/Resources.h"
#include "progress/GameConfig.h"

namespace lb {

std::string ReportLink() {
    const GameConfig* config = Resources::Load<GameConfig>("Config/Game");
    return config && !config->strLinkReport.empty() ? config->strLinkReport : kDefaultReportLink;
}

}  // namespace lb
