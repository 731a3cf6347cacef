#include "clothes_families.h"

namespace baker::wardrobe::clothes {

void bake_shoes(const BakeContext&) {}

}  // namespace baker::wardrobe::clothes
