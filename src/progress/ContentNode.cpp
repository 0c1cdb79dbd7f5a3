/*
 * Gives typed, checked access to one JSON value together with the file and path it came from. A
 * getter first tests the JSON type, then the range, and returns a plain C++ value; the range
 * helpers take that value and check it against bounds chosen by the caller. Every refusal goes
 * through Fail, which throws a ContentError, so code after a check can rely on it. The node only
 * points at the JSON value, so the parsed document must outlive it.
 */
#include "progress/ContentNode.h"

#include <cmath>
#include <limits>
#include <sstream>

namespace lb {

namespace {

std::string Dump(const nlohmann::json& value) { return ContentNode::Quote(value); }

// Shortest text of a bound: "0", "1", "0.5".
std::string Bound(float v) {
    // A stream drops trailing zeros, where std::to_string would write 0.5 as "0.500000".
    std::ostringstream out;
    out << v;
    return out.str();
}

bool IsSpriteChar(char c) {
    return c == '_' || c == '-' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

ContentNode::ContentNode(const nlohmann::json& value, std::string file, std::string path)
    : value_(&value), file_(std::move(file)), path_(std::move(path)) {}

// No dot at the root: "a" under the root is "a", and "b" under that is "a.b".
std::string ContentNode::ChildPath(std::string_view name) const {
    return path_.empty() ? std::string(name) : path_ + "." + std::string(name);
}

std::size_t ContentNode::Elements(int exact) const {
    if (!value_->is_array()) Fail("must be a list, got " + Describe(*value_));
    const std::size_t n = value_->size();
    // A negative exact means that any length will do.
    if (exact >= 0 && n != static_cast<std::size_t>(exact))
        Fail("must have " + std::to_string(exact) + " entries, got " + std::to_string(n));
    return n;
}

ContentNode ContentNode::At(std::size_t i) const {
    // There is no range check here; i has to be below the count that Elements returned.
    return ContentNode((*value_)[i], file_, path_ + "[" + std::to_string(i) + "]");
}

int ContentNode::Int() const {
    // True for both signed and unsigned storage. The parser stores non-negative integers as
    // unsigned, so 2147483648 is refused in the first branch and -2147483649 in the second.
    if (value_->is_number_integer()) {
        // Unsigned values above INT64_MAX are stored unsigned; both kinds are range-checked.
        if (value_->is_number_unsigned()) {
            const auto u = value_->get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                Fail("must fit a 32-bit integer, got " + Dump(*value_));
            return static_cast<int>(u);
        }
        const auto v = value_->get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            Fail("must fit a 32-bit integer, got " + Dump(*value_));
        return static_cast<int>(v);
    }
    // Also reached by 5.0, which JSON parsing stores as a floating-point number. Fail throws, so
    // no return is needed.
    Fail("must be an integer, got " + Describe(*value_));
}


float ContentNode::Float() const {
    if (!value_->is_number()) Fail("must be a number, got " + Describe(*value_));
    const double d = value_->get<double>();
    // 1e39 is finite as a double but beyond the largest float, so it is refused before the cast,
    // which would be undefined for it.
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        Fail("must be a finite number, got " + Dump(*value_));
    return static_cast<float>(d);
}

bool ContentNode::Bool() const {
    if (!value_->is_boolean()) Fail("must be true or false, got " + Describe(*value_));
    return value_->get<bool>();
}

std::string ContentNode::String() const {
    if (!value_->is_string()) Fail("must be a string, got " + Describe(*value_));
    return value_->get<std::string>();
}

std::string ContentNode::NonEmptyString() const {
    std::string s = String();
    if (s.empty()) Fail("must not be empty");
    return s;
}

std::string ContentNode::SpriteName() const {
    std::string s = String();
    const std::size_t slash = s.find('/');
    // Exactly one slash with text on both sides: "a/b" passes, while "/b", "a/" and "a/b/c" fail.
    bool ok = slash != std::string::npos && slash > 0 && slash + 1 < s.size() && s.find('/', slash + 1) == std::string::npos;
    for (const char c : s) ok = ok && (c == '/' || IsSpriteChar(c));
    if (!ok) Fail("must be a sprite name \"<atlas>/<sprite>\", got " + Dump(*value_));
    return s;
}

int ContentNode::PositiveUpTo(int v, int max) const {
    // The message quotes the JSON value of this node, so v should be the number read from it.
    if (v <= 0 || v > max) Fail("must be positive and at most " + std::to_string(max) + ", got " + Dump(*value_));
    return v;
}

float ContentNode::PositiveUpTo(float v, float max) const {
    // Written as a negated condition so that NaN, which fails every comparison, is refused too.
    if (!(v > 0.0f && v <= max)) Fail("must be positive and at most " + Bound(max) + ", got " + Dump(*value_));
    return v;
}

int ContentNode::Between(int v, int min, int max) const {
    if (v < min || v > max)
        Fail("must be between " + std::to_string(min) + " and " + std::to_string(max) + ", got " + Dump(*value_));
    return v;
}

float ContentNode::Between(float v, float min, float max) const {
    // Both bounds are allowed values; the negated form refuses NaN here as well.
    if (!(v >= min && v <= max))
        Fail("must be between " + Bound(min) + " and " + Bound(max) + ", got " +
             Dump(*value_));
    return v;
}

void ContentNode::Fail(const std::string& problem) const { throw ContentError(file_, path_, problem); }

std::string ContentNode::Quote(const nlohmann::json& value) {
    // Replacement of bad UTF-8 keeps a message printable whatever the file holds.
    return Clip(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// Wrapping the text as a JSON string adds the quotes and the escapes.
std::string ContentNode::QuoteText(const std::string& text) { return Quote(nlohmann::json(text)); }

std::string ContentNode::Clip(const std::string& text) {
    if (text.size() <= kQuoteChars) return text;
    // Leaves room for the three dots, so the result is no longer than kQuoteChars bytes.
    std::size_t cut = kQuoteChars - 3;
    // Never in the middle of a UTF-8 character.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut) + "...";
}

// Scalars are shown with their value, lists and objects by kind alone, since their contents would
// swamp the message.
std::string ContentNode::Describe(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return Dump(value);
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float: return "number " + Dump(value);
        case nlohmann::json::value_t::string: return "string " + Dump(value);
        case nlohmann::json::value_t::array: return "a list";
        case nlohmann::json::value_t::object: return "an object";
        default: return "an unreadable value";
    }
}

}  // namespace lb
