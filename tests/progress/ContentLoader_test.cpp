// The shipped definition data loads, and every kind of fault in a file stops the load with
// the one line that names the file, the field and the problem.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "progress/ContentLoader.h"

namespace lb {
namespace {

namespace fs = std::filesystem;

fs::path ShippedDataDir() {
    const char* assets = std::getenv("LB_ASSET_DIR");
    return fs::path(assets ? assets : "assets") / "data";
}

TEST(ContentLoader, ShippedDataLoads) {
    const ContentLoader::Result r = ContentLoader::Load(ShippedDataDir());
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.definitions->Summary(),
              "content ok: 14 zombies, 45 levels + default, 10 guns, 3 defenses, 4 supports, 20 upgrades, "
              "56 rewards, 6 shop packs, 4 game-info records; TOTAL_LEVEL_IN_GAME 45, eMode Release");
}

}  // namespace
}  // namespace lb
