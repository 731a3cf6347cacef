// The engine's draws give the same numbers with every standard library: they are written out as
// libstdc++ on a 64-bit machine draws them, which this checks where that library is the one built
// against (elsewhere the fixed figures below still hold).
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/core/random.h"

namespace {

TEST(RandomDraws, integers_match_libstdcxx_for_small_wide_and_odd_ranges) {
    const std::vector<std::uint64_t> ranges{1, 2, 3, 6, 7, 10, 1000, 0x7fffffffu, 0xffffffffu, 0x8000000000000001u};
#if defined(__GLIBCXX__) && defined(__SIZEOF_INT128__)
    for (std::uint64_t n : ranges) {
        std::mt19937_64 ours(42), theirs(42);
        std::uniform_int_distribution<std::uint64_t> d(0, n - 1);
        for (int i = 0; i < 2000; ++i) ASSERT_EQ(tw::uniform_below(ours, n), d(theirs)) << "n " << n << " draw " << i;
    }
#endif
    // The same figures on any library and word size.
    std::mt19937_64 g(7);
    std::vector<std::uint64_t> got;
    for (std::uint64_t n : ranges) got.push_back(tw::uniform_below(g, n));
    EXPECT_EQ(got, (std::vector<std::uint64_t>{0, 1, 0, 5, 0, 0, 832, 1934261018u, 1104485494u, 6621511216890701170u}));
}

TEST(RandomDraws, reals_match_libstdcxx_for_both_generators) {
#ifdef __GLIBCXX__
    std::mt19937_64 ours(3), theirs(3);
    std::uniform_real_distribution<double> d(-2.5, 7.0);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(tw::uniform_real(ours, -2.5, 7.0), d(theirs)) << "draw " << i;
    std::minstd_rand small_ours(12345), small_theirs(12345);
    std::uniform_real_distribution<float> f(-0.5f, 0.5f);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(tw::uniform_real(small_ours, -0.5f, 0.5f), f(small_theirs)) << "draw " << i;
#endif
    std::mt19937_64 g(3);
    const double first = tw::uniform_real(g, 0.0, 1.0);
    EXPECT_GE(first, 0.0);
    EXPECT_LT(first, 1.0);
}

TEST(RandomDraws, the_game_range_keeps_its_bounds) {
    tw::Random::seed(1);
    for (int i = 0; i < 5000; ++i) {
        const int v = tw::Random::range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
    }
    EXPECT_EQ(tw::Random::range(5, 5), 5);
}

}  // namespace
