#pragma once
// Reads picture files ahead of their upload, in the background where the backend can, so that
// making a texture only has to hand the decoded pixels over. The SDL backend's reader is
// installed at start-up; without one, a texture's file is read when the texture is made.
#include <string>

namespace lb {

class ImageReader {
public:
    virtual ~ImageReader() = default;

    // Starts reading `file` unless it is being read or waits to be taken.
    virtual void Prefetch(const std::string& file) = 0;
    // Whether `file` has been read and waits to be taken: a texture made of it would not wait.
    virtual bool Ready(const std::string& file) const = 0;
    // Drops the reading of `file` and its pixels, if any.
    virtual void Forget(const std::string& file) = 0;

    static ImageReader* Current() { return current_; }
    static void Install(ImageReader* reader) { current_ = reader; }

private:
    static inline ImageReader* current_ = nullptr;
};

}  // namespace lb
