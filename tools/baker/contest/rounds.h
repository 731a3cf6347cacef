// The objects dropped in each contest round: a trophy, a crown, a mirror, a lipstick and a perfume.
#pragma once

#include "../bake.h"

namespace baker::contest {

/// Contest/Round1 .. Contest/Round5, 120 x 120 px each.
void bake_round_objects(const BakeContext& ctx);

}  // namespace baker::contest
