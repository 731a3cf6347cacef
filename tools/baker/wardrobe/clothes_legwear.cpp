#include "clothes_families.h"

namespace baker::wardrobe::clothes {

void bake_legwear(const BakeContext&) {}

}  // namespace baker::wardrobe::clothes
