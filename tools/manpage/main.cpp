// Writes the manual page of last-barricade from the game's own option table, so that the page
// and --help cannot drift apart. Usage: manpage_tool OUT VERSION
#include <cstdio>
#include <fstream>

#include "app/GameOptions.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: manpage_tool OUT VERSION\n");
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << lb::GameOptions().ManPage(argv[2]);
    out.close();
    if (!out) {
        std::fprintf(stderr, "manpage_tool: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
