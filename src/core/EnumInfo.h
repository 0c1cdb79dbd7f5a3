#pragma once
// Name <-> value conversion for the game's enumerations, driven by one name table per
// enumeration. The save file, resource paths and scene names all use the member names, so the
// table is generated from the very token list that declares the members: the two cannot drift.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace lb {

// Specialised by LB_ENUM for every named enumeration; holds `names`, indexed by value.
template <class E>
struct EnumInfo;

template <class E>
concept NamedEnum = requires { EnumInfo<E>::names; };

namespace enum_detail {

constexpr bool IsNameChar(char c) {
    return c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr std::size_t CountNames(std::string_view list) {
    std::size_t n = 0;
    bool inName = false;
    for (const char c : list) {
        if (IsNameChar(c)) {
            if (!inName) ++n;
            inName = true;
        } else {
            inName = false;
        }
    }
    return n;
}

constexpr bool HasInitialiser(std::string_view list) { return list.find('=') != std::string_view::npos; }

// Splits "a, b, c" into its names. A trailing underscore is dropped: it marks a member whose
// game name is a C++ keyword (`not_` is saved and read as "not").
template <std::size_t N>
constexpr std::array<std::string_view, N> SplitNames(std::string_view list) {
    std::array<std::string_view, N> out{};
    std::size_t n = 0, i = 0;
    while (i < list.size()) {
        while (i < list.size() && !IsNameChar(list[i])) ++i;
        const std::size_t begin = i;
        while (i < list.size() && IsNameChar(list[i])) ++i;
        if (i == begin) break;
        std::string_view name = list.substr(begin, i - begin);
        if (name.size() > 1 && name.back() == '_') name.remove_suffix(1);
        out[n++] = name;
    }
    return out;
}

template <class E, std::size_t N>
constexpr std::array<E, N> MakeValues() {
    std::array<E, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = static_cast<E>(i);
    return out;
}

}  // namespace enum_detail

// Declares `enum class NAME : int32_t` with members valued 0, 1, 2 ... in the order given,
// and its name table. Members take no initialisers: every value is its position.
#define LB_ENUM(NAME, ...)                                                                     \
    enum class NAME : std::int32_t { __VA_ARGS__ };                                            \
    template <>                                                                                \
    struct EnumInfo<NAME> {                                                                    \
        static_assert(!::lb::enum_detail::HasInitialiser(#__VA_ARGS__),                        \
                      "LB_ENUM members are numbered by position");                             \
        static constexpr std::array names =                                                    \
            ::lb::enum_detail::SplitNames<::lb::enum_detail::CountNames(#__VA_ARGS__)>(        \
                #__VA_ARGS__);                                                                 \
    }

// Number of members; values run from 0 to EnumCount() - 1.
template <NamedEnum E>
constexpr int EnumCount() {
    return static_cast<int>(EnumInfo<E>::names.size());
}

template <NamedEnum E>
constexpr bool EnumIsValid(E e) {
    const auto v = static_cast<std::int32_t>(e);
    return v >= 0 && v < EnumCount<E>();
}

// The value as a list index (per-value lists are indexed by value).
template <NamedEnum E>
constexpr std::size_t EnumIndex(E e) {
    return static_cast<std::size_t>(static_cast<std::int32_t>(e));
}

// The member name, character for character; empty for a value outside the enumeration.
template <NamedEnum E>
constexpr std::string_view EnumName(E e) {
    return EnumIsValid(e) ? EnumInfo<E>::names[static_cast<std::size_t>(e)] : std::string_view{};
}

// The member with exactly this name (case-sensitive, no trimming); empty when there is none.
template <NamedEnum E>
constexpr std::optional<E> EnumParse(std::string_view name) {
    const auto& names = EnumInfo<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

// The member with this value; empty when the value lies outside the enumeration.
template <NamedEnum E>
constexpr std::optional<E> EnumFromInt(std::int64_t value) {
    if (value < 0 || value >= EnumCount<E>()) return std::nullopt;
    return static_cast<E>(value);
}

// Every member in value order, for building per-value lists.
template <NamedEnum E>
inline constexpr auto kEnumValues = enum_detail::MakeValues<E, EnumInfo<E>::names.size()>();

template <NamedEnum E>
constexpr const auto& EnumValues() {
    return kEnumValues<E>;
}

}  // namespace lb
