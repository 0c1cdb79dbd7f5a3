/*
 * Keeps whole numbers and texts by key in memory, with one JSON file behind them. Open replaces
 * the values with what SettingsReader could collect, which may be part of a damaged file. Getters
 * and setters touch only memory, so changes reach the file when Flush is called. The reader
 * follows nesting with depth_: 0 is outside the top-level object, 1 directly in it, and deeper
 * levels are passed over.
 */
#include "platform/Settings.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/Files.h"

namespace lb {

namespace {

using json = nlohmann::json;

// Reads a settings document value by value, so that everything before a fault is kept: the
// top-level object's integer and text values; anything else is noted as damage and skipped.
class SettingsReader : public nlohmann::json_sax<json> {
public:
    std::map<std::string, std::variant<int, std::string>> values;
    std::string problem;  // the first damage seen

    bool null() override { return Skip("null"); }
    bool boolean(bool) override { return Skip("true or false"); }
    // The parser reports negative numbers here and the others through number_unsigned, so both
    // check the range of int before narrowing.
    bool number_integer(number_integer_t v) override {
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return Skip("too large a number");
        return Keep(static_cast<int>(v));
    }
    bool number_unsigned(number_unsigned_t v) override {
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return Skip("too large a number");
        return Keep(static_cast<int>(v));
    }
    bool number_float(number_float_t, const string_t&) override { return Skip("a number with a fraction"); }
    bool string(string_t& s) override { return Keep(s); }
    bool binary(binary_t&) override { return Skip("binary data"); }
    bool start_object(std::size_t) override {
        if (depth_ == 0) {
            depth_ = 1;
            began_ = true;
            return true;
        }
        // Only a container directly in the top-level object is noted. For {"a": {"b": 1}, "c": 2}
        // the problem names "a", b is dropped and c is kept as 2.
        if (depth_ == 1) Note("\"" + key_ + "\" holds an object");
        ++depth_;
        return true;
    }
    bool key(string_t& k) override {
        // Keys of nested objects are ignored, so key_ still names the top-level entry.
        if (depth_ == 1) key_ = k;
        return true;
    }
    bool end_object() override {
        --depth_;
        return true;
    }
    bool start_array(std::size_t) override {
        if (depth_ == 0) {
            Note("is not an object");
            // Returning false stops the parse; a top-level list has nothing to keep.
            return false;
        }
        if (depth_ == 1) Note("\"" + key_ + "\" holds a list");
        ++depth_;
        return true;
    }
    bool end_array() override {
        --depth_;
        return true;
    }
    // Values stored before the fault remain in `values`. began_ tells a broken settings object
    // from text that never opened one.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        Note(began_ ? "is not valid JSON past byte " + std::to_string(position) : "is not JSON");
        return false;
    }

private:
    template <class V>
    bool Keep(V v) {
        // A repeated key keeps its last value. Deeper values are dropped without a note, because
        // their container was noted already.
        if (depth_ == 1) values[key_] = std::move(v);
        else if (depth_ == 0) Note("is not an object");
        return depth_ != 0;
    }
    bool Skip(const std::string& what) {
        if (depth_ == 0) {
            Note("is not an object");
            return false;
        }
        if (depth_ == 1) Note("\"" + key_ + "\" holds " + what + ", not a whole number or a text");
        return true;
    }
    void Note(const std::string& p) {
        // Later problems are ignored, so the message names the first one.
        if (problem.empty()) problem = p;
    }
    int depth_ = 0;
    bool began_ = false;  // the top-level object has opened
    std::string key_;
};

}  // namespace

// Both "missing" and "damaged" leave the settings usable: the first with no values, the second
// with whatever was read before or around the damage.
Settings::OpenState Settings::Open(const std::string& file) {
    file_ = file;
    values_.clear();
    problem_.clear();
    // Deletes files, so it is left out in read-only mode.
    if (!readOnly_) Files::RemoveTemporaries(file);
    Files::ReadResult r = Files::Read(file, kMaxFileBytes);
    if (r.status == Files::ReadResult::Status::missing) return state_ = OpenState::missing;
    if (!r.ok()) {
        problem_ = r.problem;
        return state_ = OpenState::damaged;
    }
    // Caught before parsing, to be reported as empty rather than as not JSON.
    if (r.bytes.empty()) {
        problem_ = "is empty";
        return state_ = OpenState::damaged;
    }
    SettingsReader reader;
    json::sax_parse(r.bytes, &reader);
    for (auto& [k, v] : reader.values) values_[k] = std::move(v);
    problem_ = std::move(reader.problem);
    return state_ = problem_.empty() ? OpenState::read : OpenState::damaged;
}

bool Settings::HasKey(const std::string& key) { return values_.count(key) > 0; }

bool Settings::HasInt(const std::string& key) {
    auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<int>(it->second);
}

// Types are not converted: a key holding the text "5" gives the fallback here, and GetString does
// the same for a number.
int Settings::GetInt(const std::string& key, int fallback) {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<int>(it->second)) return fallback;
    return std::get<int>(it->second);
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return fallback;
    return std::get<std::string>(it->second);
}

void Settings::SetInt(const std::string& key, int value) { values_[key] = value; }
void Settings::SetString(const std::string& key, const std::string& value) { values_[key] = value; }
void Settings::DeleteKey(const std::string& key) { values_.erase(key); }
void Settings::DeleteAll() { values_.clear(); }

// Read-only mode reports success without writing, whereas having no file name is a failure.
bool Settings::Flush() {
    if (readOnly_) return true;
    if (file_.empty()) return false;
    // Built from values_ alone, so entries that Open skipped are no longer in the file after a
    // successful write.
    json doc = json::object();
    for (auto& [k, v] : values_) {
        if (std::holds_alternative<int>(v))
            doc[k] = std::get<int>(v);
        else
            doc[k] = std::get<std::string>(v);
    }
    return Files::WriteAll(file_, doc.dump(2) + "\n");
}

}  // namespace lb
