#include "progress/PlayerDataXml.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstring>
#include <limits>
#include <set>

namespace lb {

namespace {

constexpr const char* kRoot = "ThePlayerData";
constexpr const char* kXsi = "http://www.w3.org/2001/XMLSchema-instance";
constexpr const char* kXsd = "http://www.w3.org/2001/XMLSchema";

// ---- writing --------------------------------------------------------------------------------

class StringWriter : public pugi::xml_writer {
public:
    explicit StringWriter(std::string& out) : out_(out) {}
    void write(const void* data, size_t size) override { out_.append(static_cast<const char*>(data), size); }

private:
    std::string& out_;
};

void Put(pugi::xml_node parent, const char* name, int value) {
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
    const std::string text(EnumName(value));
    parent.append_child(name).text().set(text.c_str());
}

// ---- reading --------------------------------------------------------------------------------

// First failure wins; later ones are not reported.
struct Reader {
    std::string error;
    bool ok() const { return error.empty(); }
    void Fail(const std::string& where, std::string_view text, const char* what) {
        if (ok()) error = where + ": \"" + std::string(text) + "\" is not " + what;
    }
};

constexpr bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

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
    bool good = !s.empty() && s.size() <= 10;
    for (const char c : s) {
        if (!good) break;
        good = c >= '0' && c <= '9';
        value = value * 10 + (c - '0');
    }
    if (negative) value = -value;
    good = good && value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    if (!good) return r.Fail(where, raw, "an integer");
    out = static_cast<int>(value);
}

void Get(Reader& r, const std::string& where, pugi::xml_node node, bool& out) {
    const std::string_view raw = node.text().get();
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
    std::set<std::string_view> seen;
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        const std::string_view name = child.name();
        if (!seen.insert(name).second) continue;
        field(name, child);
    }
}

template <class T, class F>
void ReadList(pugi::xml_node list, const char* itemName, EntryList<T>& out, F&& readItem) {
    for (pugi::xml_node item = list.child(itemName); item; item = item.next_sibling(itemName)) {
        T entry;
        readItem(item, entry);
        out.push_back(entry);
    }
}

}  // namespace

std::string PlayerDataXml::Write(const ThePlayerData& d) {
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = doc.append_child(kRoot);
    root.append_attribute("xmlns:xsi") = kXsi;
    root.append_attribute("xmlns:xsd") = kXsd;

    Put(root, "CURRENT_DIFFICUFT", d.CURRENT_DIFFICUFT);
    Put(root, "bFirstGame", d.bFirstGame);
    Put(root, "iCurrentLevel", d.iCurrentLevel);
    Put(root, "iGem", d.iGem);
    pugi::xml_node stars = root.append_child("LIST_STAR");
    for (const int s : d.LIST_STAR) Put(stars, "int", s);
    pugi::xml_node weapons = root.append_child("LIST_WEAPON");
    for (const WeData& w : d.LIST_WEAPON) {
        pugi::xml_node n = weapons.append_child("WeData");
        Put(n, "eWeapon", w.eWeapon);
        Put(n, "eLevel", w.eLevel);
        Put(n, "bUnlocked", w.bUnlocked);
        Put(n, "bEquiped", w.bEquiped);
        Put(n, "iCurrentAmmo", w.iCurrentAmmo);
        Put(n, "iCurrentAmmoInMagazin", w.iCurrentAmmoInMagazin);
        Put(n, "bIsDefaultGun", w.bIsDefaultGun);
    }
    pugi::xml_node defenses = root.append_child("LIST_DEFENSE");
    for (const DeData& e : d.LIST_DEFENSE) {
        pugi::xml_node n = defenses.append_child("DeData");
        Put(n, "eDefense", e.eDefense);
        Put(n, "eLevel", e.eLevel);
        Put(n, "bDefault", e.bDefault);
        Put(n, "bUnlocked", e.bUnlocked);
        Put(n, "bEquiped", e.bEquiped);
    }
    pugi::xml_node upgrades = root.append_child("LIST_UPGRADE");
    for (const Updata& u : d.LIST_UPGRADE) {
        pugi::xml_node n = upgrades.append_child("Updata");
        Put(n, "eUpgrade", u.eUpgrade);
        Put(n, "bEquiped", u.bEquiped);
    }
    pugi::xml_node supports = root.append_child("LIST_SUPPORT");
    for (const SuData& s : d.LIST_SUPPORT) {
        pugi::xml_node n = supports.append_child("SuData");
        Put(n, "_support", s._support);
        Put(n, "iCurrentValue", s.iCurrentValue);
    }
    Put(root, "iCurrentDay", d.iCurrentDay);
    Put(root, "iCheckInDay", d.iCheckInDay);
    Put(root, "iCheckInMonth", d.iCheckInMonth);
    Put(root, "iCheckInYear", d.iCheckInYear);

    std::string out;
    out.reserve(4096);
    StringWriter writer(out);
    doc.save(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
    return out;
}

PlayerDataXml::ReadResult PlayerDataXml::Read(std::string_view xml) {
    ReadResult result;
    pugi::xml_document doc;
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
    EachFirstChild(root, [&](std::string_view name, pugi::xml_node n) {
        const std::string where(name);
        if (name == "CURRENT_DIFFICUFT") Get(r, where, n, d.CURRENT_DIFFICUFT);
        else if (name == "bFirstGame") Get(r, where, n, d.bFirstGame);
        else if (name == "iCurrentLevel") Get(r, where, n, d.iCurrentLevel);
        else if (name == "iGem") Get(r, where, n, d.iGem);
        else if (name == "iCurrentDay") Get(r, where, n, d.iCurrentDay);
        else if (name == "iCheckInDay") Get(r, where, n, d.iCheckInDay);
        else if (name == "iCheckInMonth") Get(r, where, n, d.iCheckInMonth);
        else if (name == "iCheckInYear") Get(r, where, n, d.iCheckInYear);
        else if (name == "LIST_STAR") {
            for (pugi::xml_node s = n.child("int"); s; s = s.next_sibling("int")) {
                int v = 0;
                Get(r, "LIST_STAR/int", s, v);
                d.LIST_STAR.push_back(v);
            }
        } else if (name == "LIST_WEAPON") {
            ReadList(n, "WeData", d.LIST_WEAPON, [&](pugi::xml_node item, WeData& w) {
                EachFirstChild(item, [&](std::string_view f, pugi::xml_node v) {
                    const std::string at = "WeData/" + std::string(f);
                    if (f == "eWeapon") Get(r, at, v, w.eWeapon);
                    else if (f == "eLevel") Get(r, at, v, w.eLevel);
                    else if (f == "bUnlocked") Get(r, at, v, w.bUnlocked);
                    else if (f == "bEquiped") Get(r, at, v, w.bEquiped);
                    else if (f == "iCurrentAmmo") Get(r, at, v, w.iCurrentAmmo);
                    else if (f == "iCurrentAmmoInMagazin") Get(r, at, v, w.iCurrentAmmoInMagazin);
                    else if (f == "bIsDefaultGun") Get(r, at, v, w.bIsDefaultGun);
                });
            });
        } else if (name == "LIST_DEFENSE") {
            ReadList(n, "DeData", d.LIST_DEFENSE, [&](pugi::xml_node item, DeData& e) {
                EachFirstChild(item, [&](std::string_view f, pugi::xml_node v) {
                    const std::string at = "DeData/" + std::string(f);
                    if (f == "eDefense") Get(r, at, v, e.eDefense);
                    else if (f == "eLevel") Get(r, at, v, e.eLevel);
                    else if (f == "bDefault") Get(r, at, v, e.bDefault);
                    else if (f == "bUnlocked") Get(r, at, v, e.bUnlocked);
                    else if (f == "bEquiped") Get(r, at, v, e.bEquiped);
                });
            });
        } else if (name == "LIST_UPGRADE") {
            ReadList(n, "Updata", d.LIST_UPGRADE, [&](pugi::xml_node item, Updata& u) {
                EachFirstChild(item, [&](std::string_view f, pugi::xml_node v) {
                    const std::string at = "Updata/" + std::string(f);
                    if (f == "eUpgrade") Get(r, at, v, u.eUpgrade);
                    else if (f == "bEquiped") Get(r, at, v, u.bEquiped);
                });
            });
        } else if (name == "LIST_SUPPORT") {
            ReadList(n, "SuData", d.LIST_SUPPORT, [&](pugi::xml_node item, SuData& s) {
                EachFirstChild(item, [&](std::string_view f, pugi::xml_node v) {
                    const std::string at = "SuData/" + std::string(f);
                    if (f == "_support") Get(r, at, v, s._support);
                    else if (f == "iCurrentValue") Get(r, at, v, s.iCurrentValue);
                });
            });
        }
    });
    if (!r.ok()) {
        result.error = r.error;
        return result;
    }
    result.data = std::move(d);
    return result;
}

}  // namespace lb
