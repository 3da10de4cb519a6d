#pragma once

#include "tests/support/Rig.h"

/*  Measures the moving tap from outside. With no feedback and only the wet signal at full level, a ramp x[n] = n comes
    out as (n - delay) + (n - kFixedTap), from which the delay in samples follows.
*/

inline Rig::Settings probeSettings (const Rig::Settings& others)
{
    Rig::Settings settings { { "Feedback", 0.0f }, { "Level", 100.0f }, { "Mix", 100.0f } };
    settings.insert (settings.end(), others.begin(), others.end());
    return settings;
}

struct Delays
{
    float left, right;
};

/** Processes one block, and returns the delays in samples at its end. */
inline Delays measureDelays (Rig& rig, int blockSize = Rig::kBlockSize)
{
    Signal ramp ((size_t) blockSize);
    std::iota (ramp.begin(), ramp.end(), 0.0f);

    const auto output = rig.process (ramp, blockSize);
    const auto withoutDelay = 2.0f * ramp.back() - kFixedTap;
    return { withoutDelay - output.left.back(), withoutDelay - output.right.back() };
}
