/*
 * Fills a block with low-frequency modulation in passes over one buffer: it first holds phases,
 * then phases with any offset added, and finally the waveform values computed from them. The
 * running phase carries over between blocks. A pending sync position becomes a phase before the
 * first pass, and a restart splits that pass in two.
 */
#include "core/LFO.h"

#include "core/SignalMaths.h"

namespace
{

/** Brings any phase into [0, 1), even one that has rounded up to 1 or that an absurd tempo has made infinite. */
float wrapPhase (float cycles) noexcept
{
    if (cycles >= 0.0f && cycles < 1.0f)
        return cycles;

    // Infinity minus infinity is NaN, which fails the test below and becomes 0.
    const auto fraction = cycles - std::floor (cycles);
    return fraction < 1.0f ? fraction : 0.0f;
}

float triangleAt (float p) noexcept
{
    if (p <= 0.25f)
        return 4.0f * p;

    return p <= 0.75f ? 2.0f - 4.0f * p : 4.0f * p - 4.0f;
}

/** A triangle of twice the height, with its peaks cut off. */
float trapezoidAt (float p) noexcept
{
    return tallowick::limit (2.0f * triangleAt (p), -1.0f, 1.0f);
}

float fourthPower (float x) noexcept
{
    return (x * x) * (x * x);
}

float parabolicAt (float p) noexcept
{
    // The halves meet at 0 when p = 0.5, and peak at 1 for p = 0.25 and -1 for p = 0.75.
    return p <= 0.5f ? 1.0f - fourthPower (4.0f * p - 1.0f) : fourthPower (4.0f * p - 3.0f) - 1.0f;
}

} // namespace

//==============================================================================
LFO::LFO() noexcept
{
    for (unsigned i = 0; i < tableSize; ++i)
        sineTable[i] = std::sin ((float) (i * (tallowick::kTwoPi / tableSize)));
}

void LFO::generateBlock (int shape, const float* rate, const float* phaseOffset, float* out, int numSamples) noexcept
{
    if (syncPosition >= 0.0)
        applySyncPosition (rate[0]);

    // Only the phase depends on the sample before. With a pass of its own, it leaves the rest free to be vectorised.
    if (restartIndex != kNoRestart && restartIndex < numSamples)
    {
        // At index 0 this writes nothing, and the reset below overrides a phase just set by a
        // sync.
        advance (rate, out, restartIndex);
        phase = 0.0f;
        advance (rate + restartIndex, out + restartIndex, numSamples - restartIndex);
        restartIndex = kNoRestart;
    }
    else
    {
        advance (rate, out, numSamples);
    }

    if (phaseOffset != nullptr)
    {
        for (int i = 0; i < numSamples; ++i)
        {
            // This shifts only the buffer, not the running phase. One subtraction is enough: 0.8 +
            // 0.5 becomes 0.3.
            const auto p = out[i] + phaseOffset[i];
            out[i] = p >= 1.0f ? p - 1.0f : p;
        }
    }

    applyShape (shape, out, numSamples);
}

void LFO::applySyncPosition (double rateHz) noexcept
{
    // At 48 kHz, 96000 samples are 2 s. A cycle at 0.8 Hz takes 1.25 s, so 0.75 s remain and the
    // phase is 0.6.
    const auto seconds = syncPosition * inverseSampleRate;
    const auto secondsIntoCycle = std::fmod (seconds, 1.0 / rateHz);

    phase = wrapPhase ((float) (secondsIntoCycle * rateHz));
    syncPosition = kNoSyncPosition;
}

void LFO::advance (const float* rate, float* phases, int numSamples) noexcept
{
    const auto secondsPerSample = inverseSampleRate;
    auto p = phase;

    for (int i = 0; i < numSamples; ++i)
    {
        phases[i] = p;
        p = wrapPhase (p + rate[i] * secondsPerSample);
    }

    phase = p;
}

void LFO::applyShape (int shape, float* phases, int numSamples) const noexcept
{
    const auto replaceBy = [=] (auto valueAt) { std::transform (phases, phases + numSamples, phases, valueAt); };

    switch (shape)
    {
        case triangle:
            return replaceBy (triangleAt);
        case trapezoid:
            return replaceBy (trapezoidAt);
        case parabolic:
            return replaceBy (parabolicAt);
        case sine:
        default:
            return replaceBy ([this] (float p) { return sineAt (p); });
    }
}

float LFO::sineAt (float p) const noexcept
{
    const auto position = p * (float) tableSize;
    const auto index = (int) position;

    const auto below = sineTable[(unsigned) index % tableSize];
    // After the last entry, 2047, the index wraps to entry 0.
    const auto above = sineTable[(unsigned) (index + 1) % tableSize];

    return below + (above - below) * (position - (float) index);
}
