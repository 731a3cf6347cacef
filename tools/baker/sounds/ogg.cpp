/*
 * Encodes a sound to Ogg Vorbis in memory and writes the file in one go at the end, so an encoder
 * that refuses the settings leaves an existing file untouched. Encoder owns the library's state;
 * write_ogg first sends the headers, then feeds the samples in chunks and calls drain after each,
 * which moves finished packets into pages and pages into the output string. An empty chunk ends
 * the stream, and a last flush collects what remains.
 */
#include "ogg.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

namespace baker::sounds {

namespace {

// The encoder's state, freed in the right order however the encoding ends.
struct Encoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    bool ready = false;

    Encoder(int channels, float quality) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, channels, kRate, quality) != 0) {
            // A constructor that throws never gets its destructor run, so `info` is cleared by
            // hand here.
            vorbis_info_clear(&info);
            throw std::runtime_error("baker: the Vorbis encoder refused the sound");
        }
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        // A fixed serial number keeps the bytes the same from bake to bake.
        ogg_stream_init(&stream, 0x7457);
        ready = true;
    }
    ~Encoder() {
        if (!ready) return;
        // Reverse order of setup: the block refers to `dsp` and `dsp` to `info`, so each goes
        // before what it points to.
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    // A copy would hold pointers into the original and free the same memory twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
};

void put_page(std::string& out, const ogg_page& page) {
    // The page points into the stream's own memory, valid only until the next call on it, so the
    // bytes are copied at once.
    out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
}

void write_headers(Encoder& e, std::string& out) {
    ogg_packet id, comments, codebooks;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &id, &comments, &codebooks);
    // Vorbis decoders require these three packets first and in this order.
    ogg_stream_packetin(&e.stream, &id);
    ogg_stream_packetin(&e.stream, &comments);
    ogg_stream_packetin(&e.stream, &codebooks);
    // The audio starts on a page of its own, as players expect.
    for (ogg_page page; ogg_stream_flush(&e.stream, &page) != 0;) put_page(out, page);
}

// Takes every block the analysis has ready and appends the pages it fills.
void drain(Encoder& e, std::string& out) {
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
        // No packet is asked for here because the bitrate calls below hand it out.
        vorbis_analysis(&e.block, nullptr);
        vorbis_bitrate_addblock(&e.block);
        for (ogg_packet packet; vorbis_bitrate_flushpacket(&e.dsp, &packet) == 1;) {
            ogg_stream_packetin(&e.stream, &packet);
            // Gives up only full pages; a partial one waits in the stream for later packets or the
            // final flush.
            for (ogg_page page; ogg_stream_pageout(&e.stream, &page) != 0;) put_page(out, page);
        }
    }
}

}  // namespace

void write_ogg(const std::filesystem::path& path, const Sound& sound, float quality) {
    const int channels = static_cast<int>(sound.channels.size());
    if (channels == 0) throw std::runtime_error("baker: no channels to save in " + path.string());
    Encoder e(channels, quality);
    std::string out;
    write_headers(e, out);
    constexpr std::size_t kChunk = 4096;
    for (std::size_t at = 0; at < sound.frames(); at += kChunk) {
        // The last chunk may be short: 10000 frames go in as 4096, 4096 and 1808.
        const std::size_t n = std::min(kChunk, sound.frames() - at);
        float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
        for (int c = 0; c < channels; ++c) {
            const Signal& s = sound.channels[static_cast<std::size_t>(c)];
            for (std::size_t i = 0; i < n; ++i) buffer[c][i] = std::clamp(s[at + i], -1.0f, 1.0f);
        }
        vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
        drain(e, out);
    }
    vorbis_analysis_wrote(&e.dsp, 0);  // the end of the stream
    drain(e, out);
    for (ogg_page page; ogg_stream_flush(&e.stream, &page) != 0;) put_page(out, page);

    std::ofstream file(path, std::ios::binary);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    // A failed open leaves the stream in the same failed state, so this test catches that too.
    if (!file) throw std::runtime_error("baker: cannot write " + path.string());
}

}  // namespace baker::sounds
