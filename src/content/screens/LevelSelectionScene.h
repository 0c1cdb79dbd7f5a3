#pragma once
// Builder of the level-selection screen (scene LevelSelection) with its difficulty popup.
namespace lb {

void BuildLevelSelectionScene();

}  // namespace lb
