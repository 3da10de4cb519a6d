#pragma once

#include <array>

/** The low-frequency oscillator that sweeps the flanger's delay. Each of its four shapes starts at 0, rises first,
    and stays within -1 and +1. It lives on the audio thread, where its owner sets its state between blocks.
*/
class LFO
{
public:
    /** In the order of the Waveform parameter's choices. */
    enum Shape
    {
        sine,
        triangle,
        trapezoid,
        parabolic
    };

    static constexpr double kNoSyncPosition = -1.0;
    static constexpr int kNoRestart = -1;

    LFO() noexcept;
    LFO (const LFO&) = delete;
    LFO& operator= (const LFO&) = delete;

    /** Writes the next `numSamples` values to `out`.

        @param rate         in Hz, one for each sample. A pending `syncPosition` is resolved with `rate[0]`, which
                            must therefore exist even if the block is empty.
        @param phaseOffset  in cycles from 0 to 1, one for each sample, or null for none.
    */
    void generateBlock (int shape, const float* rate, const float* phaseOffset, float* out, int numSamples) noexcept;

    float sampleRate = 0.0f;
    float inverseSampleRate = 0.0f;

    /** In cycles, always in [0, 1). */
    float phase = 0.0f;

    /** The next block starts at the phase that its rate would reach after this many samples. */
    double syncPosition = kNoSyncPosition;

    /** The sample of the next block at which the phase returns to 0. It wins over a sync position. */
    int restartIndex = kNoRestart;

private:
    void applySyncPosition (double rateHz) noexcept;
    void advance (const float* rate, float* phases, int numSamples) noexcept;
    void applyShape (int shape, float* phases, int numSamples) const noexcept;
    float sineAt (float p) const noexcept;

    static constexpr unsigned tableSize = 2048;
    std::array<float, tableSize> sineTable;
};
