#pragma once
// The platform's share sheet.
#include <string>

namespace lb {

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    // Offers one file with a subject and a text; the file must exist when this is called.
    virtual void Share(const std::string& filePath, const std::string& subject, const std::string& text) = 0;
};

}  // namespace lb
