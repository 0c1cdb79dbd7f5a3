// The game runs in-process here, and it looks for its assets beside the executable or in
// LB_ASSET_DIR. A test binary is not beside them, so LB_ASSET_DIR points at this build's baked
// assets unless whoever runs the tests chose others.
#include <cstdlib>

#include "support/TestAssets.h"

namespace {

const bool kAssetDirSet = [] { return setenv("LB_ASSET_DIR", lb::test::BakedAssetDir().c_str(), 0) == 0; }();

}  // namespace
