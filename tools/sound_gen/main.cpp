// lb_sound_gen: renders one named clip of the game's sound set to a float WAV.
//   lb_sound_gen NAME OUT.wav    render one clip
//   lb_sound_gen --list          print every clip name
#include <cmath>
#include <cstdio>
#include <string>

#include "RecipeBook.h"
#include "WavWriter.h"

int main(int argc, char** argv) {
    const lb::snd::RecipeBook& book = lb::snd::RecipeBook::all();
    if (argc == 2 && std::string(argv[1]) == "--list") {
        for (const std::string& name : book.names()) std::printf("%s\n", name.c_str());
        return 0;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s NAME OUT.wav | --list\n", argv[0]);
        return 2;
    }
    const lb::snd::Recipe recipe = book.find(argv[1]);
    if (!recipe) {
        std::fprintf(stderr, "lb_sound_gen: no clip named '%s'\n", argv[1]);
        return 1;
    }
    lb::snd::Signal clip = recipe();
    if (clip.size() == 0 || !(clip.peak() > 0.0f)) {
        std::fprintf(stderr, "lb_sound_gen: clip '%s' came out silent\n", argv[1]);
        return 1;
    }
    for (const float v : clip.samples()) {
        if (!std::isfinite(v)) {
            std::fprintf(stderr, "lb_sound_gen: clip '%s' holds a non-finite sample\n", argv[1]);
            return 1;
        }
    }
    // sox clips float input beyond full scale on reading; the final level is set when encoding
    clip.normalize(0.9f);
    if (!lb::snd::WavWriter::write(clip, argv[2])) {
        std::fprintf(stderr, "lb_sound_gen: cannot write '%s'\n", argv[2]);
        return 1;
    }
    return 0;
}
