#include "clothes_families.h"

namespace baker::wardrobe::clothes {

void bake_tops(const BakeContext&) {}

}  // namespace baker::wardrobe::clothes
