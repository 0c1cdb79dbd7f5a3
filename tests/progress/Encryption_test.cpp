// The save file's cipher and Base64 text, checked against known answers and against the
// openssl command line as an independent implementation.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "OpensslCli.h"
#include "platform/Files.h"
#include "progress/Base64.h"
#include "progress/PlayerDataXml.h"
#include "progress/SaveFile.h"
#include "progress/TheEncryptionManager.h"

namespace lb {
namespace {

namespace fs = std::filesystem;

// Covers the path from a player record to XML, through the cipher to Base64 text, and back again.
// SaveFile joins these steps, while the smaller tests take Base64 and TheEncryptionManager alone,
// so a failure points to the layer at fault. The cipher reads its key from a static member, so the
// fixture must set it before anything is encrypted and put it back afterwards. The last two tests
// exchange files with the openssl program in both directions, since a round trip through our own
// code would not notice a mistake made on both sides.
constexpr const char* kKeyText = "brizentolmaks56788765";  // the shipped game configuration's

// Holds the two things these tests share with the outside: the static key, which is saved and
// restored around each test, and a scratch folder. Process id and test name go into the folder
// name, so tests running in parallel do not touch each other's files.
class EncryptionTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = TheEncryptionManager::KEY_FOR_ENCRYPTION;
        TheEncryptionManager::KEY_FOR_ENCRYPTION = kKeyText;
        dir = fs::temp_directory_path() / ("lb_enc_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        TheEncryptionManager::KEY_FOR_ENCRYPTION = saved_;
        fs::remove_all(dir);
    }
    std::string File(const char* name) const { return (dir / name).string(); }
    fs::path dir;

private:
    std::string saved_;
};

TEST(Base64, KnownAnswers) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, text] : cases) {
        EXPECT_EQ(Base64::Encode(plain), text);
        EXPECT_EQ(Base64::Decode(text), std::string(plain));
    }
    // The length is passed explicitly because the third byte is zero, and construction from a
    // plain C string would stop there.
    const std::string bytes("\xff\xfe\x00\x3e\x3f", 5);
    EXPECT_EQ(Base64::Encode(bytes), "//4APj8=");  // both symbols of the standard alphabet
    EXPECT_EQ(Base64::Decode("//4APj8="), bytes);
}

// Covers wrong lengths, misplaced padding, text after the padding and symbols outside the
// alphabet, including the URL variant's "-" and "_". "Zh==" and "Zm9=" look well formed but leave
// nonzero bits that belong to no byte: h is 100001 and only its top two bits are used. Accepting
// them would let several texts decode to the same bytes.
TEST(Base64, RejectsMalformedText) {
    for (const char* bad : {"Zg=", "Zg===", "Z===", "Zm9", "Zm9v!", "Zm9v-_", "Zg==Zg==", "=Zg=", "Zh==", "Zm9=",
                            "Zg=a"})
        EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
    EXPECT_EQ(Base64::Decode("Zm9v\r\nYmFy\n"), std::string("foobar"));  // line breaks are skipped
}

// The lengths sit on both sides of the block borders. For n = 15 the cipher gives 16 bytes and
// 4*(18/3) = 24 characters; for n = 16 it gives 32 bytes and 4*(34/3) = 44, with integer division
// rounding 34/3 down to 11. The padding must always be present, otherwise decryption could not
// tell padding from data.
TEST_F(EncryptionTest, PaddingAlwaysAddsUpToTheNextBlock) {
    for (const size_t n : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 1000u}) {
        const std::string plain(n, 'x');
        const auto text = TheEncryptionManager::EncryptData(plain);
        ASSERT_TRUE(text);
        const size_t cipherBytes = (n / 16 + 1) * 16;  // a full block when n is a multiple of 16
        EXPECT_EQ(Base64::Decode(*text)->size(), cipherBytes) << n;
        EXPECT_EQ(text->size(), 4 * ((cipherBytes + 2) / 3)) << n;
        EXPECT_EQ(text->find('\n'), std::string::npos);
        EXPECT_EQ(TheEncryptionManager::DecryptData(*text), plain) << n;
    }
}

TEST_F(EncryptionTest, RecordWhoseXmlFillsWholeBlocksGainsAFullPaddingBlock) {
    ThePlayerData d;
    std::string xml;
    for (int gem = 0;; ++gem) {  // a few tries find a text length that is a multiple of 16
        d.iGem = gem * 7;
        xml = PlayerDataXml::Write(d);
        if (xml.size() % 16 == 0) break;
    }
    const auto text = SaveFile::Encode(d);
    ASSERT_TRUE(text);
    EXPECT_EQ(Base64::Decode(*text)->size(), xml.size() + 16);
    EXPECT_EQ(SaveFile::DecodeXml(*text).xml, xml);
}

// Equal input under an equal key has to give equal text, which is what makes this comparison
// possible. The second key differs from the first only after byte 16 and changes nothing; the
// third differs in the case of its first letter and changes the result.
TEST_F(EncryptionTest, OnlyTheFirstSixteenBytesOfTheKeyTextCount) {
    const auto a = TheEncryptionManager::EncryptData("same plain text");
    TheEncryptionManager::KEY_FOR_ENCRYPTION = std::string(kKeyText).substr(0, 16) + "different tail";
    EXPECT_EQ(TheEncryptionManager::EncryptData("same plain text"), a);
    TheEncryptionManager::KEY_FOR_ENCRYPTION = "Brizentolmaks56788765";
    EXPECT_NE(TheEncryptionManager::EncryptData("same plain text"), a);
}

TEST_F(EncryptionTest, FailuresNameTheirStep) {
    // Encoded while the fixture's key is still in place. The same text is decoded again under
    // other keys below, so those failures come from the key alone.
    const std::string good = *SaveFile::Encode(ThePlayerData());
    EXPECT_TRUE(SaveFile::Decode(good).ok());
    EXPECT_EQ(SaveFile::Decode("not base64!").error, "not Base64 text");
    EXPECT_NE(SaveFile::Decode(Base64::Encode("fifteen bytes..")).error.find("multiple of 16"), std::string::npos);
    EXPECT_NE(SaveFile::Decode(Base64::Encode("")).error.find("multiple of 16"), std::string::npos);
    // A plain XML file (what an interrupted write of the old two-step save left) is not Base64.
    EXPECT_FALSE(SaveFile::Decode(PlayerDataXml::Write(ThePlayerData())).ok());
    // Valid ciphertext of something that is not a record.
    const auto notRecord = SaveFile::Decode(*TheEncryptionManager::EncryptData("<a/>"));
    // Decryption succeeded here, so the XML text is handed back together with the error. A caller
    // must check ok() and not take the presence of xml as success.
    EXPECT_TRUE(notRecord.xml);
    EXPECT_NE(notRecord.error.find("XML"), std::string::npos);

    // This key is 17 bytes long, enough to be used, so the failure shows up in decryption. The
    // next key has only 5 bytes and is refused before any cipher work, on encoding as well as
    // decoding.
    TheEncryptionManager::KEY_FOR_ENCRYPTION = "another key text!";
    EXPECT_NE(SaveFile::Decode(good).error.find("does not decrypt"), std::string::npos);
    TheEncryptionManager::KEY_FOR_ENCRYPTION = "short";
    EXPECT_FALSE(TheEncryptionManager::HasUsableKey());
    EXPECT_FALSE(TheEncryptionManager::EncryptData("x"));
    EXPECT_FALSE(SaveFile::Encode(ThePlayerData()));
    EXPECT_NE(SaveFile::Decode(good).error.find("key"), std::string::npos);
}

TEST_F(EncryptionTest, OpensslDecryptsOurFileToTheRecordXml) {
    if (!test::HaveOpensslCli()) GTEST_SKIP() << "openssl command line not installed";
    ThePlayerData d;
    d.LIST_STAR = {3, 2, 1};
    d.LIST_WEAPON.push_back({WEAPON::m134, ITEM_LEVEL::level_5, true, true, 700, 0, false});
    ASSERT_TRUE(Files::WriteAll(File("PlayerData.xml"), *SaveFile::Encode(d)));
    ASSERT_TRUE(test::OpensslEnc(true, kKeyText, File("PlayerData.xml"), File("plain.xml")));
    // Comparing the whole text shows that the file holds nothing but the encrypted XML: a header
    // or a different padding would make openssl fail or give other bytes.
    EXPECT_EQ(Files::ReadAll(File("plain.xml")), PlayerDataXml::Write(d));
}

// The hand-written XML has its own indentation and names just two members, so this also shows that
// the reader accepts a record with the other elements absent.
TEST_F(EncryptionTest, FileMadeByOpensslLoads) {
    if (!test::HaveOpensslCli()) GTEST_SKIP() << "openssl command line not installed";
    ASSERT_TRUE(Files::WriteAll(File("hand.xml"),
                                "<?xml version=\"1.0\"?>\n<ThePlayerData>\n <iGem>4321</iGem>\n"
                                " <LIST_STAR><int>2</int></LIST_STAR>\n</ThePlayerData>\n"));
    ASSERT_TRUE(test::OpensslEnc(false, kKeyText, File("hand.xml"), File("PlayerData.xml")));
    const auto decoded = SaveFile::Decode(*Files::ReadAll(File("PlayerData.xml")));
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    EXPECT_EQ(decoded.data->iGem, 4321);
    EXPECT_EQ(decoded.data->LIST_STAR, std::vector<int>{2});
}

}  // namespace
}  // namespace lb
