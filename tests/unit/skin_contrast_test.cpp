// The baked art keeps the girl's features readable on the deepest skin tone:
// the default brows, lashes and lips stand out from her face by luminance
// contrast, measured on the pictures the baker wrote.
#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <vector>

namespace {

struct Colour {
    double r, g, b;
};

/// The mean colour of a picture's opaque pixels, or nothing when it cannot be read.
std::optional<Colour> mean_opaque(const std::filesystem::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return std::nullopt;
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> px(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, px.data(), 0, nullptr)) return std::nullopt;
    double r = 0, g = 0, b = 0;
    long n = 0;
    for (std::size_t i = 0; i + 3 < px.size(); i += 4) {
        if (px[i + 3] < 200) continue;
        r += px[i];
        g += px[i + 1];
        b += px[i + 2];
        ++n;
    }
    if (n == 0) return std::nullopt;
    return Colour{r / n / 255, g / n / 255, b / n / 255};
}

double luminance(Colour c) {
    auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

double contrast(Colour a, Colour b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(SkinContrast, the_default_brows_lashes_and_lips_stand_out_on_the_deepest_skin_tone) {
    const std::filesystem::path root = TWIRL_RESOURCES;
    if (!std::filesystem::exists(root / ".baked")) GTEST_SKIP() << "no baked art in " << root;
    const auto face = mean_opaque(root / "SkinFace/Face_Skin6.png");
    ASSERT_TRUE(face) << "the deepest face picture is missing";
    struct Feature {
        const char* picture;
        double at_least;
    };
    // A contrast ratio of 2 reads at a glance for a drawn feature; dark on deep
    // brown cannot reach the 3:1 that lighter tones give (black on it reaches about 3).
    const Feature features[] = {{"EyeBrow/EyeBrow1.png", 2.0}, {"EyeLash/L1_front.png", 2.0}, {"Lips/Lips1.png", 2.0}};
    for (const Feature& f : features) {
        SCOPED_TRACE(f.picture);
        const auto colour = mean_opaque(root / f.picture);
        ASSERT_TRUE(colour);
        EXPECT_GE(contrast(*colour, *face), f.at_least);
    }
}

}  // namespace
