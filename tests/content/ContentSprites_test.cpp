// Every sprite the definition data names must exist in a baked atlas: a typo would show nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "support/TestAssets.h"

namespace {

namespace fs = std::filesystem;

fs::path AssetDir() { return lb::test::BakedAssetDir(); }

// Walks the whole tree and gathers string values at any depth. Iterating a JSON object yields its
// values, so keys are not collected, and the set drops repeats.
void CollectStrings(const nlohmann::json& j, std::set<std::string>& out) {
    if (j.is_string()) {
        out.insert(j.get<std::string>());
    } else if (j.is_array() || j.is_object()) {
        for (auto& v : j) CollectStrings(v, out);
    }
}

// The first pass builds the set of "atlas/name" keys from the atlas files; the second looks up the
// data's strings in it.
TEST(ContentSprites, EveryAtlasSpriteNamedByTheDataExists) {
    std::set<std::string> atlases, sprites;
    for (auto& e : fs::directory_iterator(AssetDir() / "atlases")) {
        if (e.path().extension() != ".json") continue;
        const std::string atlas = e.path().stem().string();
        atlases.insert(atlas);
        std::ifstream in(e.path());
        const auto doc = nlohmann::json::parse(in);
        for (auto& [name, _] : doc.at("sprites").items()) sprites.insert(atlas + "/" + name);
    }
    ASSERT_FALSE(atlases.empty());

    int checked = 0;
    for (auto& e : fs::recursive_directory_iterator(AssetDir() / "data")) {
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path());
        std::set<std::string> strings;
        CollectStrings(nlohmann::json::parse(in), strings);
        for (const std::string& s : strings) {
            const auto slash = s.find('/');
            // Data strings are not all sprites. One counts as a sprite only when the part before
            // its first slash is the name of a known atlas.
            if (slash == std::string::npos || !atlases.count(s.substr(0, slash))) continue;
            ++checked;
            EXPECT_TRUE(sprites.count(s)) << e.path().filename().string() << " names missing sprite " << s;
        }
    }
    // Without a lower bound the test would also pass if no string were recognised as a sprite.
    EXPECT_GT(checked, 50);
}

}  // namespace
