/*
 * Computes a looping chord with a burst of noise on each beat. Apart from the noise, a sample
 * depends only on its position, so reads may start anywhere.
 */
#include "host/TestSound.h"

namespace host
{

namespace
{
    constexpr int kSampleRate = 48000;
    // At two beats a second this makes 16 whole beats, and 110.25 Hz fits in 882 cycles, so the
    // loop has no seam.
    constexpr int kSeconds = 8;
    constexpr double kBeatsPerSecond = 2.0;

    /** A minor. Each note has a whole number of cycles in the loop. */
    constexpr double kChordHz[] = { 55.0, 110.25, 164.75, 220.0, 261.625 };

    double fractionOf (double x)
    {
        return x - std::floor (x);
    }

    float soundAt (double seconds, double noise)
    {
        auto sawtooths = 0.0;

        // The added 0.5 starts each wave at zero: 2 * 0.5 - 1.
        for (const auto hz : kChordHz)
            sawtooths += 2.0 * fractionOf (hz * seconds + 0.5) - 1.0;

        // Falls from 1 on the beat to about 0.0025 just before the next.
        const auto burst = std::exp (-6.0 * fractionOf (kBeatsPerSecond * seconds));
        return (float) (0.04 * sawtooths + (0.02 + 0.1 * burst) * noise);
    }
} // namespace

TestSound::TestSound (unsigned channelCount)
    : AudioFormatReader (nullptr, "Test sound")
{
    sampleRate = kSampleRate;
    lengthInSamples = kSeconds * kSampleRate;
    numChannels = channelCount;
    // A render takes its bit depth from here.
    bitsPerSample = 24;
    usesFloatingPointData = true;
}

bool TestSound::readSamples (int* const* channels, int channelCount, int offset, juce::int64 start, int numSamples)
{
    for (int i = 0; i < numSamples; ++i)
    {
        // Drawn once per frame, so the channels are identical.
        const auto sample = soundAt ((double) (start + i) / kSampleRate, 2.0 * random.nextDouble() - 1.0);

        // JUCE passes floating-point samples through pointers to int.
        for (int channel = 0; channel < channelCount; ++channel)
            if (channels[channel] != nullptr)
                reinterpret_cast<float*> (channels[channel])[offset + i] = sample;
    }

    return true;
}

} // namespace host
