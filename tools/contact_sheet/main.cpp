// contact_sheet_tool: one picture of every sprite of the named atlases.
//   contact_sheet_tool <out.png> <font.ttf> <atlas-dir> <atlas>...
#include <cstdio>
#include <exception>

#include "ContactSheet.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <out.png> <font.ttf> <atlas-dir> [atlas...]\n", argv[0]);
        return 2;
    }
    try {
        lb::atlas::ContactSheet sheet(argv[2]);
        for (int i = 4; i < argc; ++i) sheet.addAtlas(argv[3], argv[i]);
        sheet.write(argv[1]);
        std::printf("contact sheet: %s (%d atlases)\n", argv[1], argc - 4);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "contact_sheet: %s\n", e.what());
        return 1;
    }
    return 0;
}
