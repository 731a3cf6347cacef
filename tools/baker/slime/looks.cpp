/*
 * Holds the fixed table of slime looks that the matcap and icon bakers walk in order, baking a set
 * of pictures from each row.
 */
#include "looks.h"

namespace baker::slime {

// Built on the first call and kept until the program ends, so callers may hold the reference.
const std::vector<Look>& looks() {
    // Values are matched to Look's fields by position, so a new field must go in at the same place
    // in every row. Glitter's 24 dots exceed 20 and become sparkles on the icon, while Crunchy's
    // 14 are drawn as round beads.
    static const std::vector<Look> all{
        {"Jelly", "jelly", hex(0xFF6FB5), hex(0xFFB0DA), hex(0xFF4F9A), 0.45, 1.0, 0.16, 0.85, 0.55, 0, 0, 0, 0, {}},
        {"Glossy", "glossy", hex(0x6FC3FF), hex(0xBDE6FF), hex(0x4A9BFF), 0.40, 1.2, 0.22, 1.0, 0.6, 0, 0, 0, 0, {}},
        {"Butter", "butter", hex(0xFFE07A), hex(0xFFF1C0), hex(0xFFC24A), 0.62, 0.0, 0.30, 0.0, 0.25, 0.04, 0, 0, 0, {}},
        {"Cloud", "cloud", hex(0xF4EEFF), hex(0xFFFFFF), hex(0xD9C9FF), 0.58, 0.2, 0.18, 0.0, 0.35, 0.09, 0, 0, 0, {}},
        {"Clear", "clear", hex(0x8FF0E0), hex(0xE0FFF8), hex(0x40D8C0), 0.55, 1.4, 0.25, 1.2, 0.9, 0, 0, 0.55, 0, {}},
        {"Glitter", "glitter", hex(0xC69BFF), hex(0xE8D6FF), hex(0xA070FF), 0.45, 1.0, 0.18, 0.8, 0.55, 0, 0, 0, 24,
         hex(0xFFE27A)},
        {"Crunchy", "crunchy", hex(0xFFB48A), hex(0xFFE0CC), hex(0xFF8A5C), 0.50, 0.8, 0.16, 0.6, 0.45, 0.05, 0, 0, 14,
         hex(0xFFFFFF)},
        {"Fluffy", "fluffy", hex(0xFF8C8C), hex(0xFFC8C0), hex(0xFF6070), 0.66, 0.1, 0.24, 0.0, 0.3, 0.07, 0, 0, 0, {}},
        {"Metallic", "metal", hex(0xB8D4E0), hex(0xF0FAFF), hex(0x7FA8C0), 0.35, 1.5, 0.3, 1.2, 0.7, 0, 1.0, 0, 0, {}},
        {"Galaxy", "galaxy", hex(0x5A3CA8), hex(0xB070FF), hex(0xFF5FC8), 0.30, 1.0, 0.14, 0.7, 0.65, 0, 0, 0, 30,
         hex(0xFFFFFF)},
    };
    return all;
}

}  // namespace baker::slime
