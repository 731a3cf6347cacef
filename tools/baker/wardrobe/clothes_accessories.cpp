#include "clothes_families.h"

namespace baker::wardrobe::clothes {

void bake_accessories(const BakeContext&) {}

}  // namespace baker::wardrobe::clothes
