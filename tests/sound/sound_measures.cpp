/*
 * Reduces vectors of samples to single figures in the time and frequency domains. The functions
 * keep no state between calls, and all but the stereo fold read their vector as one channel, so
 * interleaved sound has to be folded first. The two spectral measures share a small owner of FFTW
 * buffers and plans: they fill its real buffer, execute a plan and read the result in place.
 */
#include "sound_measures.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <memory>
#include <numbers>

namespace sound_measures {

namespace {

// FFTW's plans and buffers, freed with their owner.
struct Fft {
    // The members are initialised in declaration order, so the buffers must stay declared before
    // the plans bound to them. Neither transform is normalised: forward then inverse returns the
    // input times n.
    explicit Fft(std::size_t n)
        : n(n), real(fftw_alloc_real(n)), spectrum(fftw_alloc_complex(n / 2 + 1)),
          forward(fftw_plan_dft_r2c_1d(static_cast<int>(n), real, spectrum, FFTW_ESTIMATE)),
          inverse(fftw_plan_dft_c2r_1d(static_cast<int>(n), spectrum, real, FFTW_ESTIMATE)) {}
    ~Fft() {
        fftw_destroy_plan(forward);
        fftw_destroy_plan(inverse);
        fftw_free(real);
        fftw_free(spectrum);
    }
    // A copy would destroy the same plans and free the same buffers twice.
    Fft(const Fft&) = delete;
    Fft& operator=(const Fft&) = delete;
    std::size_t n;
    double* real;
    fftw_complex* spectrum;
    fftw_plan forward, inverse;
};

// A power of two comes back unchanged: 1024 gives 1024, 1025 gives 2048, and 0 gives 1.
std::size_t power_of_two_above(std::size_t n) {
    std::size_t p = 1;
    while (p < n) p <<= 1;
    return p;
}

}  // namespace

std::vector<float> mono(const std::vector<float>& stereo) {
    std::vector<float> out(stereo.size() / 2);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = 0.5f * (stereo[2 * i] + stereo[2 * i + 1]);
    return out;
}

double rms_db(const std::vector<float>& x) {
    double sum = 0;
    for (float v : x) sum += static_cast<double>(v) * v;
    // The divisor of at least 1 makes empty input give -inf, like silence, instead of NaN.
    return 10 * std::log10(sum / static_cast<double>(std::max<std::size_t>(x.size(), 1)));
}

float peak(const std::vector<float>& x) {
    float most = 0;
    for (float v : x) most = std::max(most, std::abs(v));
    return most;
}

int transients(const std::vector<float>& x) {
    // The energy of the signal's slope: attacks and clicks stand out of a smooth bed.
    constexpr std::size_t frame = 128, history = 4, gap = 2;
    constexpr double floor = 1e-8 * frame;
    std::vector<double> energy(x.size() / frame);
    // Sample 0 has no predecessor, so the first frame sums 127 slopes; samples after the last
    // whole frame are ignored.
    for (std::size_t k = 0; k < energy.size(); ++k)
        for (std::size_t i = std::max<std::size_t>(k * frame, 1); i < (k + 1) * frame; ++i) {
            const double slope = static_cast<double>(x[i]) - x[i - 1];
            energy[k] += slope * slope;
        }
    int count = 0;
    std::size_t last = 0;
    for (std::size_t k = history; k < energy.size(); ++k) {
        double before = 0;
        for (std::size_t h = 1; h <= history; ++h) before += energy[k - h];
        before /= history;
        // With energies 1, 1, 1, 1, 9, 9 (all above the floor), the first 9 counts against a mean
        // of 1; the second beats twice its mean of 3 but comes only one frame later, so it is
        // dropped.
        if (energy[k] > floor && energy[k] > 2 * before && (count == 0 || k - last >= gap)) {
            ++count;
            last = k;
        }
    }
    return count;
}

double spectral_centroid(const std::vector<float>& x, double rate) {
    constexpr std::size_t n = 2048;
    Fft fft(n);
    std::vector<double> power(n / 2 + 1);
    // Windows overlap by half, so sound faded by one window's taper weighs more in the next. Input
    // shorter than one window yields 0.
    for (std::size_t at = 0; at + n <= x.size(); at += n / 2) {
        for (std::size_t i = 0; i < n; ++i)
            fft.real[i] = x[at + i] * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / n));
        fftw_execute(fft.forward);
        for (std::size_t b = 0; b <= n / 2; ++b) power[b] += fft.spectrum[b][0] * fft.spectrum[b][0] + fft.spectrum[b][1] * fft.spectrum[b][1];
    }
    double weighted = 0, total = 0;
    // Bin 0 is left out: a constant offset would add to the total and pull the mean down.
    for (std::size_t b = 1; b <= n / 2; ++b) {
        weighted += power[b] * static_cast<double>(b) * rate / n;
        total += power[b];
    }
    return total > 0 ? weighted / total : 0;
}

double worst_repeat(const std::vector<float>& sound, std::size_t window) {
    // Compared on the slope (sample to sample), so that the lowest rumble, which any two soft
    // thuds share, does not make them look alike; a true repeat matches on the slope as well.
    std::vector<float> x(sound.size());
    for (std::size_t i = 1; i < sound.size(); ++i) x[i] = sound[i] - sound[i - 1];
    const std::size_t n = x.size();
    if (n < 3 * window) return 0;
    // Sliding energy of the sound, for normalising each lag.
    std::vector<double> prefix(n + 1);
    for (std::size_t i = 0; i < n; ++i) prefix[i + 1] = prefix[i] + static_cast<double>(x[i]) * x[i];
    // The zero padding keeps the circular correlation from wrapping into the lags read below: with
    // n = 1000 and window = 100 the size is 2048, and negative lags land at 1949 and above, past
    // the last one read, 900.
    const std::size_t size = power_of_two_above(n + window);
    Fft signal(size), stretch(size);
    std::fill_n(signal.real, size, 0.0);
    std::copy(x.begin(), x.end(), signal.real);
    fftw_execute(signal.forward);
    std::vector<std::complex<double>> sound_spectrum(size / 2 + 1);
    for (std::size_t b = 0; b <= size / 2; ++b) sound_spectrum[b] = {signal.spectrum[b][0], signal.spectrum[b][1]};
    double worst = 0;
    for (std::size_t at = 0; at + window <= n; at += window) {
        const double own = prefix[at + window] - prefix[at];
        // A nearly silent stretch "repeats" trivially in any other silence; it is not heard.
        if (own < 1e-9 * static_cast<double>(window)) continue;
        // The previous inverse transform left its correlation in this buffer, so it is cleared
        // before each stretch.
        std::fill_n(stretch.real, size, 0.0);
        std::copy(x.begin() + static_cast<std::ptrdiff_t>(at), x.begin() + static_cast<std::ptrdiff_t>(at + window), stretch.real);
        fftw_execute(stretch.forward);
        // Correlation is the product with the conjugate; the inverse gives every lag at once.
        for (std::size_t b = 0; b <= size / 2; ++b) {
            const std::complex<double> p = sound_spectrum[b] * std::conj(std::complex<double>(stretch.spectrum[b][0], stretch.spectrum[b][1]));
            stretch.spectrum[b][0] = p.real();
            stretch.spectrum[b][1] = p.imag();
        }
        fftw_execute(stretch.inverse);
        for (std::size_t lag = 0; lag + window <= n; ++lag) {
            // For at = 200 and window = 100, lags 101 to 299 are skipped; 100 and 300 only touch
            // the stretch and are compared.
            if (lag + window > at && lag < at + window) continue;  // overlaps itself
            const double there = prefix[lag + window] - prefix[lag];
            if (there <= 0) continue;
            // Dividing by size undoes FFTW's scaling, and the root of both energies bounds the
            // result to about -1 to 1.
            const double r = stretch.real[lag] / static_cast<double>(size) / std::sqrt(own * there);
            // The magnitude makes a repeat with inverted sign count too.
            worst = std::max(worst, std::abs(r));
        }
    }
    return worst;
}

}  // namespace sound_measures
