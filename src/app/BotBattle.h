#pragma once
// One battle fought by the bot on the headless engine, from the moment `start` opens the battle
// scene until it is decided: how it ended, how long it took and which weapon did the work.
#include <functional>
#include <map>
#include <string>

namespace lb {

class GunData;
class HeadlessBackend;

class BotBattle {
public:
    static constexpr int kMaxFrames = 60 * 60 * 30;

    struct Result {
        bool decided = false;  // false: the battle did not end in kMaxFrames
        bool won = false;
        float line = 0;        // share of the line left
        int frames = 0;
        int killed = 0;
        std::string main;      // the weapon that fired the most damage
        int mainLevel = 0;     // its level, 1 to 7
        std::map<std::string, int> shots;  // by weapon
    };

    // The bot plays through `backend`; the engine gets it back afterwards.
    static Result Fight(HeadlessBackend& _backend, const std::function<void()>& _start);

private:
    void HandleWeaponShot(GunData* _gun);
    std::map<GunData*, int> shots_;
};

}  // namespace lb
