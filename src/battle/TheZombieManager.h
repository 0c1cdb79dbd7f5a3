#pragma once
// Definitions of every zombie kind, one pool of ready zombies per kind of the level, and the
// count of the running wave's living zombies (the next wave is asked for when it reaches 0).
#include <string>
#include <vector>

#include "core/TheEnumManager.h"
#include "platform/Component.h"

namespace lb {

class Sprite;
class Template;
class Zombie;
class ZombieData;

class TheZombieManager : public Component {
public:
    static inline TheZombieManager* Instance = nullptr;

    // One pool of a kind. Never shrinks; a zombie returns to it by dying.
    class UnitZombie {
    public:
        ZOMBIE _zombie = ZOMBIE::zombie_1;
        const Template* objPrefabZombie = nullptr;
        std::vector<Zombie*> LIST;
        int CountZombie = 10;

        // Fills CountZombie inactive copies parked at (100, 100).
        void Init(ZombieData* _data);
        // First free zombie; grows by one when all are in play.
        Zombie* GetZombie();

    private:
        Zombie* MakeOne();
    };

    struct SpriteBullet {
        ZOMBIE eZombie = ZOMBIE::zombie_1;
        const Sprite* sprBulletSprite = nullptr;
    };

    int iTotalZombieinGame = 0;                  // LIST_ZOMBIE_IN_GAME size when created
    std::vector<ZombieData*> LIST_ZOMBIE_IN_GAME;  // authored in the scene
    int iTotalZombieInWave = 0;                  // of the running wave, not yet dead
    std::vector<UnitZombie> LIST_POOL_OF_ZOMBIE;
    std::vector<SpriteBullet> LIST_SPRITE_BULLET;  // authored in the scene

    ZombieData* GetZombie(ZOMBIE _zombie) const;
    void InitPool(const std::vector<ZombieData*>& _list);
    Zombie* GetZombieInPool(ZOMBIE _zombie);
    const SpriteBullet* GetSpriteBullet(ZOMBIE _zombie) const;
    void HandleZombieBorn(Zombie* _zombie);
    void HandleZombieDie(Zombie* _zombie);

protected:
    // When created: publishes itself, counts the kinds.
    void Awake() override;
    // On activation / deactivation: births and deaths.
    void OnEnable() override;
    void OnDisable() override;
    // When its object goes: forgets the published instance.
    void OnDestroy() override;
};

}  // namespace lb
