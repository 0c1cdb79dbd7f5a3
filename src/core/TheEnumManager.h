#pragma once
// The enumerations that name the game's content. Member names are part of the save-file format
// and of resource and scene names, so they are spelled exactly as the game has always spelled
// them (`DIFFICUFT`, `spdier_blue`, `victory_gem_nightmate`, `posion_damage50` ...).
// Values are positions, from 0; per-value lists index by them.
#include "core/EnumInfo.h"

namespace lb {

// Which game-info record applies.
LB_ENUM(PLATFROM, android, ios, facebook, info_default);

LB_ENUM(DIFFICUFT, easy, normal, nightmare);

LB_ENUM(SOLDIER_STATUS, idie, shooting, walk);

// Kinds of enemy. 9-10 fly, 11-13 are bosses (flags on the definitions say the same).
LB_ENUM(ZOMBIE,
        zombie_1, zombie_2, zombie_3, zombie_4, zombie_5, zombie_6,  // 0-5
        dog, spdier_blue, spider_yellow,                             // 6-8
        ruoi, muoi,                                                  // 9-10
        boss_mug, boss_soldier, boss_frog);                          // 11-13

LB_ENUM(ZOMBIE_STATUS, moving, die, attack);

// `not` is a C++ keyword; the member is written `not_` and named "not".
LB_ENUM(KIND_OF_ITEM_FOR_ZOMBIE, not_, hat, weapon, shield);

LB_ENUM(HAT_OF_ZOMBIE, NO_HAT, Hat_Ong, Hat_MuBaoHiem, Hat_MuThep, Hat_MuPhot, Hat_MatNaGo, Hat_Viking);

LB_ENUM(WEAPON_OF_ZOMBIE, NO_WEAPON, weapon_GayGo, Weapon_ChuyThep, Weapon_ChuyGo, Weapon_Cole);

LB_ENUM(SHIELD_OF_ZOMBIE, NO_SHIELD, shield_wood, shield_steel);

// Kinds of pooled scene objects.
LB_ENUM(POOLING_OBJECT,
        bullet, exploison_bullet, bullet_of_shotgun, bullet_of_bazoka,          // 0-3
        blood_of_zombie, zombie_blood_exploison, bullet_fire, smock_of_bazoka,  // 4-7
        main_exploison, support_grenade, support_freeze, support_bigbom,        // 8-11
        support_poison, effect_freeze, bullet_of_zombie, main_exploison_small,  // 12-15
        fire_of_enemies, remove_item, text_blood, freeze_range,                 // 16-19
        bullet_bezier_of_zombie);                                               // 20

// The player's guns.
LB_ENUM(WEAPON, colt_python, shotgun, shotgun2barrel, fn_p90, ak47, m16, m134, firegun, bazoka, stun_gun);

LB_ENUM(ITEM_LEVEL, level_1, level_2, level_3, level_4, level_5, level_6, level_7);

// Gem packs, and the free gems of a watched advert.
LB_ENUM(KIND_OF_IAP, pack_1, pack_2, pack_3, pack_4, pack_5, pack_6, watch_ad_to_free_gem);

LB_ENUM(DEFENSE, home, metal, thorn);

LB_ENUM(SUPPORT, grenade, freeze, poison, big_bomb);

// Star-priced upgrades; the number in a name is the percentage applied.
LB_ENUM(KIND_OF_UPGRADE,
        freeze_time50, freeze_range25, posion_damage50, posion_range25, poision_time25,     // 0-4
        grenade_damage25, grenade_range25, bigbom_damage25, weapon_damage5,                 // 5-8
        weapon_damage_10, home_defense25, home_defense15, metal_defense25,                  // 9-12
        metal_defense15, thorn_defense25, thorn_defense15, zombie_all_speed10,              // 13-16
        zombie_infantry_speed20, zombie_airforce_speed20, zombie_damage20);                 // 17-19

// Everything the game can grant. Check-in day d (1-36) is value 19 + d.
LB_ENUM(REWARD,
        ads_free_gem, ads_gift_pack_1, ads_gift_pack_2, ads_gift_pack_3, ads_gift_pack_4,  // 0-4
        unlock_gun_shotgun, unlock_gun_ar15, unlock_gun_m16, unlock_gun_ak47,              // 5-8
        unlock_gun_glock, unlock_gun_double_shotgun, unlock_gun_electric,                  // 9-11
        unlock_gun_firegun, unlock_gun_minigun, unlock_gun_bazoka,                         // 12-14
        unlock_defense_metal, unlock_defense_thorn,                                        // 15-16
        victory_gem_easy, victory_gem_normal, victory_gem_nightmate,                       // 17-19
        check_in_d1_gem, check_in_d2_gem, check_in_d3_grenade, check_in_d4_gem,            // 20-23
        check_in_d5_freeze, check_in_d6_gem, check_in_d7_grenade, check_in_d8_bigbomb,     // 24-27
        check_in_d9_freeze, check_in_d10_gem, check_in_d11_bigbomb, check_in_d12_gem,      // 28-31
        check_in_d13_grenade, check_in_d14_freeze, check_in_d15_gem, check_in_d16_poison,  // 32-35
        check_in_d17_gem, check_in_d18_gem, check_in_d19_gem, check_in_d20_grenade,        // 36-39
        check_in_d21_freeze, check_in_d22_gem, check_in_d23_grenade, check_in_d24_gem,     // 40-43
        check_in_d25_gem, check_in_d26_freeze, check_in_d27_poison, check_in_d28_gem,      // 44-47
        check_in_d29_grenade, check_in_d30_gem, check_in_d31_bigbomb, check_in_d32_grenade,// 48-51
        check_in_d33_gem, check_in_d34_gem, check_in_d35_poison, check_in_d36_gem);        // 52-55

// Popups shown and hidden by the UI manager.
LB_ENUM(POP_UP, setting, pause, note, about_us, shop, victory, gameover, rate, video_reward, loading, reward,
        check_in);

// Scenes; the member name is also the scene's name.
LB_ENUM(SCENE, Menu, Gameplay, Weapon, LevelSelection, Upgrade);

// Sound effects; the clip of each is the resource "Sounds/" + member name.
LB_ENUM(SOUND,
        ui_click_next, ui_click_back, ui_purchase, ui_victory, ui_game_over,              // 0-4
        ui_wood_board, ui_upgrade, ui_equiped, ui_cannot,                                 // 5-8
        sfx_gun_glock, sfx_gun_ak, sfx_gun_ar15, sfx_gun_bazoka, sfx_gun_firegun,         // 9-13
        sfx_gun_gunmachine, sfx_gun_electric, sfx_gun_shotgun, sfx_gun_m16, sfx_reload,   // 14-18
        sfx_zombie_gruzz_boss,                                                            // 19
        sfx_zombie_gruzz_1, sfx_zombie_gruzz_2, sfx_zombie_gruzz_3, sfx_zombie_gruzz_4,   // 20-23
        sfx_zombie_gruzz_5,                                                               // 24
        sfx_zom_attack_1, sfx_zom_attack_2, sfx_zom_attack_3, sfx_zom_attack_4,           // 25-28
        sfx_zom_attack_5, sfx_drum, sfx_zombie_ruoi_shot, sfx_zom_bullet_explosion,       // 29-32
        sfx_boss_shot_bullet, sfx_boss_shot_fire, sfx_boss_shot_stone,                    // 33-35
        sfx_throw_big_bomb, sfx_throw, sfx_explosion_grenade, sfx_explosion_bigbomb,      // 36-39
        sfx_explosion_freeze, sfx_break,                                                  // 40-41
        sfx_zombie_die1, sfx_zombie_die2, sfx_zombie_die3);                               // 42-44

// Build mode of the data manager: Debug opens every level and skips star checks.
LB_ENUM(MODE, Release, Debug);

// The holder that groups the content enumerations, so `TheEnumManager::WEAPON` reads as the
// game's own code does.
struct TheEnumManager {
    using PLATFROM = lb::PLATFROM;
    using DIFFICUFT = lb::DIFFICUFT;
    using SOLDIER_STATUS = lb::SOLDIER_STATUS;
    using ZOMBIE = lb::ZOMBIE;
    using ZOMBIE_STATUS = lb::ZOMBIE_STATUS;
    using KIND_OF_ITEM_FOR_ZOMBIE = lb::KIND_OF_ITEM_FOR_ZOMBIE;
    using HAT_OF_ZOMBIE = lb::HAT_OF_ZOMBIE;
    using WEAPON_OF_ZOMBIE = lb::WEAPON_OF_ZOMBIE;
    using SHIELD_OF_ZOMBIE = lb::SHIELD_OF_ZOMBIE;
    using POOLING_OBJECT = lb::POOLING_OBJECT;
    using WEAPON = lb::WEAPON;
    using ITEM_LEVEL = lb::ITEM_LEVEL;
    using KIND_OF_IAP = lb::KIND_OF_IAP;
    using DEFENSE = lb::DEFENSE;
    using SUPPORT = lb::SUPPORT;
    using KIND_OF_UPGRADE = lb::KIND_OF_UPGRADE;
    using REWARD = lb::REWARD;

    static constexpr int kCheckInDays = 36;

    // The check-in reward of day 1-36; empty for any other day.
    static constexpr std::optional<REWARD> CheckInReward(int day) {
        if (day < 1 || day > kCheckInDays) return std::nullopt;
        return static_cast<REWARD>(19 + day);
    }
};

}  // namespace lb
