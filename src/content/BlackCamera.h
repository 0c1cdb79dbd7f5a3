#pragma once
// The "BlackCamera" template: a camera that draws no world and clears the whole window to black
// before the game's camera draws, so the bars around a letterboxed view are black.
namespace lb {

inline constexpr const char* kBlackCameraTemplate = "Templates/BlackCamera";

// Registers the template under kBlackCameraTemplate (again after Resources::ClearAll).
void RegisterBlackCameraTemplate();

}  // namespace lb
