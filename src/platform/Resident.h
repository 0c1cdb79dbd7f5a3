#pragma once
// Something a scene loads for itself and gives back after it: an atlas page's texture, a sound
// effect's samples. SceneAssets keeps the books; the owner says how to read, load and release it.
#include <cstddef>
#include <cstdint>
#include <string>

namespace lb {

class SceneAssets;

class Resident {
public:
    Resident() = default;
    virtual ~Resident();
    Resident(const Resident&) = delete;
    Resident& operator=(const Resident&) = delete;

    // Records a use in the current visit (cheap once noted there): a builder resolved it.
    void Note();
    // Records a use and makes sure it is in: it is being drawn or played now.
    void Need();
    // Records a use and asks for it to be read, without waiting: it arrives a few frames later.
    void Want();

    virtual bool loaded() const = 0;
    virtual size_t bytes() const = 0;           // memory it holds while loaded
    virtual std::string label() const = 0;      // for reports and the log
    virtual const char* category() const = 0;   // "texture", "sound"

protected:
    // Takes part in the scenes' bookkeeping from now on (call once, from the owner).
    void Enroll();
    // Starts reading in the background; a later Load then only finishes the work.
    virtual void StartReading() {}
    // Whether Load would not wait for a reading still under way.
    virtual bool ReadingDone() const { return true; }
    // Drops a background reading that is not wanted any more.
    virtual void CancelReading() {}
    // Makes it ready now, waiting for its reading if need be.
    virtual void Load() = 0;
    // Gives its memory back; a later use loads it again.
    virtual void Release() = 0;
    // False while it may not go yet (a sound still playing); it is let go at a later scene end.
    virtual bool releasable() const { return true; }
    // True for what a scene uses the same way on every visit (the sounds it plays): a scene
    // remembers these and loads them while it is built on its next visits.
    virtual bool remembersScenes() const { return false; }

private:
    friend class SceneAssets;
    void Use(bool drawn);
    bool enrolled_ = false;
    bool persistent_ = false;  // noted inside a PersistentScope: kept for the whole run
    int holds_ = 0;            // Holds that noted it
    bool reading_ = false;     // StartReading was called and neither Load nor a cancel since
    uint64_t visit_ = 0;       // the scene visit that last noted it
};

}  // namespace lb
