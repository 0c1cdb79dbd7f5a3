#pragma once
// The player record as an XML document: the plain text inside the save file.
//
// Writing gives one fixed layout (declaration, root with the xsi and xsd prefixes, one element
// per field in field order, two-space indent, empty lists self-closed, enumerations by member
// name). Reading matches elements by name and ignores layout: unknown elements are skipped, a
// missing field keeps its value from construction, list items are appended in document order;
// an enumeration name that is not a member or a number that does not parse fails the whole read.
#include <optional>
#include <string>
#include <string_view>

#include "progress/ThePlayerData.h"

namespace lb {

class PlayerDataXml {
public:
    static std::string Write(const ThePlayerData& data);

    struct ReadResult {
        std::optional<ThePlayerData> data;  // empty when the document does not load
        std::string error;                  // what failed, for logs and tools
    };
    static ReadResult Read(std::string_view xml);
};

}  // namespace lb
