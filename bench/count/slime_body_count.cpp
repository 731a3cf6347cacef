// Runs a number of soft-body frames and nothing else, so that an instruction
// counter (callgrind here, qemu on the armhf build) can tell the cost of one
// frame per vertex: the difference between two runs of different lengths.
//   twirl_slime_count ours|reference|press0|press1|press2|press1.5 slime|finer|squishy FRAMES
#include <cstdio>
#include <cstdlib>
#include <string>

#include "body_frame.h"

int main(int argc, char** argv) {
    slime_bench::Shape shape{};
    if (argc != 4 || !slime_bench::shape_named(argv[2], shape)) {
        std::fprintf(stderr, "usage: %s ours|reference|pressAOE slime|finer|squishy FRAMES\n", argv[0]);
        return 2;
    }
    const std::string what = argv[1];
    const int frames = std::atoi(argv[3]);
    slime_bench::Body body(shape);
    slime_bench::Press press;
    const bool press_alone = what.rfind("press", 0) == 0;
    if (press_alone) press.aoe = std::strtof(what.c_str() + 5, nullptr);
    for (int f = 0; f < frames; ++f) {
        const tw::Vec3 point = body.finger(f);
        if (what == "ours")
            slime_bench::our_frame(body, point);
        else if (what == "reference")
            slime_bench::reference_frame(body, point);
        else if (press_alone)
            slime_bench::press_only(body, point, press);
    }
    // Printing a result keeps the work from being optimised away.
    const tw::Vec3 v = what == "reference" ? body.reference.vertices()[7].currentVertexPosition : body.current[7];
    std::printf("%zu vertices, vertex 7 at %g %g %g\n", body.vertices(), v.x, v.y, v.z);
    return 0;
}
