#pragma once
// What the player is told about their save: the title screen's notice of a save set aside at
// this start, and the one-line strip over every screen while progress cannot be saved.
namespace lb {

class Transform;

// The notice over the title screen's canvas `root`.
void BuildSetAsideNotice(Transform* root);
// The strip's persistent root, on a window-wide canvas above everything.
void BuildSaveProblemNotice();

}  // namespace lb
