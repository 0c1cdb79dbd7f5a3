#pragma once
// A fault in a definition file: which file, which field, what is wrong. Raised inside the
// content loader only; the loader turns it into its one-line answer.
#include <stdexcept>
#include <string>

namespace lb {

class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string path, std::string problem);

    const std::string& File() const { return file_; }
    const std::string& Path() const { return path_; }
    const std::string& Problem() const { return problem_; }

    // "<file>: <field path>: <problem>"; the document itself is "(root)".
    static std::string Line(const std::string& file, const std::string& path, const std::string& problem);

private:
    std::string file_, path_, problem_;
};

}  // namespace lb
