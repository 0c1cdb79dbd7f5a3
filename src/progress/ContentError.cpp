/*
 * Builds the one-line message first: the base class is initialised before the members, so Line
 * reads the strings before they are moved away.
 */
#include "progress/ContentError.h"

namespace lb {

ContentError::ContentError(std::string file, std::string path, std::string problem)
    : std::runtime_error(Line(file, path, problem)),
      file_(std::move(file)),
      path_(std::move(path)),
      problem_(std::move(problem)) {}

std::string ContentError::Line(const std::string& file, const std::string& path, const std::string& problem) {
    return file + ": " + (path.empty() ? std::string("(root)") : path) + ": " + problem;
}

}  // namespace lb
