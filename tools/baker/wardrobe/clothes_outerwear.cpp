#include "clothes_families.h"

namespace baker::wardrobe::clothes {

void bake_outerwear(const BakeContext&) {}

}  // namespace baker::wardrobe::clothes
