#include "clothes_families.h"

namespace baker::wardrobe::clothes {

void bake_bags(const BakeContext&) {}

}  // namespace baker::wardrobe::clothes
