#pragma once

#include <vector>

/** One channel of the flanger: the sum of two taps of the same signal, one fixed at 3 ms and one that moves.

    Because the fixed tap is itself delayed, the moving tap can pass through it and run ahead. Where the two meet they
    add up, or cancel if the feedback is negative. It lives on the audio thread; only setSampleRate() allocates.
*/
class ThroughZeroFlanger
{
public:
    ThroughZeroFlanger() = default;
    ThroughZeroFlanger (const ThroughZeroFlanger&) = delete;
    ThroughZeroFlanger& operator= (const ThroughZeroFlanger&) = delete;

    /** Makes new, silent lines. Must be called before the first block. */
    void setSampleRate (float newSampleRate);

    /** Silences the lines and the feedback loop. */
    void clear() noexcept;

    /** @param delay     of the moving tap, in seconds, one for each sample.
        @param feedback  from -1 to +1, one for each sample. A negative amount also inverts the moving tap.
    */
    void processBlock (const float* input,
                       const float* delay,
                       const float* feedback,
                       float* output,
                       int numSamples) noexcept;

private:
    struct Run;

    int dryReadIndex() const noexcept;
    void planRun (Run&, const float* delay, const float* feedback) const noexcept;
    void runFeedbackLoop (Run&, const float* input) noexcept;
    void sumTaps (const Run&, const float* feedback, float* output) noexcept;

    /** In seconds. */
    static constexpr float maxDelay = 0.1f;

    float sampleRate = 44100.0f;

    // The line of the moving tap.
    std::vector<float> delayLine;
    int delayLength = 0;
    int writeIndex = 0;

    // The line of the fixed tap, which reads `dryTap` samples back.
    std::vector<float> dryLine;
    int dryLength = 0;
    int dryWriteIndex = 0;
    int dryTap = 0;

    // The feedback is the moving tap's previous sample, less the DC that `dcState` tracks.
    float feedbackSample = 0.0f;
    float dcCoefficient = 0.0f;
    float dcState = 0.0f;
};
