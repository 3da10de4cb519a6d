#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

using Signal = std::vector<float>;

constexpr int kSampleRate = 48000;

/** The 3 ms of the fixed tap, at that rate. */
constexpr int kFixedTap = 144;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline Signal constant (int length, float value)
{
    return Signal ((size_t) length, value);
}

inline Signal impulse (int length)
{
    auto signal = constant (length, 0.0f);
    signal[0] = 1.0f;
    return signal;
}

/** White noise with a peak of 0.25. */
inline Signal noise (int length, unsigned seed = 1)
{
    std::minstd_rand random (seed);
    std::uniform_real_distribution<float> level (-0.25f, 0.25f);

    Signal signal ((size_t) length);
    std::generate (signal.begin(), signal.end(), [&] { return level (random); });
    return signal;
}

inline Signal lastOf (const Signal& signal, int length)
{
    return { signal.end() - length, signal.end() };
}

/** The greatest magnitude. A NaN counts as infinite, so that it fails any upper limit. */
inline float peak (const Signal& signal)
{
    auto greatest = 0.0f;

    for (const auto sample : signal)
        greatest = std::isnan (sample) ? kInfinity : std::max (greatest, std::abs (sample));

    return greatest;
}

inline double rms (const Signal& signal)
{
    auto energy = 0.0;

    for (const double sample : signal)
        energy += sample * sample;

    return std::sqrt (energy / (double) signal.size());
}

/** The greatest difference between two signals: infinite if they differ in length. */
inline float distance (Signal a, const Signal& b)
{
    if (a.size() != b.size())
        return kInfinity;

    std::transform (a.begin(), a.end(), b.begin(), a.begin(), std::minus<>());
    return peak (a);
}
