#pragma once
// Owner of the player record for the whole run, and of the authored lists several screens look
// things up in. At its first frame it loads (or creates) the record, binds the definitions to it
// and starts the tutorial for a player without stars; afterwards anyone saves through it.
// Nothing a start does loses a save: a file that is in the way is set aside and told.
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

    // A save this start moved out of the way, for the title screen to tell.
    struct SetAsideSave {
        std::string file;         // where it is kept now
        bool unreadable = false;  // it did not load (otherwise a first start found it)
        bool restorable = false;  // it loads, so it can be brought back
    };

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
    // Replaces the save file with the current record in one atomic step. True only when the
    // record reached the file: false when the path is empty, the write failed (the old file then
    // stays whole and saveProblem() says why) or saves are off for a practice battle.
    bool SaveDataPlayer();
    // Wipes settings and progress and restarts at the menu.
    void ResetGame();
    // Star value of a victory on the current difficulty: 1, 2, 3, or -1.
    int CalculateStar() const;

    RewardData* GetReward(REWARD _reward) const;
    ShopData* GetIAPConfigFile(KIND_OF_IAP _product) const;
    InfoGame* GetInfoGame(PLATFROM _platform) const;

    // ---- a save set aside at this start --------------------------------------------------------
    const std::optional<SetAsideSave>& setAside() const { return setAside_; }
    // Brings the set-aside save back as the save file, the current one kept aside in its place
    // (as ".previous"), and plays on with it. False, with the files as they were, when it cannot.
    bool RestoreSetAside();
    // The player has read the notice; the file stays where it is.
    void DismissSetAside() { setAside_.reset(); }

    // ---- saving that failed ----------------------------------------------------------------------
    // Why progress is not being saved ("no space left on device"); empty once a save succeeded.
    const std::string& saveProblem() const { return saveProblem_; }
    // Told once when saves start failing (the headless game prints it).
    static inline std::function<void(const std::string& why)> saveProblemHook;

    // ---- battles on a copy of the record ---------------------------------------------------------
    // A run that must leave the player's files exactly as they were (a bot battle, a replay):
    // start-up reads the save and the settings but writes, moves and removes nothing. Set before
    // the first frame.
    static inline bool readOnlyRun = false;
    // From here on the record is a copy: nothing is saved until EndPractice, which puts the
    // record back as it was. Called before a battle that must change nothing.
    void BeginPractice();
    void EndPractice();
    bool practice() const { return practice_.has_value(); }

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
    // What the settings store says about this start.
    enum class StartKind { usual, first, settingsDamaged };
    StartKind KindOfStart() const;
    // The settings could not be read: they are rebuilt from what could, the save is kept.
    void RebuildSettings();
    // Makes `target` free by moving a file there to the first free numbered name (".1", ".2",
    // ...), answered in `movedTo` (empty when the name was free). False when it could not.
    static bool MakeRoom(const std::string& target, std::string* movedTo);
    // Moves `path` to `path + suffix` (after MakeRoom). False when the file could not be moved.
    static bool SetAside(const std::string& path, const std::string& suffix, std::string* movedTo);
    // Moves the save out of the way and remembers it for the title screen.
    bool SetSaveAside(const std::string& suffix, bool unreadable);
    // The record in `file` (and, when asked, the file's bytes); none, with `error` set, when it
    // cannot be read or does not load.
    static std::optional<ThePlayerData> ReadRecord(const std::string& file, std::string& error,
                                                   std::string* bytes = nullptr);
    void BindDefinitions();
    void StartTutorialIfNew();
    bool SavesOff() const { return readOnlyRun || practice(); }
    void NoteSaveProblem(const std::string& why);

    bool kept_ = false;
    bool startChecked_ = false;  // the settings' state was looked at (once, at the first start-up)
    std::string lastLoadError_;
    std::optional<SetAsideSave> setAside_;
    std::string saveProblem_;
    std::optional<ThePlayerData> practice_;  // the record as it was before the practice
};

}  // namespace lb
