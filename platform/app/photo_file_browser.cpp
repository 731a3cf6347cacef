// The browser's body of the photo seam: the PNG is offered as a download
// (the browser's own save dialog or downloads folder), and a copy is kept in
// the page's memory for the studio's thumbnail.
#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include <fstream>
#include <system_error>

#include "photo_file.h"

namespace {

// A Blob of the bytes, handed to a link with a download name and clicked.
EM_JS(int, twirl_js_download, (const unsigned char* bytes, int size, const char* name), {
    try {
        var blob = new Blob([HEAPU8.slice(bytes, bytes + size)], {type: "image/png"});
        var link = document.createElement("a");
        link.href = URL.createObjectURL(blob);
        link.download = UTF8ToString(name);
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(function() { URL.revokeObjectURL(link.href); }, 10000);
        return 1;
    } catch (e) {
        console.log("photo: the download was refused: " + e);
        return 0;
    }
});

std::filesystem::path& kept_in() {
    static std::filesystem::path folder;
    return folder;
}

}  // namespace

namespace tw {

PhotoSaved save_photo_file(std::span<const std::uint8_t> png, const std::string& file_name) {
    if (!twirl_js_download(png.data(), static_cast<int>(png.size()), file_name.c_str()))
        return {false, "", "the browser refused the download of " + file_name};
    // The thumbnail's copy, in memory only: a new name for each photo, as on the desktop.
    const std::filesystem::path folder = pictures_folder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path wanted(file_name);
    for (int n = 1; n < 100000; ++n) {
        const auto file = folder / (n == 1 ? file_name : wanted.stem().string() + " " + std::to_string(n) +
                                                             wanted.extension().string());
        if (std::filesystem::exists(file)) continue;
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (out) return {true, file.string(), ""};
        break;
    }
    return {false, "", "the photo was offered as a download, but no copy could be kept for its thumbnail"};
}

std::filesystem::path pictures_folder() { return kept_in().empty() ? std::filesystem::path("/photos") : kept_in(); }

void keep_photos_in(std::filesystem::path folder) { kept_in() = std::move(folder); }

}  // namespace tw

#endif  // __EMSCRIPTEN__
