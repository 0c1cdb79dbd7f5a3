/*
 * Turns a player record into XML text and back, with one set of field tables driving both
 * directions. Write builds a pugixml document, and PutFields walks a record's table, choosing a
 * Put overload by member type; lists and the records inside them recurse through the same
 * functions. Read goes the other way through GetFields and the Get overloads, which share one
 * Reader that keeps the first failure. Reading runs on after a failure, but the partly filled
 * record is then dropped, so a caller gets either data or an error.
 */
#include "progress/PlayerDataXml.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstring>
#include <limits>
#include <set>
#include <tuple>

namespace lb {

namespace {

// Write names the root with this and Read compares against it, so a change here makes existing
// documents fail to load.
constexpr const char* kRoot = "ThePlayerData";
// The two namespace values are only written; Read does not look at them.
constexpr const char* kXsi = "http://www.w3.org/2001/XMLSchema-instance";
constexpr const char* kXsd = "http://www.w3.org/2001/XMLSchema";

// ---- writing --------------------------------------------------------------------------------

class StringWriter : public pugi::xml_writer {
public:
    // Keeps a reference, so the string must outlive the writer. pugixml may deliver one save in
    // several chunks, hence the append in write.
    explicit StringWriter(std::string& out) : out_(out) {}
    void write(const void* data, size_t size) override { out_.append(static_cast<const char*>(data), size); }

private:
    std::string& out_;
};

void Put(pugi::xml_node parent, const char* name, int value) {
    // The longest int, -2147483648, takes 11 characters and to_chars adds no terminator, so 16
    // bytes leave room for the one set below.
    char buf[16];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    *res.ptr = '\0';
    parent.append_child(name).text().set(buf);
}

void Put(pugi::xml_node parent, const char* name, bool value) {
    parent.append_child(name).text().set(value ? "true" : "false");
}

template <NamedEnum E>
void Put(pugi::xml_node parent, const char* name, E value) {
    // Copied into a std::string because set needs zero-terminated text.
    const std::string text(EnumName(value));
    parent.append_child(name).text().set(text.c_str());
}

// ---- reading --------------------------------------------------------------------------------

// First failure wins; later ones are not reported.
struct Reader {
    std::string error;
    bool ok() const { return error.empty(); }
    // A bad ammo count gives, for example, WeData/iCurrentAmmo: "x" is not an integer.
    void Fail(const std::string& where, std::string_view text, const char* what) {
        if (ok()) error = where + ": \"" + std::string(text) + "\" is not " + what;
    }
};

constexpr bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Returns a view into the same characters, so the source text must stay alive while the result is
// used.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsXmlSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsXmlSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Decimal 32-bit integer, optional sign, surrounding white space allowed.
void Get(Reader& r, const std::string& where, pugi::xml_node node, int& out) {
    const std::string_view raw = node.text().get();
    std::string_view s = Trim(raw);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    long long value = 0;
    // Ten digits are enough for a 32-bit value, and 9999999999 still fits a long long, so the sum
    // cannot overflow before the range check. Leading zeros count too: eleven digits fail whatever
    // their value.
    bool good = !s.empty() && s.size() <= 10;
    for (const char c : s) {
        if (!good) break;
        good = c >= '0' && c <= '9';
        value = value * 10 + (c - '0');
    }
    // The sign is applied before the range check, so -2147483648 passes while +2147483648 fails.
    if (negative) value = -value;
    good = good && value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    if (!good) return r.Fail(where, raw, "an integer");
    out = static_cast<int>(value);
}

void Get(Reader& r, const std::string& where, pugi::xml_node node, bool& out) {
    const std::string_view raw = node.text().get();
    // The comparison is case-sensitive, so True fails the read, and so does an empty element.
    const std::string_view s = Trim(raw);
    if (s == "true" || s == "1")
        out = true;
    else if (s == "false" || s == "0")
        out = false;
    else
        r.Fail(where, raw, "a boolean");
}

template <NamedEnum E>
void Get(Reader& r, const std::string& where, pugi::xml_node node, E& out) {
    // Unlike the number and boolean readers, this one hands the text on without trimming it.
    const std::string_view raw = node.text().get();
    if (auto v = EnumParse<E>(raw))
        out = *v;
    else
        r.Fail(where, raw, "a member name");
}

// Calls `field(name, node)` for the first element of each name among the children; later
// repeats of a name are skipped like unknown elements.
template <class F>
void EachFirstChild(pugi::xml_node parent, F&& field) {
    // The views point at names held by the document, which outlives this call. Skipping repeats
    // matters most for lists: a second LIST_WEAPON would otherwise append its items to those of
    // the first.
    std::set<std::string_view> seen;
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        const std::string_view name = child.name();
        if (!seen.insert(name).second) continue;
        field(name, child);
    }
}

// ---- the layout -----------------------------------------------------------------------------

// One element of a record struct: its name and the member it holds.
template <class S, class T>
struct Field {
    const char* name;
    // A pointer to member lets one row serve a const record when writing and a mutable one when
    // reading.
    T S::*member;
};

template <class S, class T>
constexpr Field<S, T> F(const char* name, T S::*member) {
    return {name, member};
}

// The elements of each struct in document order; the same table writes and reads them. A list
// item is named after its struct, and a failure inside it says "<item>/<field>".
template <class S>
struct Layout;

// To save a new member, add a row to its struct's table; a member without a row is neither written
// nor read. Renaming a row loses the value in existing documents, because the old element is then
// skipped as unknown and the member keeps its constructed value.
template <>
struct Layout<WeData> {
    static constexpr const char* kItem = "WeData";
    static constexpr auto kFields = std::make_tuple(
        F("eWeapon", &WeData::eWeapon), F("eLevel", &WeData::eLevel), F("bUnlocked", &WeData::bUnlocked),
        F("bEquiped", &WeData::bEquiped), F("iCurrentAmmo", &WeData::iCurrentAmmo),
        F("iCurrentAmmoInMagazin", &WeData::iCurrentAmmoInMagazin), F("bIsDefaultGun", &WeData::bIsDefaultGun));
};

template <>
struct Layout<DeData> {
    static constexpr const char* kItem = "DeData";
    static constexpr auto kFields =
        std::make_tuple(F("eDefense", &DeData::eDefense), F("eLevel", &DeData::eLevel), F("bDefault", &DeData::bDefault),
                        F("bUnlocked", &DeData::bUnlocked), F("bEquiped", &DeData::bEquiped));
};

template <>
struct Layout<Updata> {
    static constexpr const char* kItem = "Updata";
    static constexpr auto kFields = std::make_tuple(F("eUpgrade", &Updata::eUpgrade), F("bEquiped", &Updata::bEquiped));
};

template <>
struct Layout<SuData> {
    static constexpr const char* kItem = "SuData";
    static constexpr auto kFields =
        std::make_tuple(F("_support", &SuData::_support), F("iCurrentValue", &SuData::iCurrentValue));
};

template <>
struct Layout<ThePlayerData> {
    // There is no kItem here because the record sits directly under the root and is not an item of
    // a list.
    static constexpr auto kFields = std::make_tuple(
        F("CURRENT_DIFFICUFT", &ThePlayerData::CURRENT_DIFFICUFT), F("bFirstGame", &ThePlayerData::bFirstGame),
        F("iCurrentLevel", &ThePlayerData::iCurrentLevel), F("iGem", &ThePlayerData::iGem),
        F("LIST_STAR", &ThePlayerData::LIST_STAR), F("LIST_WEAPON", &ThePlayerData::LIST_WEAPON),
        F("LIST_DEFENSE", &ThePlayerData::LIST_DEFENSE), F("LIST_UPGRADE", &ThePlayerData::LIST_UPGRADE),
        F("LIST_SUPPORT", &ThePlayerData::LIST_SUPPORT), F("iCurrentDay", &ThePlayerData::iCurrentDay),
        F("iCheckInDay", &ThePlayerData::iCheckInDay), F("iCheckInMonth", &ThePlayerData::iCheckInMonth),
        F("iCheckInYear", &ThePlayerData::iCheckInYear));
};

// Having a kFields table is what makes a struct a Record; to be a list item it needs kItem as
// well.
template <class S>
concept Record = requires { Layout<S>::kFields; };

// Any type with a value_type and a matching push_back counts as a list, std::string included.
template <class L>
concept List = requires(L& list, typename L::value_type item) { list.push_back(item); };

template <class T>
constexpr const char* ItemName() {
    if constexpr (Record<T>)
        return Layout<T>::kItem;
    else
        return "int";
}

// ---- writing and reading structs and lists ----------------------------------------------------

template <Record S>
void PutFields(pugi::xml_node node, const S& s);
// Declared ahead because the struct and list functions call each other: a record holds lists, and
// a list can hold records.
template <List L>
void Put(pugi::xml_node parent, const char* name, const L& list);
template <Record S>
void GetFields(Reader& r, const std::string& prefix, pugi::xml_node node, S& s);
template <List L>
void Get(Reader& r, const std::string& where, pugi::xml_node list, L& out);

template <Record S>
void Put(pugi::xml_node parent, const char* name, const S& s) {
    PutFields(parent.append_child(name), s);
}

template <Record S>
void PutFields(pugi::xml_node node, const S& s) {
    // The comma fold visits the rows from left to right, which is what fixes the order of elements
    // in the document.
    std::apply([&](const auto&... field) { (Put(node, field.name, s.*field.member), ...); }, Layout<S>::kFields);
}

// Empty lists stay as a self-closed element.
template <List L>
void Put(pugi::xml_node parent, const char* name, const L& list) {
    pugi::xml_node node = parent.append_child(name);
    for (const auto& item : list) Put(node, ItemName<typename L::value_type>(), item);
}

// A list item's fields are named after the item alone, whatever list holds it.
template <Record S>
void Get(Reader& r, const std::string&, pugi::xml_node node, S& s) {
    GetFields(r, std::string(Layout<S>::kItem) + "/", node, s);
}

template <Record S>
void GetFields(Reader& r, const std::string& prefix, pugi::xml_node node, S& s) {
    EachFirstChild(node, [&](std::string_view name, pugi::xml_node child) {
        const std::string where = prefix + std::string(name);
        // The || fold stops at the first row whose name matches. Get returns void, so the comma
        // with true turns the call into a match; when no row matches, the element is passed over.
        std::apply(
            [&](const auto&... field) {
                (void)((name == field.name && (Get(r, where, child, s.*field.member), true)) || ...);
            },
            Layout<S>::kFields);
    });
}

// Items are appended in document order, a failed one with what it held before.
template <List L>
void Get(Reader& r, const std::string& where, pugi::xml_node list, L& out) {
    using T = typename L::value_type;
    const char* itemName = ItemName<T>();
    const std::string at = where + "/" + itemName;
    // EachFirstChild would keep just one item, since they all share a name, so the siblings are
    // walked directly. Children with other names are ignored.
    for (pugi::xml_node item = list.child(itemName); item; item = item.next_sibling(itemName)) {
        // A fresh value for each item means a missing field falls back to its constructed value,
        // not to that of the item before.
        T entry{};
        Get(r, at, item, entry);
        out.push_back(entry);
    }
}

}  // namespace

std::string PlayerDataXml::Write(const ThePlayerData& d) {
    pugi::xml_document doc;
    // When a document has no declaration, pugixml writes a default one without an encoding, so
    // this one is built by hand to state utf-8.
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = doc.append_child(kRoot);
    root.append_attribute("xmlns:xsi") = kXsi;
    root.append_attribute("xmlns:xsd") = kXsd;

    PutFields(root, d);

    std::string out;
    out.reserve(4096);
    StringWriter writer(out);
    doc.save(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
    return out;
}

PlayerDataXml::ReadResult PlayerDataXml::Read(std::string_view xml) {
    ReadResult result;
    pugi::xml_document doc;
    // load_buffer parses its own copy, so xml need not outlive the call. The encoding is fixed to
    // UTF-8 instead of being detected.
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        result.error = std::string("not an XML document: ") + parsed.description() + " at byte " +
                       std::to_string(parsed.offset);
        return result;
    }
    const pugi::xml_node root = doc.document_element();
    if (std::strcmp(root.name(), kRoot) != 0) {
        result.error = std::string("the root element is <") + root.name() + ">, not <" + kRoot + ">";
        return result;
    }

    ThePlayerData d;
    Reader r;
    // Top-level fields get no prefix, so a bad gem count is reported as iGem, while a bad weapon
    // level is reported as WeData/eLevel.
    GetFields(r, "", root, d);
    if (!r.ok()) {
        result.error = r.error;
        return result;
    }
    // The only place that sets data, reached once every field has parsed.
    result.data = std::move(d);
    return result;
}

}  // namespace lb
