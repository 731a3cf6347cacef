// The lock-free hand-over from the game thread to the audio thread: the reader
// only ever sees whole values, each newer than the last, never waiting.
#include <gtest/gtest.h>

#include <string_view>
#include <thread>

#include "platform/audio/latest_value.h"

namespace {

struct Numbers {
    long frame;
    float speed, depth;  // both derived from frame, so a torn copy shows
};

TEST(LatestValue, theReaderSeesOnlyWholeValuesEachNewerThanTheLast) {
    // Debian 12's qemu-arm crashes on starting any thread (a bare std::thread does too).
    if (std::string_view(TWIRL_TEST_EMULATOR).size() > 0) GTEST_SKIP() << "the emulator cannot run a second thread";
    tw::LatestValue<Numbers> value;
    constexpr long kFrames = 200000;
    std::thread writer([&] {
        for (long f = 1; f <= kFrames; ++f) value.publish({f, static_cast<float>(f % 1000), static_cast<float>(f % 1000) * 2});
    });
    Numbers seen{0, 0, 0};
    long last = 0, takes = 0;
    while (last < kFrames) {
        if (!value.take(seen)) continue;
        ++takes;
        ASSERT_GT(seen.frame, last);
        ASSERT_EQ(seen.speed, static_cast<float>(seen.frame % 1000));
        ASSERT_EQ(seen.depth, seen.speed * 2);
        last = seen.frame;
    }
    writer.join();
    EXPECT_GT(takes, 0);
    EXPECT_FALSE(value.take(seen));  // nothing new since
}

}  // namespace
