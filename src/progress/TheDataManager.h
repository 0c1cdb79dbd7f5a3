#pragma once
// Owner of the player record for the whole run, and of the authored lists several screens look
// things up in. At its first frame it loads (or creates) the record, binds the definitions to it
// and starts the tutorial for a player without stars; afterwards anyone saves through it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/TheEnumManager.h"
#include "platform/Component.h"
#include "progress/InfoGame.h"
#include "progress/PriceUnitConfig.h"
#include "progress/RewardData.h"
#include "progress/ShopData.h"
#include "progress/ThePlayerData.h"

namespace lb {

class TheDataManager : public Component {
public:
    using MODE = lb::MODE;
    using ThePlayerData = lb::ThePlayerData;

    static inline TheDataManager* Instance = nullptr;

    static constexpr const char* kFirstTimeKey = "firsttime";
    static constexpr const char* kGameConfigPath = "Config/Game";
    // Where an old save is moved instead of being deleted or overwritten.
    static constexpr const char* kPreviousSuffix = ".previous";      // first start found a file
    static constexpr const char* kUnreadableSuffix = ".unreadable";  // the file did not load

    // ---- set in the scene ----------------------------------------------------------------------
    MODE eMode = MODE::Release;
    std::vector<std::shared_ptr<InfoGame>> LIST_INFO_GAME;
    std::shared_ptr<PriceUnitConfig> PRICE_CONFIG;
    std::string prefabTUTORIAL_SYSTEM = "Templates/TutorialSystem";  // object template path
    int TOTAL_LEVEL_IN_GAME = 0;
    std::vector<std::shared_ptr<ShopData>> LIST_IAP_CONFIG_FILE;
    std::vector<std::shared_ptr<RewardData>> LIST_REWARD;

    // ---- state ---------------------------------------------------------------------------------
    InfoGame* _mainGameInfo = nullptr;   // the android record, chosen when created
    ThePlayerData thisPlayerData;
    std::string PATH_OF_PLAYER_DATA_XML;  // empty: saves do nothing

    ThePlayerData& THE_DATA_PLAYER() { return thisPlayerData; }
    // Replaces the record and binds the definitions to the new one (which saves it).
    void THE_DATA_PLAYER(ThePlayerData _data);
    const InfoGame* GAME_INFO() const { return _mainGameInfo; }

    // The start-up sequence; also run by ResetGame.
    void Init();
    // First-start check, then load the file or write the default record.
    void LoadDataPlayer();
    // The record in the save file; none when there is no file or it does not load.
    std::optional<ThePlayerData> DeserialzerPlayerData();
    // Replaces the save file with the current record in one atomic step; false when the path
    // is empty or the write failed (the old file then stays whole).
    bool SaveDataPlayer();
    // Wipes settings and progress and restarts at the menu.
    void ResetGame();
    // Star value of a victory on the current difficulty: 1, 2, 3, or -1.
    int CalculateStar() const;

    RewardData* GetReward(REWARD _reward) const;
    ShopData* GetIAPConfigFile(KIND_OF_IAP _product) const;
    InfoGame* GetInfoGame(PLATFROM _platform) const;

    // How ResetGame reaches the menu; content routes it through the UI manager's fading load.
    // Unset: the engine loads the scene directly.
    static inline std::function<void(SCENE)> loadSceneHook;

protected:
    // When created: the first instance publishes itself, survives scene loads, picks the android
    // game info and takes the cipher's key text from the game configuration; a later one
    // destroys its own object and neither loads nor saves.
    void Awake() override;
    // Before the first frame's update: the start-up sequence.
    void Start() override;
    // When its object goes (the program closes): saves the record.
    void OnDestroy() override;

private:
    // Moves `path` to `path + suffix`, first moving an earlier file of that name to the first
    // free numbered name (".1", ".2", ...). False when the file could not be moved.
    static bool SetAside(const std::string& path, const std::string& suffix, std::string* movedTo);
    // Removes temporary files left by a save that was interrupted.
    void RemoveStaleTemporaries() const;
    void BindDefinitions();
    void StartTutorialIfNew();

    bool kept_ = false;
    std::string lastLoadError_;
};

}  // namespace lb
