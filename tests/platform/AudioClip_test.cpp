/*
 * Checks how sound paths become clips and how file headers give a length, using small files
 * written into a fresh folder for each test. The loader tests go through Resources, with the asset
 * root pointed at that folder, while the header test reads the files directly. The asset root and
 * the loaded clips are shared state, so the fixture saves and restores the one and clears the
 * other.
 */
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "AudioTestFiles.h"
#include "EngineFixture.h"
#include "platform/AudioClip.h"
#include "platform/AudioFileInfo.h"
#include "platform/Resources.h"

namespace lb::test {
namespace {

namespace fs = std::filesystem;

class AudioClipTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        oldRoot = Resources::assetRoot();
        root = FreshTestDir("lb_audioclip_");
        Resources::SetAssetRoot(root);
        // Clips kept from an earlier test could otherwise answer for this test's files.
        Resources::Clear<AudioClip>();
        AudioClip::InstallLoader();
    }
    void TearDown() override {
        Resources::Clear<AudioClip>();
        Resources::SetAssetRoot(oldRoot);
        fs::remove_all(root);
        EngineTest::TearDown();
    }
    fs::path root, oldRoot;
};

TEST_F(AudioClipTest, SoundsAndMusicLoadFromTheirFoldersOnce) {
    WriteWav(root / "sounds" / "ui_click_next.wav", 0.25f);
    WriteWav(root / "music" / "music_title.wav", 1.5f);
    WriteWav(root / "sounds" / "music_battle_1.wav", 0.5f);  // a track kept with the sounds

    AudioClip* click = Resources::Load<AudioClip>("Sounds/ui_click_next");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->name(), "ui_click_next");
    EXPECT_EQ(click->kind(), AudioClip::Kind::Effect);
    EXPECT_NEAR(click->duration(), 0.25f, 1e-3f);
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/ui_click_next"), click);

    AudioClip* title = Resources::Load<AudioClip>("Music/music_title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->kind(), AudioClip::Kind::Music);
    EXPECT_NEAR(title->duration(), 1.5f, 1e-3f);
    // The file lies among the sounds, yet asking for it under Music finds it there and gives a
    // music clip.
    AudioClip* battle = Resources::Load<AudioClip>("Music/music_battle_1");
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->kind(), AudioClip::Kind::Music);
}

TEST_F(AudioClipTest, MissingOrUnusablePathsAnswerNothing) {
    WriteWav(root / "sounds" / "ok.wav", 0.1f);
    // This file does exist, so the path with the two dots has to fail because it leaves the
    // folder, not because nothing is there.
    WriteWav(root / "secret.wav", 0.1f);
    std::ofstream(root / "sounds" / "text.ogg") << "not a sound at all";
    const char* paths[] = {"Sounds/missing", "Music/missing", "Sounds/", "Sounds/../secret",
                           "Sounds/sub/ok", "Other/ok", "ok", "Sounds/text"};
    for (const char* path : paths) EXPECT_EQ(Resources::Load<AudioClip>(path), nullptr) << path;
    // A file added later is still found: misses are not remembered.
    WriteWav(root / "sounds" / "missing.wav", 0.1f);
    EXPECT_NE(Resources::Load<AudioClip>("Sounds/missing"), nullptr);
}

// Two hand-made Ogg pages: the identification header and a last page carrying the sample count.
void WriteOggVorbis(const fs::path& file, int rate, int64_t samples) {
    std::string page(27, '\0');
    std::memcpy(page.data(), "OggS", 4);
    page[26] = 1;  // one segment
    std::string id(30, '\0');
    id[0] = 1;
    std::memcpy(id.data() + 1, "vorbis", 6);
    id[11] = 2;  // channels
    for (int i = 0; i < 4; ++i) id[12 + i] = static_cast<char>((rate >> (8 * i)) & 0xff);
    // The byte after the 27-byte header is the segment length, 30 here. The two later pages have a
    // length of 0, so they carry only their sample count.
    std::string first = page + static_cast<char>(id.size()) + id;
    std::string last = page + '\0';
    // The count fills bytes 6 to 13, lowest byte first.
    for (int i = 0; i < 8; ++i) last[6 + i] = static_cast<char>((samples >> (8 * i)) & 0xff);
    std::string middle = page + '\0';
    for (int i = 0; i < 8; ++i) middle[6 + i] = static_cast<char>(0xff);  // no packet ends here
    // The page with the real count is not the last in the file. A reader has to get past the
    // filler and pass over the final page, whose count is all ones, or -1.
    std::ofstream(file, std::ios::binary) << first << std::string(5000, 'x') << last << middle;
}

TEST_F(AudioClipTest, HeaderLengthOfWavAndOggVorbis) {
    WriteWav(root / "a.wav", 0.75f, 44100);
    // 132300 samples at 44100 per second make 3 s.
    WriteOggVorbis(root / "b.ogg", 44100, 44100 * 3);
    std::ofstream(root / "c.ogg", std::ios::binary) << "OggS" << std::string(40, '\0');

    const AudioFileInfo wav = AudioFileInfo::Read(root / "a.wav");
    EXPECT_TRUE(wav.valid);
    EXPECT_EQ(wav.sampleRate, 44100);
    EXPECT_NEAR(wav.duration, 0.75f, 1e-3f);
    const AudioFileInfo ogg = AudioFileInfo::Read(root / "b.ogg");
    EXPECT_TRUE(ogg.valid);
    EXPECT_EQ(ogg.channels, 2);
    EXPECT_NEAR(ogg.duration, 3.f, 1e-3f);
    EXPECT_FALSE(AudioFileInfo::Read(root / "c.ogg").valid);  // Ogg, but not Vorbis
    EXPECT_FALSE(AudioFileInfo::Read(root / "none.wav").valid);
}

}  // namespace
}  // namespace lb::test
