// The README stays true: every file and folder its commands and code spans
// name is there (a renamed script or folder shows up here, not to a reader).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// The words of the README that a reader would type or look for: command lines of its shell blocks
/// (comments dropped) and its inline code spans.
std::vector<std::string> named_words(std::istream& readme) {
    std::vector<std::string> words;
    auto add_words = [&](const std::string& text) {
        std::istringstream in(text);
        for (std::string w; in >> w;) words.push_back(w);
    };
    bool in_block = false;
    for (std::string line; std::getline(readme, line);) {
        if (line.rfind("```", 0) == 0) {
            in_block = !in_block;
            continue;
        }
        if (in_block) {
            add_words(line.substr(0, line.find(" #")));
            continue;
        }
        for (std::size_t open = line.find('`'); open != std::string::npos; open = line.find('`', open)) {
            const std::size_t close = line.find('`', open + 1);
            if (close == std::string::npos) break;
            add_words(line.substr(open + 1, close - open - 1));
            open = close + 1;
        }
    }
    return words;
}

/// The part of a word that names a place in the tree ("" when it names none): a word with a slash,
/// relative, not a benchmark's name; a placeholder or pattern ("<target>", "idle_*") is cut off at its
/// folder.
std::string path_in(std::string w) {
    while (!w.empty() && (w.back() == ',' || w.back() == '.' || w.back() == ')' || w.back() == ':')) w.pop_back();
    if (w.rfind("./", 0) == 0) w = w.substr(2);
    if (w.find('/') == std::string::npos || w.front() == '/' || w.front() == '-' || w.rfind("BM_", 0) == 0) return "";
    const std::size_t wild = w.find_first_of("<*[");
    if (wild != std::string::npos) w = w.substr(0, w.rfind('/', wild) + 1);
    return w;
}

struct Places {
    fs::path source;
    fs::path build;  ///< the default build, or empty when this is another build: "build/…" is not checked then
};

/// Why the README's word does not lead anywhere, or "" when it does.
std::string missing(const std::string& path, const Places& at) {
    const std::string tree = path.substr(0, path.find('/'));
    // Other presets' trees (build-fuzz/findings …) hold what their runs leave behind.
    if (tree.rfind("build-", 0) == 0) return "";
    if (tree == "build") {
        if (at.build.empty()) return "";
        return fs::exists(at.build / path.substr(6)) ? "" : path + " (not in the default build " + at.build.string() + ")";
    }
    return fs::exists(at.source / path) ? "" : path;
}

std::vector<std::string> missing_paths(std::istream& readme, const Places& at) {
    std::set<std::string> gone;
    for (const std::string& w : named_words(readme)) {
        const std::string p = path_in(w);
        if (!p.empty())
            if (const std::string why = missing(p, at); !why.empty()) gone.insert(why);
    }
    return {gone.begin(), gone.end()};
}

Places here() { return {TWIRL_SOURCE_DIR, TWIRL_DEFAULT_BUILD_DIR}; }

TEST(Readme, every_path_its_commands_and_code_name_exists) {
    std::ifstream readme(fs::path(TWIRL_SOURCE_DIR) / "README.md");
    ASSERT_TRUE(readme) << "no README.md";
    EXPECT_EQ(missing_paths(readme, here()), std::vector<std::string>{});
}

TEST(Readme, a_script_folder_or_build_program_that_is_not_there_is_named) {
    std::istringstream readme(
        "Run `tests/scripts/shell/no_such.play`, see `platform/` and `fuzz/corpus/<target>`.\n"
        "```sh\n"
        "./build/twirl --script tests/scripts/gone/x.play --data-dir /tmp/twirl  # tools/not_here.sh\n"
        "tools/fuzz.sh 60 scene_file\n"
        "```\n"
        "`BM_SceneFrame/menu` is a benchmark; `build-fuzz/findings` fills when fuzzing.\n");
    const Places at{TWIRL_SOURCE_DIR, ""};
    EXPECT_EQ(missing_paths(readme, at),
              (std::vector<std::string>{"tests/scripts/gone/x.play", "tests/scripts/shell/no_such.play"}));
}

}  // namespace
