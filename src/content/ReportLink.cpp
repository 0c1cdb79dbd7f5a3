#include "content/ReportLink.h"

namespace lb {

std::string ReportLink() { return kDefaultReportLink; }

}  // namespace lb
