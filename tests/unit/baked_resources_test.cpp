// What the baker ships stays small enough for a cheap phone: the resources'
// total size is within the install budget, and every sound is Ogg Vorbis that
// the game resolves by its resource path and knows the length of.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/log.h"
#include "platform/resources/resources.h"

namespace {

namespace fs = std::filesystem;

/// Bytes the baked resources may take: 12 MB installed, less about 1 MB of stripped game.
constexpr std::uintmax_t kResourcesBudget = std::uintmax_t{11} << 20;

class BakedResources : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(root_ / "Audio")) GTEST_SKIP() << "no baked resources in this build";
        tw::Log::set_echo(false);
        tw::Resources::main().set_root(root_);
    }
    void TearDown() override { tw::Resources::main().set_root({}); }
    fs::path root_ = TWIRL_RESOURCES;
};

TEST_F(BakedResources, the_baked_resources_stay_within_the_install_budget) {
    std::uintmax_t total = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root_))
        if (entry.is_regular_file()) total += entry.file_size();
    EXPECT_LE(total, kResourcesBudget) << "the baked resources take " << total << " bytes";
}

TEST_F(BakedResources, every_sound_is_ogg_vorbis_resolved_by_its_path_with_its_length) {
    int sounds = 0;
    for (const auto& entry : fs::directory_iterator(root_ / "Audio")) {
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_EQ(entry.path().extension(), ".ogg");
        const tw::AudioClip* clip = tw::Resources::main().clip("Audio/" + entry.path().stem().string());
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->file, entry.path());
        EXPECT_GT(clip->seconds, 0.01);
        ++sounds;
    }
    EXPECT_GT(sounds, 20);
    // The tunes are at least 30 s long, and their length comes from the file's last page.
    for (const char* tune : {"Audio/Music1", "Audio/Music2", "Audio/Music3"}) {
        const tw::AudioClip* clip = tw::Resources::main().clip(tune);
        ASSERT_NE(clip, nullptr) << tune;
        EXPECT_GE(clip->seconds, 30) << tune;
        EXPECT_LT(clip->seconds, 300) << tune;
    }
}

}  // namespace
