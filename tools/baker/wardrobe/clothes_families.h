// The clothes family's bakers, one per group of categories; bake_clothes runs them all.
#pragma once

#include "../bake.h"

namespace baker::wardrobe::clothes {

void bake_dresses(const BakeContext& ctx);      ///< Dress/D_n and Dress/Muslim_Dress
void bake_tops(const BakeContext& ctx);         ///< Top/Top<n>
void bake_outerwear(const BakeContext& ctx);    ///< Tunic/Tunic_<n>, Jacket/Jacket<n>, Coat/Coat_<n>
void bake_bottoms(const BakeContext& ctx);      ///< Skirt/Skirt<n>, Pants/Pants<n>
void bake_legwear(const BakeContext& ctx);      ///< Tights/Tights<n>, Socks/Socks<n>, Bikni/Bikni<n>
void bake_shoes(const BakeContext& ctx);        ///< Shoes/Shoes<n>
void bake_accessories(const BakeContext& ctx);  ///< scarves, gloves, necklaces, bracelets
void bake_bags(const BakeContext& ctx);         ///< hand bags and shoulder bags of both sides

}  // namespace baker::wardrobe::clothes
