#pragma once
// `last-barricade save ...`: look inside a save file, or make one from XML.
//
//   save decode FILE                 prints the decrypted XML of FILE
//   save encode XMLFILE OUTFILE      writes OUTFILE as a save file holding XMLFILE
//   option --content-dir DIR         where game.json (the key text) is; default the assets' data
//
// Exit codes: 0 done, 1 usage, 2 unreadable input, 3 no key text (bad content), 4 cannot write.
#include <ostream>
#include <string>
#include <vector>

namespace lb {

// `args` are the words after "save" (a leading "save" is also accepted).
int RunSaveTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace lb
