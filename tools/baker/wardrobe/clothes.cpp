// The clothes family: every garment, shoe, bag and jewel below the head,
// drawn on the character canvas from the figure's anchors.
#include "clothes_families.h"
#include "clothes_kit.h"
#include "wardrobe.h"

namespace baker::wardrobe {

void bake_clothes(const BakeContext& ctx) {
    // Each family queues its items; they are drawn and saved together below.
    clothes::bake_legwear(ctx);
    clothes::bake_shoes(ctx);
    clothes::bake_bottoms(ctx);
    clothes::bake_tops(ctx);
    clothes::bake_dresses(ctx);
    clothes::bake_outerwear(ctx);
    clothes::bake_accessories(ctx);
    clothes::bake_bags(ctx);
    // The other families bake at the same time, so a few threads are enough.
    clothes::run_queued_jobs(6);
}

}  // namespace baker::wardrobe
