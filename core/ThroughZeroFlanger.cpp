#include "core/ThroughZeroFlanger.h"

#include "core/SignalMaths.h"

namespace
{

constexpr double kDryLineSeconds = 0.1;
constexpr float kFixedTapSeconds = 0.003f;
constexpr float kDcBlockerHz = 20.0f;

/** A one-sample loop at full feedback would never decay, so ease off below 0.1 ms, to 90 % at zero delay. */
float loopGain (float feedback, float delaySeconds) noexcept
{
    const auto easing = std::min (delaySeconds * 1000.0f + 0.9f, 1.0f);
    return feedback < 0.0f ? feedback : feedback * easing;
}

/** Four-point, third-order Hermite interpolation at `t` of the way from `y0` to `y1`. */
float hermite (float yBefore, float y0, float y1, float y2, float t) noexcept
{
    const auto c1 = 0.5f * (y1 - yBefore);
    const auto c2 = yBefore - 2.5f * y0 + 2.0f * y1 - 0.5f * y2;
    const auto c3 = 1.5f * (y0 - y1) + 0.5f * (y2 - yBefore);

    return ((c3 * t + c2) * t + c1) * t + y0;
}

/** Brings an index that is less than one length outside a circular line back into it. */
int wrapIndex (int index, int length) noexcept
{
    return index < 0 ? index + length : index >= length ? index - length : index;
}

/** The value of a circular line at `t` of the way from sample `k` to the next. `k` may have rounded up to `length`. */
float readLine (const float* line, int length, int newest, int k, float t) noexcept
{
    // Nearly always, the four taps simply lie side by side.
    if (k >= 1 && k < length - 2 && k + 1 != newest)
        return hermite (line[k - 1], line[k], line[k + 1], line[k + 2], t);

    const auto at = [=] (int index) { return line[wrapIndex (index, length)]; };

    // Beyond the newest sample lies the oldest. Feeding that back would lift the loop's gain above 1.
    const auto last = wrapIndex (k + 1, length) == newest ? k + 1 : k + 2;

    return hermite (at (k - 1), at (k), at (k + 1), at (last), t);
}

} // namespace

//==============================================================================
/** A stretch of samples within which neither the write positions nor the fixed tap pass the end of a line.
    The feedback loop has to go sample by sample. All else is done before or after it, in passes that vectorise.
*/
struct ThroughZeroFlanger::Run
{
    static constexpr int kMaxLength = 256;

    int length = 0;
    int tapIndex[kMaxLength];
    float tapFraction[kMaxLength];
    float gain[kMaxLength];
    float wet[kMaxLength];
};

//==============================================================================
void ThroughZeroFlanger::setSampleRate (float newSampleRate)
{
    sampleRate = newSampleRate;

    delayLength = (int) (maxDelay * sampleRate);
    delayLine.resize ((size_t) delayLength);

    dryLength = (int) (kDryLineSeconds * sampleRate);
    dryLine.resize ((size_t) dryLength);
    dryWriteIndex = 0;
    dryTap = (int) (sampleRate * kFixedTapSeconds);

    dcCoefficient = tallowick::onePoleCoefficient (kDcBlockerHz, sampleRate);

    clear();
}

void ThroughZeroFlanger::clear() noexcept
{
    std::fill (delayLine.begin(), delayLine.end(), 0.0f);
    std::fill (dryLine.begin(), dryLine.end(), 0.0f);
    writeIndex = 0;
    feedbackSample = 0.0f;
    dcState = 0.0f;
}

void ThroughZeroFlanger::processBlock (const float* input,
                                       const float* delay,
                                       const float* feedback,
                                       float* output,
                                       int numSamples) noexcept
{
    Run run;

    for (int done = 0; done < numSamples; done += run.length)
    {
        run.length = std::min ({ numSamples - done, Run::kMaxLength, delayLength - writeIndex,
                                 dryLength - std::max (dryWriteIndex, dryReadIndex()) });

        planRun (run, delay + done, feedback + done);
        runFeedbackLoop (run, input + done);
        sumTaps (run, feedback + done, output + done);

        writeIndex = wrapIndex (writeIndex + run.length, delayLength);
        dryWriteIndex = wrapIndex (dryWriteIndex + run.length, dryLength);
    }

    // A single NaN or infinite input sample would otherwise circle in the loop for good.
    if (! std::isfinite (feedbackSample))
        clear();
}

int ThroughZeroFlanger::dryReadIndex() const noexcept
{
    return wrapIndex (dryWriteIndex - dryTap, dryLength);
}

void ThroughZeroFlanger::planRun (Run& run, const float* delay, const float* feedback) const noexcept
{
    const auto lineLength = (float) delayLength;

    for (int i = 0; i < run.length; ++i)
    {
        const auto delaySamples = tallowick::limit (delay[i], 0.0f, maxDelay) * sampleRate;
        const auto unwrapped = (float) (writeIndex + i) - delaySamples;
        const auto position = unwrapped < 0.0f ? unwrapped + lineLength : unwrapped;

        run.tapIndex[i] = (int) position;
        run.tapFraction[i] = position - (float) run.tapIndex[i];
        run.gain[i] = loopGain (feedback[i], delay[i]);
    }
}

void ThroughZeroFlanger::runFeedbackLoop (Run& run, const float* input) noexcept
{
    auto* const line = delayLine.data();
    const auto dcStep = dcCoefficient;
    auto fedBack = feedbackSample;
    auto dc = dcState;

    for (int i = 0; i < run.length; ++i)
    {
        const auto newest = writeIndex + i;
        line[newest] = run.gain[i] * fedBack + input[i];

        const auto wet = readLine (line, delayLength, newest, run.tapIndex[i], run.tapFraction[i]);
        dc = tallowick::onePoleStep (dc, wet, dcStep);
        fedBack = wet - dc;
        run.wet[i] = wet;
    }

    feedbackSample = fedBack;
    dcState = dc;
}

void ThroughZeroFlanger::sumTaps (const Run& run, const float* feedback, float* output) noexcept
{
    // Both lines carry the same signal, so the fixed tap hears the feedback too.
    std::copy_n (delayLine.data() + writeIndex, run.length, dryLine.data() + dryWriteIndex);
    const auto* const fixedTap = dryLine.data() + dryReadIndex();

    for (int i = 0; i < run.length; ++i)
        output[i] = (feedback[i] < 0.0f ? -run.wet[i] : run.wet[i]) + fixedTap[i];
}
