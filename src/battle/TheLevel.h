#pragma once
// The level object of a battle: loads the level's definition, builds its waves when the level
// starts and, once the start target is hit, spawns them group by group; brings the boss in the
// last wave and declares victory when no wave is left. Its trigger box at the defense line
// turns arriving zombies to attacking.
#include <vector>

#include "platform/Component.h"
#include "progress/LevelData.h"

namespace lb {

class SpriteRenderer;
class Zombie;
class ZombieData;

class TheLevel : public Component {
public:
    static inline TheLevel* Instance = nullptr;

    // One group of a wave: a single kind.
    struct UnitWave {
        LevelData::Zombie* _ZombieDataConfig = nullptr;  // equipment chances of the kind
        ZombieData* _ZombieData = nullptr;
        int iNumber = 0;
    };

    // The groups of one wave, in spawn order.
    class Wave {
    public:
        explicit Wave(TheLevel* _level) : LEVEL(_level) {}
        TheLevel* LEVEL;  // whose kinds it draws from
        std::vector<UnitWave> LIST_UNIT_WAVE;

        // Wave index i has i + 1 groups of 10 (i <= 4) or 5 (i >= 5), each of a kind drawn
        // from the level's list. `_maxWave` is not used.
        void Init(int _currentWave, int _maxWave);
        int GetTotalGroupZombie() const { return static_cast<int>(LIST_UNIT_WAVE.size()); }
        int GetTotalZombie() const;
    };

    LevelData* LEVEL_DATA = nullptr;
    SpriteRenderer* BACKGROUND_FRAME = nullptr;
    SpriteRenderer* BACKGROUND = nullptr;
    bool IsBossComming = false;
    int iCurrentWave = -1;                       // -1 before the first wave
    std::vector<ZombieData*> LIST_ZOMBIE_IN_LEVEL;  // non-boss kinds, LevelData order
    std::vector<Wave> LIST_WAVE;
    int iCountZombie = 0;                        // spawned so far (boss not counted)
    int iTotalZombie = 0;                        // of all waves (boss not counted)
    float _wait = 1.0f;                          // between two spawns
    Zombie* _tempZombie = nullptr;

    // Starts one run of the wave sequence.
    void LoadWave();
    void SetZombieInLevel();
    void ConfigWave();
    int GetTotalZombieInLevel() const;
    // Diagnostics for tuning; nothing in the game calls them.
    void GetTotalZombieInThisLevel() const;
    void GetTotalZombieHPInThisLevel() const;

    Routine ieLoadWave();
    // One zombie of a group, with its index j in the group (the boss comes with j = 2).
    void SpawnZombie(const UnitWave& _unit, int _index);

    // The level number being played (1-based) from the player record; 1 without a record.
    static int CurrentLevelNumber();

    // Front edge (x) of each barricade of the line, and how far in front of the foremost
    // equipped one the trigger box ends, so arriving zombies strike the barricade they face.
    static constexpr float kFrontOfHome = -5.65f, kFrontOfMetal = -5.2f, kFrontOfThorn = -4.45f;
    static constexpr float kTriggerGap = 0.25f;
    // Moves the trigger box (a box collider on the level object) in front of the equipped line.
    void FitTriggerToLine();

protected:
    // When created: announces the level, publishes itself, loads the definition, shows the
    // backdrop.
    void Awake() override;
    // Before its first frame: the level's kinds, their pools and the waves.
    void Start() override;
    // On deactivation: forgets the published instance.
    void OnDisable() override;
    // A collider entered the trigger box: its zombie starts attacking.
    void OnTriggerEnter2D(class Collider2D* _other) override;
};

}  // namespace lb
