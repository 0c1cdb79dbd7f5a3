#pragma once
// The battle's effect templates, from the effects and supports atlases:
//   "Templates/Effects/<POOLING_OBJECT member>"  every pooled effect (sparks, explosions, blood,
//                                                damage numbers, freeze ring, overlays)
//   "Templates/Supports/<POOLING_OBJECT member>" the four thrown items
//   "Templates/Effects/BigBlood", ".../BloodBoss", ".../ExplosionBoss", ".../WhiteOfBigBomb"
//   "Templates/Battle/StartLevel"                the start target with its small health bar
//   "Templates/Battle/PointOfSupport"            the support target marker
#include <string>

#include "core/TheEnumManager.h"

namespace lb {

inline constexpr const char* kBigBloodTemplate = "Templates/Effects/BigBlood";
inline constexpr const char* kBloodBossTemplate = "Templates/Effects/BloodBoss";
inline constexpr const char* kExplosionBossTemplate = "Templates/Effects/ExplosionBoss";
inline constexpr const char* kWhiteOfBigBombTemplate = "Templates/Effects/WhiteOfBigBomb";
inline constexpr const char* kStartLevelTemplate = "Templates/Battle/StartLevel";
inline constexpr const char* kPointOfSupportTemplate = "Templates/Battle/PointOfSupport";

// "Templates/Effects/<member>" or, for the four support kinds, "Templates/Supports/<member>".
std::string EffectTemplatePath(POOLING_OBJECT _kind);

// Flight progress per second of the thrown items (the flight takes 1 / speed seconds).
inline constexpr float kThrowSpeed = 1.25f;
inline constexpr float kBigBombSpeed = 1.4f;

void RegisterBattleEffectTemplates();

}  // namespace lb
