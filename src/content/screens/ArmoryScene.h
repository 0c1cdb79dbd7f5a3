#pragma once
// The armory scene (Weapon): the screen with its three tab pages, the weapon and defense row
// templates, the equipped slots, back and start.
namespace lb {

class MainCode_Weapon;
class Transform;

inline constexpr const char* kWeaponRowTemplate = "Templates/Armory/WeaponRow";
inline constexpr const char* kDefenseRowTemplate = "Templates/Armory/DefenseRow";

// Registers the two row templates.
void RegisterArmoryTemplates();
// Builds the scene (the persistent managers exist already).
void BuildWeaponScene();

// The defenses and explosives pages, under `page`, wired into `screen` (ArmoryPages.cpp).
void BuildDefensePage(MainCode_Weapon* screen, Transform* page);
void BuildSupportPage(MainCode_Weapon* screen, Transform* page);

}  // namespace lb
