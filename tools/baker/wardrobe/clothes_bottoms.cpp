#include "clothes_families.h"

namespace baker::wardrobe::clothes {

void bake_bottoms(const BakeContext&) {}

}  // namespace baker::wardrobe::clothes
