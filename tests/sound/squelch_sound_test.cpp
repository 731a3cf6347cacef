// The live squelch, measured offline since nobody listens in CI: louder and
// busier as the fingers move faster, fuller under two fingers, nearly silent
// under a resting one; the ten slime types apart in brightness or in how often
// something snaps; no quarter second heard twice within ten seconds; and
// nothing clipping, however hard it is kneaded.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "sound_measures.h"
#include "tests/support/squelch_materials.h"

namespace {

using namespace sound_measures;
using test_support::NamedMaterial;

constexpr double kRate = tw::Squelch::kRate;

const std::vector<NamedMaterial>& materials() {
    static const auto all = test_support::squelch_materials(TWIRL_GAME_DATA "/scenes/slime.json");
    return all;
}

std::vector<float> squelch(const tw::GrainMaterial& m, float speed, int fingers = 1, double seconds = 2,
                           std::uint32_t seed = 1) {
    return test_support::render_squelch(m, {speed, 0.5f, fingers}, seconds, seed);
}

struct Figures {
    double loudness_db = 0;
    double transients_per_second = 0;
    double centroid_hz = 0;
};

// The mean over three takes of 2 s each (other grains each time): a handful of grains more
// or less in one take would otherwise decide a comparison.
Figures measure(const tw::GrainMaterial& m, float speed, int fingers = 1) {
    Figures mean;
    constexpr int takes = 3;
    for (std::uint32_t seed = 1; seed <= takes; ++seed) {
        const auto x = mono(squelch(m, speed, fingers, 2, seed));
        mean.loudness_db += rms_db(x) / takes;
        mean.transients_per_second += transients(x) / 2.0 / takes;
        mean.centroid_hz += spectral_centroid(x, kRate) / takes;
    }
    return mean;
}

TEST(Squelch, theSlimeCatalogueGivesEveryTypeItsOwnMaterial) {
    ASSERT_EQ(materials().size(), 10u);
}

TEST(Squelch, everyTypeGrowsLouderAndBusierAsTheFingersMoveFaster) {
    constexpr float speeds[] = {0.15f, 0.5f, 1.0f};
    for (const auto& [name, m] : materials()) {
        Figures at[3];
        for (int s = 0; s < 3; ++s) at[s] = measure(m, speeds[s]);
        std::printf("%-9s loudness %6.1f %6.1f %6.1f dB   transients %5.1f %5.1f %5.1f /s\n", name.c_str(),
                    at[0].loudness_db, at[1].loudness_db, at[2].loudness_db, at[0].transients_per_second,
                    at[1].transients_per_second, at[2].transients_per_second);
        for (int s = 1; s < 3; ++s) {
            // Each step at least 3 dB louder and a quarter more transients: plainly heard, not a rounding.
            EXPECT_GT(at[s].loudness_db, at[s - 1].loudness_db + 3) << name << " at speed " << speeds[s];
            EXPECT_GT(at[s].transients_per_second, 1.25 * at[s - 1].transients_per_second) << name << " at speed " << speeds[s];
        }
    }
}

TEST(Squelch, aRestingFingerIsNearlySilentAndTwoFingersSoundFullerThanOne) {
    for (const auto& [name, m] : materials()) {
        const Figures resting = measure(m, 0);
        const Figures one = measure(m, 0.6f, 1), two = measure(m, 0.6f, 2);
        std::printf("%-9s resting %6.1f dB   one finger %6.1f dB %5.1f/s   two %6.1f dB %5.1f/s\n", name.c_str(),
                    resting.loudness_db, one.loudness_db, one.transients_per_second, two.loudness_db, two.transients_per_second);
        EXPECT_LT(resting.loudness_db, one.loudness_db - 20) << name;
        EXPECT_GT(two.loudness_db, one.loudness_db + 1.5) << name;
        EXPECT_GT(two.transients_per_second, 1.2 * one.transients_per_second) << name;
    }
}

TEST(Squelch, theTenTypesDifferInBrightnessOrInHowOftenTheySnap) {
    // Two types count as apart when their spectral centroids differ by a fifth or more, or
    // their transients per second by a third or more (under one finger kneading fast).
    constexpr double kCentroidApart = 1.20, kTransientsApart = 1.33;
    std::vector<Figures> figures;
    for (const auto& [name, m] : materials()) {
        figures.push_back(measure(m, 1.0f));
        std::printf("%-9s centroid %6.0f Hz   transients %5.1f /s   loudness %6.1f dB\n", name.c_str(),
                    figures.back().centroid_hz, figures.back().transients_per_second, figures.back().loudness_db);
    }
    auto ratio = [](double a, double b) { return std::max(a, b) / std::max(std::min(a, b), 1e-9); };
    for (std::size_t a = 0; a < figures.size(); ++a)
        for (std::size_t b = a + 1; b < figures.size(); ++b) {
            const double centroid = ratio(figures[a].centroid_hz, figures[b].centroid_hz);
            const double snaps = ratio(figures[a].transients_per_second, figures[b].transients_per_second);
            EXPECT_TRUE(centroid >= kCentroidApart || snaps >= kTransientsApart)
                << materials()[a].name << " and " << materials()[b].name << ": centroids x" << centroid << ", transients x" << snaps;
        }
}

TEST(Squelch, noQuarterSecondRepeatsWithinTenSeconds) {
    for (const auto& [name, m] : materials()) {
        const double worst = worst_repeat(mono(squelch(m, 0.6f, 1, 10)), static_cast<std::size_t>(0.25 * kRate));
        std::printf("%-9s worst correlation of a 250 ms stretch elsewhere in 10 s: %.3f\n", name.c_str(), worst);
        // A stretch played again scores near 1; two grains of a kind that merely sound alike up to about 0.6.
        EXPECT_LT(worst, 0.75) << name;
    }
}

TEST(Squelch, nothingClipsUnderTheHardestKnead) {
    for (const auto& [name, m] : materials()) {
        tw::Squelch s(7);
        s.set(m, {1.5f, 1.0f, 4});
        std::vector<float> out(2 * 512 * 256);
        for (std::size_t at = 0; at + 2 * 512 <= out.size(); at += 2 * 512) s.render(out.data() + at, 512);
        std::printf("%-9s peak %.3f (before the soft limit %.3f)\n", name.c_str(), peak(out), s.raw_peak());
        EXPECT_LT(peak(out), 1.0f) << name;
        // The limit only rounds off the rare loudest grain: the sound itself stays in range.
        EXPECT_LT(s.raw_peak(), 1.0f) << name;
    }
}

}  // namespace
