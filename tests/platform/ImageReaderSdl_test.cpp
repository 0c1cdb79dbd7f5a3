// Reading atlas pages ahead on the SDL backend's threads, and the SDL device making textures of
// them and counting their memory.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "AudioTestFiles.h"
#include "platform/Log.h"
#include "platform/Png.h"
#include "platform/sdl/SdlImageReader.h"
#include "platform/sdl/SdlRenderDevice.h"
#include "support/OffscreenSdl.h"

namespace lb::test {
namespace {

class ImageReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = FreshTestDir("lb_image_reader_");
        Log::EnableMemorySink(true);
        Log::ClearMemory();
    }
    void TearDown() override {
        Log::EnableMemorySink(false);
        std::filesystem::remove_all(dir_);
    }
    // A w x h picture of one colour.
    std::string Picture(const std::string& name, int w, int h) {
        std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4, 200);
        const std::string file = (dir_ / name).string();
        std::ofstream(file, std::ios::binary) << Png::Encode(rgba.data(), w, h);
        return file;
    }
    static int Width(SDL_Surface* s) {
        const int w = s ? s->w : -1;
        if (s) SDL_FreeSurface(s);
        return w;
    }
    std::filesystem::path dir_;
};

TEST_F(ImageReaderTest, PicturesAskedForAreReadAheadAndTakenOnce) {
    SdlImageReader reader(2);
    std::vector<std::string> files;
    for (int i = 0; i < 6; ++i) {
        std::string name = std::to_string(i);  // (gcc 12 warns falsely on "p" + to_string)
        files.push_back(Picture(name.append(".png"), 10 + i, 8));
    }
    for (const std::string& f : files) reader.Prefetch(f);
    // The first ones are read ahead; a few at a time, so the rest wait their turn.
    for (int i = 0; i < 200 && !reader.Ready(files[0]); ++i) SDL_Delay(5);
    EXPECT_TRUE(reader.Ready(files[0]));
    SDL_Delay(50);
    EXPECT_FALSE(reader.Ready(files[5]));
    // Taken in turn: read by a thread, or here when still waiting.
    for (size_t i = 0; i < files.size(); ++i) EXPECT_EQ(Width(reader.Take(files[i])), 10 + static_cast<int>(i));
    // Taken is gone from the reader: a second take reads the file again.
    EXPECT_EQ(Width(reader.Take(files[0])), 10);
}

TEST_F(ImageReaderTest, AForgottenReadingIsDroppedAndAMissingFileAnswersNothing) {
    SdlImageReader reader(1);
    const std::string big = Picture("big.png", 1024, 1024), small = Picture("small.png", 4, 4);
    reader.Prefetch(big);
    reader.Prefetch(small);
    reader.Forget(small);  // still queued or being read: either way dropped
    reader.Forget(big);
    EXPECT_TRUE(reader.Ready(small));  // nothing left to wait for
    EXPECT_EQ(Width(reader.Take(small)), 4);  // a take still reads it, at once

    const std::string missing = (dir_ / "nowhere.png").string();
    reader.Prefetch(missing);
    EXPECT_EQ(reader.Take(missing), nullptr);
    EXPECT_TRUE(Log::Contains("cannot read picture " + missing));
}

TEST_F(ImageReaderTest, TheDeviceMakesTexturesOfWhatWasReadAndCountsTheirMemory) {
    SdlImageReader reader(2);
    ImageReader::Install(&reader);
    SdlBackend::Options o;
    o.width = 32;
    o.height = 32;
    std::string error;
    std::unique_ptr<SdlBackend> backend = OpenOffscreenSdl(o, error);
    ASSERT_NE(backend, nullptr) << error;
    RenderDevice* dev = backend->renderDevice();
    const size_t before = dev->textureBytes();
    const std::string page = Picture("page.png", 300, 200), other = Picture("other.png", 50, 40);
    reader.Prefetch(page);
    const TextureId a = dev->LoadTexture(page);   // asked for earlier: taken from the reader
    const TextureId b = dev->LoadTexture(other);  // never asked for: read on the spot
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_EQ(dev->textureSize(a).w, 300);
    EXPECT_EQ(dev->textureBytes() - before, (300u * 200 + 50u * 40) * 4);
    EXPECT_EQ(dev->largestTexture().w, 300);
    dev->DestroyTexture(a);
    EXPECT_EQ(dev->textureBytes() - before, 50u * 40 * 4);
    EXPECT_EQ(dev->LoadTexture((dir_ / "nowhere.png").string()), 0u);
    backend.reset();
    ImageReader::Install(nullptr);
}

}  // namespace
}  // namespace lb::test
