/*
 * Tests the flanger alone, with impulses, noise and constant signals whose results can be worked
 * out by hand. It adds two taps, a fixed one and one that moves, and feeds the moving one back.
 * Delays are given in samples and turned into the seconds that the flanger expects. It keeps its
 * state between calls, so a test clears it wherever earlier sound would disturb the result.
 */
#include "core/ThroughZeroFlanger.h"
#include "tests/support/Signals.h"

#include <gmock/gmock.h>

using testing::FloatNear;
using testing::Pointwise;

namespace
{

struct Flanger : testing::Test
{
    Flanger() { flanger.setSampleRate (kSampleRate); }

    Signal process (const Signal& input, float delaySamples, float feedback)
    {
        const auto length = (int) input.size();
        const auto delays = constant (length, delaySamples / kSampleRate);
        const auto amounts = constant (length, feedback);

        Signal output (input.size());
        flanger.processBlock (input.data(), delays.data(), amounts.data(), output.data(), length);
        return output;
    }

    Signal impulseResponse (int length, float delaySamples, float feedback)
    {
        // Sound left in the lines by an earlier call would add to the response.
        flanger.clear();
        return process (impulse (length), delaySamples, feedback);
    }

    ThroughZeroFlanger flanger;
};

/** What the 20 Hz DC blocker lets through of a lone sample: exp (-2 pi 20 / 48000). */
constexpr float kDcBlockerGain = 0.997385f;

} // namespace

TEST_F (Flanger, AddsItsTwoTapsAllTheWayRoundTheLines)
{
    const auto input = noise (15000);

    // A negative delay acts as 0, as the maximum below expects. 288 is twice the fixed tap.
    for (const auto delay : { -48, 0, 1, 2, 288 })
    {
        flanger.clear();
        const auto output = process (input, (float) delay, 0.0f);
        const auto at = [&] (int i) { return i >= 0 ? input[(size_t) i] : 0.0f; };

        for (int i = 0; i < (int) input.size(); ++i)
            ASSERT_NEAR (output[(size_t) i], at (i - std::max (delay, 0)) + at (i - kFixedTap), 1.0e-4f)
                << delay << ", " << i;
    }
}

TEST_F (Flanger, TheFixedTapFollowsTheSampleRateInWholeSamples)
{
    for (const auto& [sampleRate, tap] : { std::pair (96000.0f, 288u), std::pair (44100.0f, 132u) })
    {
        // Fills the lines with loud feedback. The exact comparison below then holds only if
        // setting the sample rate also empties them.
        process (noise (1000), 10.0f, 0.9f);
        flanger.setSampleRate (sampleRate);

        // With a delay of 0 the impulse itself is the moving tap, and the fixed one adds its copy.
        // Three milliseconds are 288 samples at 96 kHz and 132.3 at 44.1 kHz, of which 132 are
        // used.
        auto expected = impulse (400);
        expected[tap] = 1.0f;
        EXPECT_EQ (process (impulse (400), 0.0f, 0.0f), expected);
    }
}

TEST_F (Flanger, InterpolatesWithTheCatmullRomKernel)
{
    const Signal kernelAtAQuarter { -0.0703125f, 0.8671875f, 0.2265625f, -0.0234375f, 0.0f };
    // The last five of 14 samples are numbers 9 to 13, around the delay of 10.25. The weight is
    // greatest at 10, and the first four add up to 1.
    EXPECT_THAT (lastOf (impulseResponse (14, 10.25f, 0.0f), 5), Pointwise (FloatNear (1.0e-5f), kernelAtAQuarter));
}

TEST_F (Flanger, CancelsWhenTheTapsCoincideUnderNegativeFeedback)
{
    // Negative feedback inverts the moving tap, so at equal delays the two taps sum to silence.
    // With positive feedback they add.
    EXPECT_LT (peak (process (noise (kSampleRate), kFixedTap, -0.5f)), 1.0e-4f);
    EXPECT_GT (peak (process (noise (kSampleRate), kFixedTap, 0.5f)), 0.5f);
}

TEST_F (Flanger, FeedsTheMovingTapBackIntoBothTapsBeforeInvertingIt)
{
    const auto response = impulseResponse (300, 100.0f, -0.5f);

    // The moving tap comes out inverted at 100. The loop adds one sample, so its echo is at 100 +
    // 1 + 100, where -0.5 is inverted to 0.5. The fixed tap reads the same echo without inverting
    // it.
    EXPECT_NEAR (response[100], -1.0f, 1.0e-3f);
    EXPECT_NEAR (response[201], 0.5f * kDcBlockerGain, 1.0e-3f);
    EXPECT_NEAR (response[101 + kFixedTap], -0.5f * kDcBlockerGain, 2.0e-3f);
}

TEST_F (Flanger, EasesOffPositiveFeedbackOnlyNearZeroDelay)
{
    // The first echo comes at twice the delay plus one: 1, 7 and 11. The loop gain fits a straight
    // rise from 0.9 to 1 over 4.8 samples, so 3 samples give 0.9 + 0.0625. Negative feedback is
    // not reduced.
    EXPECT_NEAR (impulseResponse (2, 0.0f, 1.0f)[1], 0.9f * kDcBlockerGain, 1.0e-5f);
    EXPECT_NEAR (impulseResponse (8, 3.0f, 1.0f)[7], 0.9625f * kDcBlockerGain, 1.0e-5f);
    EXPECT_NEAR (impulseResponse (12, 5.0f, 1.0f)[11], kDcBlockerGain, 1.0e-5f);
    EXPECT_NEAR (impulseResponse (2, 0.0f, -1.0f)[1], kDcBlockerGain, 1.0e-5f);
}

TEST_F (Flanger, KeepsDirectCurrentOutOfTheLoop)
{
    // Each tap passes the 0.25 once, which makes 0.5. Fed back at 0.9, the constant would build up
    // to ten times its size.
    EXPECT_NEAR (process (constant (kSampleRate, 0.25f), 50.0f, 0.9f).back(), 0.5f, 1.0e-3f);
}

TEST_F (Flanger, StaysBoundedAtFullFeedbackWithLessThanASampleOfDelay)
{
    EXPECT_LT (peak (process (noise (15 * kSampleRate), 0.288f, 1.0f)), 3.0f);
}

TEST_F (Flanger, AReadPositionJustBeforeTheStartOfTheLineWrapsToItsStart)
{
    // Adding the line's length to so small a negative position can round to the length itself, one
    // past the last sample.
    EXPECT_EQ (impulseResponse (1, 1.0e-5f, 0.0f)[0], 1.0f);
}

TEST_F (Flanger, RecoversFromASampleThatIsNotFinite)
{
    const auto input = noise (6000);
    const auto untouched = process (input, 20.5f, 0.5f);

    for (const auto poison : { kNaN, kInfinity })
    {
        auto poisoned = noise (256);
        poisoned[100] = poison;
        process (poisoned, 20.5f, 0.5f);

        // The flanger is not cleared in between. A difference of exactly zero means that the bad
        // sample left no trace and the state is as good as new.
        EXPECT_EQ (distance (process (input, 20.5f, 0.5f), untouched), 0.0f);
    }
}
