#pragma once
// The browser page around the game (built only for the web): the page's animation frames drive
// the frame loop, the data folder lives in the browser's IndexedDB, and files the game hands to
// the player are downloaded. The page's script (page.js) holds the other half of each.
#include <functional>
#include <string>

namespace lb::web {

// Calls `frame` from the page's animation frames, at most Time::targetFrameRate() times a second
// (a 120 Hz screen gets every other one), until it answers false; then `done`. Returns at once:
// the frames begin after the caller has returned to the page.
void RunFrames(const std::function<bool()>& frame, const std::function<void()>& done);

// Writes the data folder back to IndexedDB. Cheap to call often: calls that come while a write
// is under way are folded into one more write after it.
void PersistFiles();

// Tells the page a frame went by, `drawn` when its picture was drawn (an unchanged one is not):
// it counts both, takes the loading bar away and keeps the scene's name in Module.lbPage.scene.
void FrameShown(bool drawn);

// Opens the link in a new tab that cannot reach back into the game's page.
bool OpenLink(const std::string& url);

// Offers the file as a download named after it. false when it cannot be read.
bool DownloadFile(const std::string& path);

}  // namespace lb::web
