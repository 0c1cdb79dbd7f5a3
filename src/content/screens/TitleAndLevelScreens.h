#pragma once
// Registers the title screen, level selection and their popups (settings, pause, rating, about,
// message, check-in, victory, reward, game over), and the hook that shows unlock rewards.
namespace lb {

void RegisterTitleAndLevelScreens();

}  // namespace lb
