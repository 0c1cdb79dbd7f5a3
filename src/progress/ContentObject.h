#pragma once
// An object of a definition file read field by field. Every field asked for must be present;
// Finish() then refuses any field nobody asked for, so a misspelt name is caught instead of
// silently ignored.
#include <set>
#include <string>
#include <string_view>

#include "progress/ContentNode.h"

namespace lb {

class ContentObject {
public:
    explicit ContentObject(const ContentNode& node);

    ContentNode operator[](std::string_view key);   // a required field
    bool Has(std::string_view key) const;
    const ContentNode& Node() const { return node_; }
    void Finish() const;

private:
    ContentNode node_;
    std::set<std::string, std::less<>> used_;
};

}  // namespace lb
