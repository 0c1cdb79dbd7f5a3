#include "progress/TheDataManager.h"

#include <filesystem>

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
    SaveDataPlayer();
    if (Instance == this) Instance = nullptr;
}

void TheDataManager::Init() {
    thisPlayerData = ThePlayerData();
    PATH_OF_PLAYER_DATA_XML = Files::persistentDataPath() + SaveFile::kFileName;
    if (!TheEncryptionManager::HasUsableKey()) {
        // Without the key nothing can be read or written; leave any file exactly as it is.
        Log::Debug("SERIALZER: NO KEY FOR THE SAVE FILE, PROGRESS IS NOT SAVED THIS RUN");
        PATH_OF_PLAYER_DATA_XML.clear();
    }
    RemoveStaleTemporaries();
    LoadDataPlayer();
    BindDefinitions();
    StartTutorialIfNew();
}

void TheDataManager::LoadDataPlayer() {
    const std::string& path = PATH_OF_PLAYER_DATA_XML;
    if (Settings::GetInt(kFirstTimeKey, 0) == 0) {
        Settings::SetInt(kFirstTimeKey, 1);
        Settings::Flush();
        // A first start never inherits an old file. The settings can be lost on their own,
        // so the old file is kept aside rather than deleted.
        if (!path.empty() && Files::Exists(path)) {
            std::string movedTo;
            if (SetAside(path, kPreviousSuffix, &movedTo)) {
                Log::Debug("SERIALZER: FIRST START, OLD FILE KEPT AS " + movedTo);
            } else {
                Log::Debug("SERIALZER: FIRST START, OLD FILE COULD NOT BE MOVED, PROGRESS IS NOT SAVED THIS RUN");
                PATH_OF_PLAYER_DATA_XML.clear();
                return;
            }
        }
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
    std::string movedTo;
    if (SetAside(path, kUnreadableSuffix, &movedTo)) {
        Log::Debug("SERIALZER: UNREADABLE FILE (" + lastLoadError_ + ") KEPT AS " + movedTo);
    } else {
        Log::Debug("SERIALZER: UNREADABLE FILE (" + lastLoadError_ +
                   ") COULD NOT BE MOVED, PROGRESS IS NOT SAVED THIS RUN");
        PATH_OF_PLAYER_DATA_XML.clear();
    }
}

std::optional<ThePlayerData> TheDataManager::DeserialzerPlayerData() {
    lastLoadError_.clear();
    const std::string& path = PATH_OF_PLAYER_DATA_XML;
    if (path.empty() || !Files::Exists(path)) {
        Log::Debug("SERIALZER: NO FILE EXITS");
        return std::nullopt;
    }
    const auto text = Files::ReadAll(path);
    if (!text) {
        lastLoadError_ = "the file cannot be read";
        return std::nullopt;
    }
    SaveFile::Decoded decoded = SaveFile::Decode(*text);
    if (!decoded.ok()) {
        lastLoadError_ = decoded.error;
        return std::nullopt;
    }
    Log::Debug("SERIALZER: GET PLAYER DATA DONE!");
    return std::move(decoded.data);
}

bool TheDataManager::SaveDataPlayer() {
    if (PATH_OF_PLAYER_DATA_XML.empty()) return false;
    // Encrypted in memory and written once: the file is either the old save or the new one.
    const auto text = SaveFile::Encode(thisPlayerData);
    if (!text || !Files::WriteAll(PATH_OF_PLAYER_DATA_XML, *text)) {
        Log::Debug("SERIALZER: SAVE FAILED, THE PREVIOUS FILE IS KEPT");
        return false;
    }
    Log::Debug("SERIALZER: SAVE DONE!!!!");
    return true;
}

void TheDataManager::ResetGame() {
    if (GameObject* tutorial = GameObject::Find(prefabTUTORIAL_SYSTEM)) GameObject::Destroy(tutorial);
    Settings::DeleteAll();
    Settings::Flush();
    const std::string path = Files::persistentDataPath() + SaveFile::kFileName;
    if (Files::Exists(path)) Files::Delete(path);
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

bool TheDataManager::SetAside(const std::string& path, const std::string& suffix, std::string* movedTo) {
    const std::string target = path + suffix;
    if (Files::Exists(target)) {
        for (int n = 1;; ++n) {
            const std::string older = target + "." + std::to_string(n);
            if (Files::Exists(older)) continue;
            if (!Files::Rename(target, older)) return false;
            break;
        }
    }
    if (!Files::Rename(path, target)) return false;
    if (movedTo) *movedTo = target;
    return true;
}

void TheDataManager::RemoveStaleTemporaries() const {
    if (PATH_OF_PLAYER_DATA_XML.empty()) return;
    namespace fs = std::filesystem;
    const fs::path file(PATH_OF_PLAYER_DATA_XML);
    const std::string prefix = file.filename().string() + ".tmp-";
    std::error_code ec;
    for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) == 0 && it->is_regular_file(ec)) fs::remove(it->path(), ec);
    }
}

}  // namespace lb
