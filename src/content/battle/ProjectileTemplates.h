#pragma once
// The player's projectiles, for the battle's pools, and the electric gun's arc:
//   "Templates/Projectiles/bullet", ".../bullet_of_shotgun", ".../bullet_fire",
//   ".../bullet_of_bazoka", ".../smock_of_bazoka", ".../ElectricLine"
namespace lb {

inline constexpr const char* kBulletTemplate = "Templates/Projectiles/bullet";
inline constexpr const char* kShotgunBulletTemplate = "Templates/Projectiles/bullet_of_shotgun";
inline constexpr const char* kFireBulletTemplate = "Templates/Projectiles/bullet_fire";
inline constexpr const char* kRocketTemplate = "Templates/Projectiles/bullet_of_bazoka";
inline constexpr const char* kRocketSmokeTemplate = "Templates/Projectiles/smock_of_bazoka";
inline constexpr const char* kElectricLineTemplate = "Templates/Projectiles/ElectricLine";

// Flight speeds, world units per second.
inline constexpr float kBulletSpeed = 38.0f;
inline constexpr float kShotgunBulletSpeed = 32.0f;
inline constexpr float kFireBulletSpeed = 14.0f;

void RegisterProjectileTemplates();

}  // namespace lb
