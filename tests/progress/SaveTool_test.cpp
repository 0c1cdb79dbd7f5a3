// `save decode` and `save encode`, called as the command line calls them.
#include <sstream>

#include "OpensslCli.h"
#include "ProgressFixture.h"
#include "progress/SaveTool.h"

namespace lb::test {
namespace {

// Calls RunSaveTool inside the test process with an argument list and two string streams, so exit
// code, output and error text can all be checked. Run empties both streams first, so an assertion
// on out or err sees the latest call alone. The exit codes met here are 0 for success, 1 for wrong
// usage, 2 for input that cannot be read or used, 3 for a missing key and 4 for output that cannot
// be written.
class SaveTool : public ProgressTest {
protected:
    int Run(const std::vector<std::string>& args) {
        out.str("");
        err.str("");
        return RunSaveTool(args, out, err);
    }
    std::string Path(const char* name) const { return (root / name).string(); }
    std::ostringstream out, err;
};

TEST_F(SaveTool, EncodeThenDecodeGivesTheXmlBack) {
    fs::create_directories(root);
    const std::string xml = PlayerDataXml::Write(ThePlayerData());
    ASSERT_TRUE(Files::WriteAll(Path("in.xml"), xml));
    const std::string content = ShippedDataDir().string();
    // The leading word save is optional: this call has it, the decode below does not. The decode
    // also passes no --content-dir and relies on the key that this call left in
    // KEY_FOR_ENCRYPTION.
    ASSERT_EQ(Run({"save", "encode", Path("in.xml"), Path("PlayerData.xml"), "--content-dir", content}), 0) << err.str();
    EXPECT_EQ(TheEncryptionManager::KEY_FOR_ENCRYPTION, defs->GAME_CONFIG->KEY_FOR_ENCRYPTION);  // from game.json
    ASSERT_EQ(Run({"decode", Path("PlayerData.xml")}), 0) << err.str();
    EXPECT_EQ(out.str(), xml);
    EXPECT_TRUE(err.str().empty());
    // A second opinion from the openssl program, which must get the same XML out of the file with
    // the same key text. Skipped where the program is not installed.
    if (HaveOpensslCli()) {
        ASSERT_TRUE(OpensslEnc(true, defs->GAME_CONFIG->KEY_FOR_ENCRYPTION, Path("PlayerData.xml"), Path("o.xml")));
        EXPECT_EQ(FileText(Path("o.xml")), xml);
    }
}

TEST_F(SaveTool, DecodesTheGamesOwnFile) {
    StartGame();
    dm->thisPlayerData.iGem = 777;
    dm->SaveDataPlayer();
    ASSERT_EQ(Run({"decode", SavePath()}), 0) << err.str();
    EXPECT_EQ(out.str(), PlayerDataXml::Write(dm->thisPlayerData));
}

TEST_F(SaveTool, ClearErrorsForBadInput) {
    fs::create_directories(root);
    // The calls below pass no --content-dir, so the key is put in place by hand.
    TheEncryptionManager::KEY_FOR_ENCRYPTION = defs->GAME_CONFIG->KEY_FOR_ENCRYPTION;
    ASSERT_TRUE(Files::WriteAll(Path("garbage"), "@@@ not a save @@@"));
    ASSERT_TRUE(Files::WriteAll(Path("bad.xml"), "<ThePlayerData><iGem>lots</iGem></ThePlayerData>"));
    // Properly encoded but with a foreign root, so decode gets through Base64 and decryption and
    // stops at reading the record.
    ASSERT_TRUE(Files::WriteAll(Path("other.sav"), *SaveFile::EncodeXml("<Other/>")));

    EXPECT_EQ(Run({"decode", Path("missing")}), 2);
    EXPECT_NE(err.str().find("cannot read"), std::string::npos);
    EXPECT_EQ(Run({"decode", "/dev/zero"}), 2);  // endless input: one line, no abort
    EXPECT_EQ(err.str(), "save: cannot read /dev/zero: it is larger than 1 MiB\n");
    EXPECT_EQ(Run({"encode", "/dev/zero", Path("x.sav")}), 2);
    EXPECT_EQ(err.str(), "save: cannot read /dev/zero: it is larger than 1 MiB\n");
    EXPECT_EQ(Run({"decode", Path("garbage")}), 2);
    EXPECT_NE(err.str().find("not Base64"), std::string::npos);
    EXPECT_EQ(Run({"decode", Path("other.sav")}), 2);  // decrypts, shown, but not a record
    EXPECT_EQ(out.str(), "<Other/>");
    EXPECT_NE(err.str().find("would not load"), std::string::npos);
    EXPECT_EQ(Run({"encode", Path("bad.xml"), Path("x.sav")}), 2);
    EXPECT_NE(err.str().find("iGem"), std::string::npos);
    // The record is checked before the output is opened, so a refused encode leaves no file
    // behind. The earlier run on /dev/zero named the same target and is covered too.
    EXPECT_FALSE(Files::Exists(Path("x.sav")));
    EXPECT_EQ(Run({"encode", Path("nothing.xml"), Path("x.sav")}), 2);

    const std::string good = PlayerDataXml::Write(ThePlayerData());
    ASSERT_TRUE(Files::WriteAll(Path("good.xml"), good));
    // The input is good here, which leaves the missing directory as the cause.
    EXPECT_EQ(Run({"encode", Path("good.xml"), Path("no/such/dir/x.sav")}), 4);
}

TEST_F(SaveTool, UsageAndMissingKey) {
    EXPECT_EQ(Run({}), 1);
    EXPECT_NE(err.str().find("usage:"), std::string::npos);
    EXPECT_EQ(Run({"decode"}), 1);
    EXPECT_EQ(Run({"frobnicate", "x"}), 1);
    EXPECT_EQ(Run({"decode", "x", "--content-dir"}), 1);
    // An option without its value is a usage error, but a directory that holds no key gives 3. The
    // result is not 2 although no file x was prepared, so the key is looked up before the input is
    // read.
    EXPECT_EQ(Run({"decode", "x", "--content-dir", (root / "no-content").string()}), 3);
    EXPECT_NE(err.str().find("key text"), std::string::npos);
}

}  // namespace
}  // namespace lb::test
