/*
 * Reads the squelch materials out of a scene file, renders a material to samples without an audio
 * device, and stores samples as a WAV file. The three steps share no state, so each can be used
 * alone; the output of the render fits the writer's default of two channels.
 */
#include "squelch_materials.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "platform/scene/component.h"
#include "platform/scenefile/record.h"

namespace test_support {

namespace {

// A material names no objects; a reference in one is refused like any other bad value.
class NoObjects : public tw::LoadContext {
public:
    tw::GameObject* object(const std::string& ref) override { throw tw::FieldError("no object " + ref + " here"); }
};

// Searches depth first, because the list may lie at any depth of the scene. An object that holds a
// "slimes" array is not searched further, though its siblings still are; a "slimes" that is no
// array is searched like any other value.
void collect(const nlohmann::json& j, std::vector<NamedMaterial>& out) {
    if (j.is_object()) {
        if (auto it = j.find("slimes"); it != j.end() && it->is_array()) {
            NoObjects none;
            for (const auto& slime : *it)
                out.push_back({slime.value("name", ""), tw::Codec<tw::GrainMaterial>::load(slime.at("squelch"), none)});
            return;
        }
        for (const auto& [key, value] : j.items()) collect(value, out);
    } else if (j.is_array()) {
        for (const auto& value : j) collect(value, out);
    }
}

}  // namespace

std::vector<NamedMaterial> squelch_materials(const std::filesystem::path& scene_file) {
    std::ifstream in(scene_file);
    if (!in) throw std::runtime_error("cannot read " + scene_file.string());
    const nlohmann::json doc = nlohmann::json::parse(in);
    std::vector<NamedMaterial> out;
    try {
        collect(doc, out);
    } catch (const tw::FieldError& e) {
        // Adds the file's name, which the field's own message lacks.
        throw std::runtime_error(scene_file.string() + ": " + e.what());
    }
    return out;
}

std::vector<float> render_squelch(const tw::GrainMaterial& material, const tw::TouchFeel& feel, double seconds,
                                  std::uint32_t seed) {
    tw::Squelch squelch(seed);
    squelch.set(material, feel);
    // A part of a frame is cut off, so the result can be just under the time asked for.
    const auto frames = static_cast<std::size_t>(seconds * tw::Squelch::kRate);
    std::vector<float> out(2 * frames);
    constexpr std::size_t block = 256;
    // The last block takes what is left: 1000 frames are rendered as three blocks of 256 and one
    // of 232.
    for (std::size_t done = 0; done < frames; done += block)
        squelch.render(out.data() + 2 * done, static_cast<int>(std::min(block, frames - done)));
    return out;
}

void write_wav(const std::filesystem::path& file, const std::vector<float>& samples, int channels) {
    std::ofstream out(file, std::ios::binary);
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto ch = static_cast<std::uint16_t>(channels);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk, 8 of the
    // data chunk's header, then the samples.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(ch);
    u32(tw::Squelch::kRate);
    u32(tw::Squelch::kRate * 2 * ch);
    u16(static_cast<std::uint16_t>(2 * ch));
    u16(16);
    out.write("data", 4);
    u32(bytes);
    // Clamping comes before scaling, since a value beyond full scale would otherwise wrap round in
    // 16 bits. Thus 1.5 is written as 32767 and -1 as -32767.
    for (float x : samples) u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767))));
}

}  // namespace test_support
