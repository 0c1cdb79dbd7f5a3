// Replays the fuzz seed corpus through the fuzz target's code, so `make test` covers it.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "fuzz/SaveFuzzBody.h"
#include "platform/Files.h"

namespace lb {
namespace {

namespace fs = std::filesystem;

TEST(SaveFuzzReplay, EveryCorpusFilePasses) {
    const fs::path corpus = fs::path(__FILE__).parent_path().parent_path() / "fuzz" / "corpus";
    ASSERT_TRUE(fs::is_directory(corpus)) << corpus;
    const std::string keep = TheEncryptionManager::KEY_FOR_ENCRYPTION;
    int files = 0, saves = 0;
    for (const auto& entry : fs::directory_iterator(corpus)) {
        if (!entry.is_regular_file()) continue;
        const std::string bytes = Files::ReadAll(entry.path().string()).value();
        EXPECT_TRUE(fuzz::SaveFuzzOne(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()))
            << entry.path().filename();
        saves += SaveFile::Decode(bytes).ok();
        ++files;
    }
    TheEncryptionManager::KEY_FOR_ENCRYPTION = keep;
    EXPECT_GE(files, 10);
    EXPECT_GE(saves, 2);  // the seeds include real save files that load
}

}  // namespace
}  // namespace lb
