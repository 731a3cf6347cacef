// Renders the live squelch of one slime type and nothing else, so that an
// instruction counter (callgrind here, qemu on the armhf build) can tell what
// a second of it costs the audio thread: the difference between two runs of
// different lengths. With a file name it also writes the sound as a WAV file.
//   twirl_squelch_count SCENE_FILE TYPE SPEED SECONDS [FINGERS [OUT.wav]]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/squelch_materials.h"

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s SCENE_FILE TYPE SPEED SECONDS [FINGERS [OUT.wav]]\n", argv[0]);
        return 2;
    }
    const std::string type = argv[2];
    tw::TouchFeel feel{std::strtof(argv[3], nullptr), 0.5f, argc > 5 ? std::atoi(argv[5]) : 1};
    for (const auto& m : test_support::squelch_materials(argv[1])) {
        if (m.name != type) continue;
        const auto sound = test_support::render_squelch(m.material, feel, std::strtod(argv[4], nullptr));
        if (argc > 6) test_support::write_wav(argv[6], sound);
        // Printing a result keeps the work from being optimised away.
        double energy = 0;
        for (float x : sound) energy += static_cast<double>(x) * x;
        std::printf("%s: %zu frames, mean square %g\n", type.c_str(), sound.size() / 2, energy / static_cast<double>(sound.size()));
        return 0;
    }
    std::fprintf(stderr, "no slime type %s in %s\n", type.c_str(), argv[1]);
    return 1;
}
