#pragma once
// The scene the game opens on until the title screen exists: the city battlefield with the
// barricade and the start target, the game's name, and a click that plays a sound and bursts an
// explosion where the pointer is.
namespace lb {

void BuildDemoScene();

}  // namespace lb
