#pragma once
// Where tests and benchmarks find the baked assets: LB_ASSET_DIR when it is set, else the folder
// this build bakes them into (written into the binaries by the build), so a binary run by hand
// works from any folder.
#include <cstdlib>
#include <filesystem>

namespace lb::test {

inline std::filesystem::path BakedAssetDir() {
    if (const char* dir = std::getenv("LB_ASSET_DIR"); dir && *dir) return dir;
#ifdef LB_BUILT_ASSET_DIR
    return LB_BUILT_ASSET_DIR;
#else
    return "assets";
#endif
}

}  // namespace lb::test
