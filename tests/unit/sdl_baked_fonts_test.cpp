// The fonts the game ships are cut down to the characters its texts use: every
// character of every string in the game's data has a glyph in both of them, so
// no text shows an empty box.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// Code points of a UTF-8 string (the data files are UTF-8 JSON, so the bytes are well formed).
void add_code_points(const std::string& s, std::set<char32_t>& out) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const int extra = b < 0x80 ? 0 : b < 0xe0 ? 1 : b < 0xf0 ? 2 : 3;
        char32_t c = extra == 0 ? b : b & (0x3f >> extra);
        for (int k = 1; k <= extra && i + k < s.size(); ++k) c = c << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3f);
        out.insert(c);
        i += 1 + extra;
    }
}

void add_strings(const nlohmann::json& j, std::set<char32_t>& out) {
    if (j.is_string()) return add_code_points(j.get<std::string>(), out);
    if (!j.is_structured()) return;
    for (const auto& [key, value] : j.items()) {
        if (j.is_object()) add_code_points(key, out);
        add_strings(value, out);
    }
}

std::set<char32_t> characters_of_the_data() {
    std::set<char32_t> out;
    for (const auto& entry : fs::recursive_directory_iterator(TWIRL_GAME_DATA))
        if (entry.path().extension() == ".json") add_strings(nlohmann::json::parse(std::ifstream(entry.path())), out);
    return out;
}

TEST(BakedFonts, hold_every_character_of_the_games_texts) {
    const fs::path fonts = fs::path(TWIRL_RESOURCES) / "Fonts";
    if (!fs::exists(fonts)) GTEST_SKIP() << "no baked resources in this build";
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    const std::set<char32_t> wanted = characters_of_the_data();
    ASSERT_GT(wanted.size(), 60u);  // the data's texts and names are read
    for (const char* name : {"Quicksand-Bold.ttf", "Quicksand-Medium.ttf"}) {
        TTF_Font* font = TTF_OpenFont((fonts / name).c_str(), 24);
        ASSERT_NE(font, nullptr) << name << ": " << TTF_GetError();
        std::string missing;
        for (const char32_t c : wanted)
            if (c >= 0x20 && !TTF_GlyphIsProvided32(font, c)) {
                char code[16];
                std::snprintf(code, sizeof code, " U+%04X", static_cast<unsigned>(c));
                missing += code;
            }
        EXPECT_TRUE(missing.empty()) << name << " has no glyph for" << missing;
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

}  // namespace
