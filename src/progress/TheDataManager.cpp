#include "progress/TheDataManager.h"

#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "platform/SingleInstance.h"
#include "progress/GameConfig.h"
#include "progress/PlayerDataXml.h"
#include "progress/SaveFile.h"
#include "progress/TheEncryptionManager.h"
#include "progress/TheUpgradeManager.h"
#include "progress/TheWeaponManager.h"

namespace lb {

namespace {

template <class T, class Key, class Field>
T* FindFirst(const std::vector<std::shared_ptr<T>>& list, Key key, Field field) {
    for (const auto& d : list)
        if (d && (*d).*field == key) return d.get();
    return nullptr;
}

}  // namespace

void TheDataManager::Awake() {
    if (!KeepFirstInstanceForRun(Instance, this)) return;
    kept_ = true;
    _mainGameInfo = GetInfoGame(PLATFROM::android);
    if (const GameConfig* config = Resources::Load<GameConfig>(kGameConfigPath);
        config && !config->KEY_FOR_ENCRYPTION.empty())
        TheEncryptionManager::KEY_FOR_ENCRYPTION = config->KEY_FOR_ENCRYPTION;
}

void TheDataManager::Start() {
    if (kept_) Init();
}

void TheDataManager::OnDestroy() {
    if (!kept_) return;
    // Closing in the middle of a practice battle keeps the record the player had.
    if (practice_) {
        thisPlayerData = std::move(*practice_);
        practice_.reset();
    }
    SaveDataPlayer();
    if (Instance == this) Instance = nullptr;
}

void TheDataManager::Init() {
    thisPlayerData = ThePlayerData();
    saveProblem_.clear();
    PATH_OF_PLAYER_DATA_XML = Files::persistentDataPath() + SaveFile::kFileName;
    if (!TheEncryptionManager::HasUsableKey()) {
        // Without the key nothing can be read or written; leave any file exactly as it is.
        Log::Debug("SERIALZER: NO KEY FOR THE SAVE FILE, PROGRESS IS NOT SAVED THIS RUN");
        PATH_OF_PLAYER_DATA_XML.clear();
        NoteSaveProblem("the game has no save key");
    }
    // A copy run leaves even the leftovers alone: another copy of the game may be saving.
    if (!PATH_OF_PLAYER_DATA_XML.empty() && !readOnlyRun) Files::RemoveTemporaries(PATH_OF_PLAYER_DATA_XML);
    LoadDataPlayer();
    BindDefinitions();
    StartTutorialIfNew();
}

TheDataManager::StartKind TheDataManager::KindOfStart() const {
    if (Settings::HasInt(kFirstTimeKey) && Settings::GetInt(kFirstTimeKey) == 1) return StartKind::usual;
    // After the first start-up of the run (a reset) only the key itself counts.
    if (startChecked_ || Settings::openState() == Settings::OpenState::missing) return StartKind::first;
    // A file that was read whole but has no key was wiped on purpose; anything else found in it
    // (an unreadable file, a value the game never writes) is damage, and damage is no reason to
    // give up a save.
    if (Settings::openState() == Settings::OpenState::read && !Settings::HasKey(kFirstTimeKey)) return StartKind::first;
    return StartKind::settingsDamaged;
}

void TheDataManager::RebuildSettings() {
    std::string why = Settings::problem();
    if (why.empty()) {
        why = Settings::HasKey(kFirstTimeKey) ? "has a \"firsttime\" the game never writes" : "has no \"firsttime\"";
    }
    Settings::SetInt(kFirstTimeKey, 1);
    const bool kept = Settings::Flush();
    Log::Debug("SETTINGS: " + Settings::file() + " " + why + "; " +
               (kept ? "rebuilt from what could be read" : "cannot be rewritten, so settings last this run only") +
               ", the save file is kept");
}

void TheDataManager::LoadDataPlayer() {
    const std::string& path = PATH_OF_PLAYER_DATA_XML;
    const StartKind kind = readOnlyRun ? StartKind::usual : KindOfStart();
    startChecked_ = true;
    if (kind == StartKind::settingsDamaged) RebuildSettings();
    if (kind == StartKind::first) {
        Settings::SetInt(kFirstTimeKey, 1);
        Settings::Flush();
        // A first start never inherits an old file. The settings can be lost on their own,
        // so the old file is kept aside rather than deleted.
        if (!path.empty() && Files::Exists(path) && !SetSaveAside(kPreviousSuffix, false)) return;
    }
    Log::Debug(path);
    if (path.empty()) return;
    if (!Files::Exists(path)) {
        SaveDataPlayer();
        return;
    }
    if (auto loaded = DeserialzerPlayerData()) {
        thisPlayerData = std::move(*loaded);
        return;
    }
    // The file is there but does not load: keep it for the player, go on with the default
    // record so that the definitions still bind.
    if (readOnlyRun) {
        Log::Debug("SERIALZER: UNREADABLE FILE (" + lastLoadError_ + "), PLAYING ON THE DEFAULT RECORD");
        return;
    }
    SetSaveAside(kUnreadableSuffix, true);
}

bool TheDataManager::SetSaveAside(const std::string& suffix, bool unreadable) {
    const std::string what = unreadable ? "UNREADABLE FILE (" + lastLoadError_ + ")" : "FIRST START, OLD FILE";
    std::string movedTo;
    if (!SetAside(PATH_OF_PLAYER_DATA_XML, suffix, &movedTo)) {
        Log::Debug("SERIALZER: " + what + " COULD NOT BE MOVED, PROGRESS IS NOT SAVED THIS RUN");
        PATH_OF_PLAYER_DATA_XML.clear();
        NoteSaveProblem("an old save is in the way");
        return false;
    }
    Log::Debug("SERIALZER: " + what + " KEPT AS " + movedTo);
    std::string error;
    setAside_ = SetAsideSave{movedTo, unreadable, !unreadable && ReadRecord(movedTo, error).has_value()};
    return true;
}

std::optional<ThePlayerData> TheDataManager::ReadRecord(const std::string& file, std::string& error,
                                                        std::string* bytes) {
    Files::ReadResult read = Files::Read(file, SaveFile::kMaxFileBytes);
    if (!read.ok()) {
        error = "the file " + read.problem;
        return std::nullopt;
    }
    SaveFile::Decoded decoded = SaveFile::Decode(read.bytes);
    if (!decoded.ok()) {
        error = decoded.error;
        return std::nullopt;
    }
    if (bytes) *bytes = std::move(read.bytes);
    return std::move(decoded.data);
}

std::optional<ThePlayerData> TheDataManager::DeserialzerPlayerData() {
    lastLoadError_.clear();
    const std::string& path = PATH_OF_PLAYER_DATA_XML;
    if (path.empty() || !Files::Exists(path)) {
        Log::Debug("SERIALZER: NO FILE EXITS");
        return std::nullopt;
    }
    std::optional<ThePlayerData> record = ReadRecord(path, lastLoadError_);
    if (record) Log::Debug("SERIALZER: GET PLAYER DATA DONE!");
    return record;
}

bool TheDataManager::SaveDataPlayer() {
    if (PATH_OF_PLAYER_DATA_XML.empty()) return false;
    if (SavesOff()) {
        Log::Debug("SERIALZER: A BATTLE ON A COPY OF THE RECORD, NOT SAVED");
        return false;
    }
    // Encrypted in memory and written once: the file is either the old save or the new one.
    const auto text = SaveFile::Encode(thisPlayerData);
    std::string why = "the save could not be encrypted";
    if (!text || !Files::WriteAll(PATH_OF_PLAYER_DATA_XML, *text, &why)) {
        Log::Debug("SERIALZER: SAVE FAILED (" + why + "), THE PREVIOUS FILE IS KEPT");
        NoteSaveProblem(why);
        return false;
    }
    Log::Debug("SERIALZER: SAVE DONE!!!!");
    saveProblem_.clear();
    return true;
}

void TheDataManager::NoteSaveProblem(const std::string& why) {
    const bool first = saveProblem_.empty();
    saveProblem_ = why;
    if (first && saveProblemHook) saveProblemHook(why);
}

void TheDataManager::ResetGame() {
    practice_.reset();
    if (GameObject* tutorial = GameObject::Find(prefabTUTORIAL_SYSTEM)) GameObject::Destroy(tutorial);
    Settings::DeleteAll();
    Settings::Flush();
    const std::string path = Files::persistentDataPath() + SaveFile::kFileName;
    if (!readOnlyRun && Files::Exists(path)) Files::Delete(path);
    setAside_.reset();
    Init();
    if (loadSceneHook)
        loadSceneHook(SCENE::Menu);
    else
        Engine::Get().LoadScene(std::string(EnumName(SCENE::Menu)));
}

int TheDataManager::CalculateStar() const {
    switch (thisPlayerData.CURRENT_DIFFICUFT) {
        case DIFFICUFT::easy: return 1;
        case DIFFICUFT::normal: return 2;
        case DIFFICUFT::nightmare: return 3;
    }
    return -1;
}

void TheDataManager::THE_DATA_PLAYER(ThePlayerData _data) {
    thisPlayerData = std::move(_data);
    BindDefinitions();
}

RewardData* TheDataManager::GetReward(REWARD _reward) const {
    return FindFirst(LIST_REWARD, _reward, &RewardData::eReward);
}

ShopData* TheDataManager::GetIAPConfigFile(KIND_OF_IAP _product) const {
    return FindFirst(LIST_IAP_CONFIG_FILE, _product, &ShopData::eKindOfIap);
}

InfoGame* TheDataManager::GetInfoGame(PLATFROM _platform) const {
    return FindFirst(LIST_INFO_GAME, _platform, &InfoGame::ePlatform);
}

bool TheDataManager::RestoreSetAside() {
    const std::string& path = PATH_OF_PLAYER_DATA_XML;
    if (!setAside_ || !setAside_->restorable || path.empty() || SavesOff()) return false;
    std::string kept = setAside_->file;
    std::string keptBytes, error;
    std::optional<ThePlayerData> restored = ReadRecord(kept, error, &keptBytes);
    if (!restored) {
        Log::Debug("SERIALZER: " + kept + " CANNOT BE RESTORED (" + error + ")");
        return false;
    }
    // The current save is copied aside first and replaced in one step after, so that at every
    // moment there is a whole save file in place.
    std::string current;
    if (Files::Exists(path)) {
        const Files::ReadResult now = Files::Read(path, SaveFile::kMaxFileBytes);
        const std::string target = path + kPreviousSuffix;
        std::string shifted;
        if (!now.ok() || !MakeRoom(target, &shifted) || !Files::WriteAll(target, now.bytes)) {
            Log::Debug("SERIALZER: THE CURRENT SAVE COULD NOT BE KEPT ASIDE, NOTHING RESTORED");
            return false;
        }
        if (!shifted.empty() && kept == target) kept = shifted;
        current = target;
    }
    std::string why;
    if (!Files::WriteAll(path, keptBytes, &why)) {
        Log::Debug("SERIALZER: RESTORE FAILED (" + why + "), THE SAVE FILE IS AS IT WAS");
        return false;
    }
    Files::Delete(kept);
    Log::Debug("SERIALZER: RESTORED " + setAside_->file + (current.empty() ? "" : ", THE SAVE IT REPLACED KEPT AS " + current));
    setAside_.reset();
    thisPlayerData = std::move(*restored);
    if (GameObject* tutorial = GameObject::Find(prefabTUTORIAL_SYSTEM)) GameObject::Destroy(tutorial);
    BindDefinitions();
    StartTutorialIfNew();
    return true;
}

void TheDataManager::BeginPractice() {
    if (practice()) return;
    practice_ = thisPlayerData;
    Log::Debug("SERIALZER: PRACTICE BATTLE, THE RECORD IS A COPY UNTIL IT ENDS");
}

void TheDataManager::EndPractice() {
    if (!practice()) return;
    ThePlayerData before = std::move(*practice_);
    practice_.reset();
    thisPlayerData = std::move(before);
    BindDefinitions();
    Log::Debug("SERIALZER: PRACTICE OVER, THE RECORD IS BACK AS IT WAS");
    // The rest of a bot or replay run is not saved either; the player going on from here is told.
    if (readOnlyRun && saveProblem_.empty()) saveProblem_ = "this run plays on a copy";
}

void TheDataManager::BindDefinitions() {
    if (TheWeaponManager::Instance) TheWeaponManager::Instance->Init();
    if (TheUpgradeManager::Instance) TheUpgradeManager::Instance->Init();
}

void TheDataManager::StartTutorialIfNew() {
    if (thisPlayerData.GetTotalStar() != 0) return;
    const Template* tmpl = Resources::LoadTemplate(prefabTUTORIAL_SYSTEM);
    if (!tmpl) return;  // no tutorial in this build: the step is skipped
    GameObject* tutorial = Instantiate(*tmpl, Vec3(0, 0, -2));
    GameObject::DontDestroyOnLoad(tutorial);
}

bool TheDataManager::MakeRoom(const std::string& target, std::string* movedTo) {
    if (movedTo) movedTo->clear();
    if (!Files::Exists(target)) return true;
    for (int n = 1;; ++n) {
        const std::string older = target + "." + std::to_string(n);
        if (Files::Exists(older)) continue;
        if (!Files::Rename(target, older)) return false;
        if (movedTo) *movedTo = older;
        return true;
    }
}

bool TheDataManager::SetAside(const std::string& path, const std::string& suffix, std::string* movedTo) {
    const std::string target = path + suffix;
    if (!MakeRoom(target, nullptr)) return false;
    if (!Files::Rename(path, target)) return false;
    if (movedTo) *movedTo = target;
    return true;
}

}  // namespace lb
