#pragma once
// One value of a definition file together with where it sits (file and field path), so that
// every typed read can say exactly what is wrong. Reads throw ContentError.
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/TheEnumManager.h"
#include "progress/ContentError.h"

namespace lb {

// The enumeration's own name for messages ("unknown ZOMBIE member ...").
template <class E>
inline constexpr std::string_view kEnumTypeName = "enumeration";
#define LB_CONTENT_ENUM_NAME(E) \
    template <>                 \
    inline constexpr std::string_view kEnumTypeName<E> = #E
LB_CONTENT_ENUM_NAME(PLATFROM);
LB_CONTENT_ENUM_NAME(DIFFICUFT);
LB_CONTENT_ENUM_NAME(ZOMBIE);
LB_CONTENT_ENUM_NAME(HAT_OF_ZOMBIE);
LB_CONTENT_ENUM_NAME(WEAPON_OF_ZOMBIE);
LB_CONTENT_ENUM_NAME(SHIELD_OF_ZOMBIE);
LB_CONTENT_ENUM_NAME(WEAPON);
LB_CONTENT_ENUM_NAME(ITEM_LEVEL);
LB_CONTENT_ENUM_NAME(KIND_OF_IAP);
LB_CONTENT_ENUM_NAME(DEFENSE);
LB_CONTENT_ENUM_NAME(SUPPORT);
LB_CONTENT_ENUM_NAME(KIND_OF_UPGRADE);
LB_CONTENT_ENUM_NAME(REWARD);
LB_CONTENT_ENUM_NAME(MODE);
#undef LB_CONTENT_ENUM_NAME

class ContentNode {
public:
    ContentNode(const nlohmann::json& value, std::string file, std::string path);

    const nlohmann::json& Json() const { return *value_; }
    const std::string& File() const { return file_; }
    const std::string& Path() const { return path_; }

    // The same value under another path label (an entry known by its member name).
    ContentNode Labelled(std::string path) const { return ContentNode(*value_, file_, std::move(path)); }
    std::string ChildPath(std::string_view name) const;

    // Array access; Elements checks the type and, when `exact` >= 0, the number of entries.
    std::size_t Elements(int exact = -1) const;
    ContentNode At(std::size_t i) const;

    // Typed reads.
    int Int() const;
    float Float() const;
    bool Bool() const;
    std::string String() const;
    std::string NonEmptyString() const;
    std::string SpriteName() const;  // "<atlas>/<sprite>"
    template <class E>
    E Enum() const {
        const std::string name = String();
        if (const auto e = EnumParse<E>(name)) return *e;
        Fail("unknown " + std::string(kEnumTypeName<E>) + " member " + QuoteText(name));
    }

    // Range checks on numbers already read from this node.
    int PositiveUpTo(int v, int max) const;
    float PositiveUpTo(float v, float max) const;
    int Between(int v, int min, int max) const;
    float Between(float v, float min, float max) const;

    [[noreturn]] void Fail(const std::string& problem) const;
    // "number 1.5", "string \"abc\"", "object" ...: what a wrong value is, for messages.
    static std::string Describe(const nlohmann::json& value);
    // The value as JSON text, cut to what a line can take.
    static std::string Quote(const nlohmann::json& value);
    // A text as a quoted JSON string, cut the same way (control characters escaped).
    static std::string QuoteText(const std::string& text);
    // At most kQuoteChars characters of `text`, the rest marked with "...".
    static std::string Clip(const std::string& text);
    static constexpr std::size_t kQuoteChars = 80;

private:
    const nlohmann::json* value_;
    std::string file_;
    std::string path_;
};

}  // namespace lb
