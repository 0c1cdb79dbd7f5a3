#include "platform/Settings.h"

#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/Log.h"

namespace lb {

void Settings::Open(const std::string& file) {
    file_ = file;
    values_.clear();
    auto text = Files::ReadAll(file);
    if (!text) return;
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        Log::Debug("settings file unreadable, starting empty: " + file);
        return;
    }
    for (auto& [k, v] : doc.items()) {
        if (v.is_number_integer())
            values_[k] = v.get<int>();
        else if (v.is_string())
            values_[k] = v.get<std::string>();
    }
}

bool Settings::HasKey(const std::string& key) { return values_.count(key) > 0; }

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

bool Settings::Flush() {
    if (file_.empty()) return false;
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [k, v] : values_) {
        if (std::holds_alternative<int>(v))
            doc[k] = std::get<int>(v);
        else
            doc[k] = std::get<std::string>(v);
    }
    return Files::WriteAll(file_, doc.dump(2) + "\n");
}

}  // namespace lb
