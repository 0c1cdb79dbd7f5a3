#pragma once
// The game itself, run inside a child process of the load bench through App's hooks: the same
// start-up, scenes and SDL device as `last-barricade`, with the bench watching every frame.
// Each run prints its findings on stdout as "key value..." lines for the parent to collect.
#include <string>

namespace lb::loadbench {

// A save with progress: levels 1-28 won, 29 on normal, gems, every weapon and defense owned and strong, so
// the tour meets no tutorial and a battle lasts long enough to see its last wave.
int PrepareSave(const std::string& dataDir);

// Launch to the title's first frame: prints "first-frame <monotonic ns>".
int TitleFirstFrame(const std::string& dataDir);

// The minimal SDL window + renderer (of the kind the game's backend takes) + one presented frame:
// prints "first-frame <monotonic ns>".
int PeerFirstFrame();

// A level-30 nightmare battle played by the bot for `frames` frames, drawn off-screen.
// Prints "first-battle-frame <ns>", the longest frame once shown, and the texture figures.
int Battle(const std::string& dataDir, int frames);

// Pictures of a battle of `level` played by the bot at a fixed 1/60 s step: 1.5 s and 10 s in.
int BattlePictures(const std::string& dataDir, int level, const std::string& shotDir);

// Title → level selection → difficulty → armory → battle through the real buttons. Prints one
// "scene" line per visit (its load frame, first frame and longest later frame) and the texture
// figures at each scene. With `shotDir`, the clock steps 1/60 s and pictures of each screen are
// written there instead (for comparing pictures before and after a change).
int Tour(const std::string& dataDir, const std::string& shotDir);

}  // namespace lb::loadbench
