/*
 * Runs the save command: RunSaveTool sorts the words, EnsureKey makes a key available, and then
 * Decode or Encode does the work. The key must be in place first because SaveFile takes it from
 * TheEncryptionManager's shared state. XML goes to out and messages go to err, so redirected
 * output holds nothing but the document.
 */
#include "progress/SaveTool.h"

#include "platform/Files.h"
#include "platform/Resources.h"
#include "progress/ContentLoader.h"
#include "progress/PlayerDataXml.h"
#include "progress/SaveFile.h"
#include "progress/TheEncryptionManager.h"

namespace lb {

namespace {

constexpr int kUsage = 1;
constexpr int kUnreadable = 2;
constexpr int kNoKey = 3;
constexpr int kCannotWrite = 4;

constexpr const char* kUsageText =
    "usage: last-barricade save decode FILE\n"
    "       last-barricade save encode XMLFILE OUTFILE\n"
    "options: --content-dir DIR   folder holding game.json with the key text\n";

// The key text from the game configuration, unless start-up already set one.
bool EnsureKey(const std::string& contentDir, std::ostream& err) {
    // A key that is already usable wins, and the content folder is then not read at all.
    if (TheEncryptionManager::HasUsableKey()) return true;
    const std::filesystem::path dir = contentDir.empty() ? Resources::AssetPath("data") : std::filesystem::path(contentDir);
    const ContentLoader::Result content = ContentLoader::Load(dir);
    if (!content.ok()) {
        err << "save: cannot read the key text: " << content.error << "\n";
        return false;
    }
    TheEncryptionManager::KEY_FOR_ENCRYPTION = content.definitions->GAME_CONFIG->KEY_FOR_ENCRYPTION;
    // Content can load without error and still carry a key text that is too short, so the test is
    // repeated.
    if (!TheEncryptionManager::HasUsableKey()) {
        err << "save: the key text in " << (dir / ContentLoader::kGameFile).string() << " is shorter than 16 bytes\n";
        return false;
    }
    return true;
}

int Decode(const std::string& file, std::ostream& out, std::ostream& err) {
    const Files::ReadResult text = Files::Read(file, SaveFile::kMaxFileBytes);
    if (!text.ok()) {
        err << "save: cannot read " << file << ": it " << text.problem << "\n";
        return kUnreadable;
    }
    const SaveFile::Decoded xml = SaveFile::DecodeXml(text.bytes);
    if (!xml.xml) {
        err << "save: " << file << ": " << xml.error << "\n";
        return kUnreadable;
    }
    // Written before the record check, so a caller can receive the full XML and still get
    // kUnreadable; the exit code has to be looked at as well.
    out << *xml.xml;
    // The text is shown either way; say so when the game would not load it.
    if (const auto record = PlayerDataXml::Read(*xml.xml); !record.data) {
        err << "save: " << file << ": decrypted, but the game would not load it: " << record.error << "\n";
        return kUnreadable;
    }
    return 0;
}

int Encode(const std::string& xmlFile, const std::string& outFile, std::ostream& err) {
    const Files::ReadResult xml = Files::Read(xmlFile, SaveFile::kMaxFileBytes);
    if (!xml.ok()) {
        err << "save: cannot read " << xmlFile << ": it " << xml.problem << "\n";
        return kUnreadable;
    }
    // Refuse what the game would set aside as unreadable.
    if (const auto record = PlayerDataXml::Read(xml.bytes); !record.data) {
        err << "save: " << xmlFile << ": not a player record: " << record.error << "\n";
        return kUnreadable;
    }
    // Encodes the file's own bytes, not the record parsed above, so layout and unknown elements
    // carry over unchanged.
    const auto text = SaveFile::EncodeXml(xml.bytes);
    // When encoding gives nothing, the || stops before WriteAll and the output file is not
    // touched.
    if (!text || !Files::WriteAll(outFile, *text)) {
        err << "save: cannot write " << outFile << "\n";
        return kCannotWrite;
    }
    return 0;
}

}  // namespace

int RunSaveTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> words;
    std::string contentDir;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--content-dir") {
            if (i + 1 >= args.size()) {
                err << "save: --content-dir needs a folder\n" << kUsageText;
                return kUsage;
            }
            // Steps past the folder so it is not taken for a command word. If the option is
            // repeated, the last folder counts.
            contentDir = args[++i];
        } else if (!(words.empty() && args[i] == "save")) {
            // For save --content-dir d decode f, words ends up as decode and f. A save that
            // follows another word is kept, so a file may have that name.
            words.push_back(args[i]);
        }
    }
    // The exact counts turn extra words and unknown options, which also land in words, into a
    // usage error.
    const bool decode = words.size() == 2 && words[0] == "decode";
    const bool encode = words.size() == 3 && words[0] == "encode";
    if (!decode && !encode) {
        err << kUsageText;
        return kUsage;
    }
    // Comes after the usage check, so a mistyped command is answered without loading any content.
    if (!EnsureKey(contentDir, err)) return kNoKey;
    return decode ? Decode(words[1], out, err) : Encode(words[1], words[2], err);
}

}  // namespace lb
