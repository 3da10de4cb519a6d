/*
 * Tests the sound itself, by measuring where the moving tap lies, by comparing output with
 * computed values, and by running two rigs that should agree. Noise made with the same length and
 * seed is identical, which allows exact comparisons between runs. A reset makes the parameters
 * take effect at once, while without it they glide, so whether a test calls it is part of what is
 * tested.
 */
#include "tests/support/DelayProbe.h"
#include "tests/support/Documents.h"

TEST (SignalPath, ZeroAndDepthPlaceTheMovingTapWithinSixMilliseconds)
{
    struct Case
    {
        float zero, depth, atCrest, atTrough;
    };

    // The trapezoid holds still at its crest and its trough. A millisecond is 48 samples.
    const Case cases[] = {
        { 0, 0, 144, 144 }, { 0, 50, 216, 72 }, { 1, -50, 120, 264 }, { 3, 100, 288, 144 }, { -3, 100, 144, 0 },
    };

    // The delay is 144 samples, plus 48 for each unit of Zero, plus or minus 1.44 for each unit of
    // Depth, held within 0 to 288. The row { 1, -50 } gives 192 - 72 = 120 and 192 + 72 = 264. The
    // row { 3, 100 } would reach 432 at its crest and stops at 288.
    for (const auto& [zero, depth, atCrest, atTrough] : cases)
    {
        Rig rig (probeSettings (
            { { "Zero", zero }, { "Depth", depth }, { "Waveform", 2 }, { "Frequency", 1 }, { "Stereo", 100 } }));
        rig.processor.reset();
        // A quarter of a second at 1 Hz brings the left LFO to its crest. Stereo at 100 sets the
        // right one half a cycle apart, which is its trough.
        rig.process (constant (kSampleRate / 4, 0.0f));

        const auto delays = measureDelays (rig);
        EXPECT_NEAR (delays.left, atCrest, 0.01f) << zero << ", " << depth;
        EXPECT_NEAR (delays.right, atTrough, 0.01f) << zero << ", " << depth;
    }
}

TEST (SignalPath, TheSweepRunsAtTheSetRateAndLagsByItsSmoothing)
{
    // At 10 Hz a cycle takes 4800 samples, so the climb from 144 to 288 takes 1200. The delay is
    // read at the last sample of a 480-sample block, index 479. Less the lag of both filters, that
    // leaves 449.44 samples of climb, for a delay of about 197.9.
    Rig rig (probeSettings ({ { "Depth", 100 }, { "Waveform", 1 }, { "Frequency", 10 } }));
    rig.processor.reset();

    // Each 500 Hz one-pole delays a ramp by 14.78 samples, and this triangle climbs 144 samples in 1200.
    EXPECT_NEAR (measureDelays (rig).left, 144.0f + (479.0f - 2.0f * 14.78f) * 144.0f / 1200.0f, 0.01f);
}

TEST (SignalPath, LevelScalesTheWetSignalAndMixBlendsItWithTheDry)
{
    Rig rig ({ { "Feedback", 0 }, { "Depth", 0 }, { "Level", 40 }, { "Mix", 25 } });
    rig.processor.reset();

    auto expected = constant (400, 0.0f);
    expected[0] = 0.75f;
    // A wet share of 0.25 at a level of 0.4 gives 0.1, doubled to 0.2 because both taps coincide
    // at zero depth and add up.
    expected[kFixedTap] = 0.25f * 0.4f * 2.0f;
    EXPECT_LT (distance (rig.process (impulse (400)).left, expected), 1.0e-5f);

    rig.set ("Mix", 0);
    // Gives the mix a second to glide to zero, after which the output has to equal the input
    // exactly.
    rig.process (noise (kSampleRate));
    EXPECT_EQ (rig.process (noise (1000)).right, noise (1000));
}

TEST (SignalPath, FadesInFromDryWithATimeConstantOfFortyMilliseconds)
{
    Rig rig ({ { "Level", 0 } });
    // With the level at zero the wet path is silent, so for a constant input of 1 the output is
    // the dry gain itself. At sample 1910, about 39.8 ms in, the expected gain is 1/e, or 0.368.
    const auto dryShare = rig.process (constant (kSampleRate, 1.0f)).left;

    for (const auto i : { 0u, 1910u, 5000u, 47999u })
        EXPECT_NEAR (dryShare[i], std::exp (-2.0 * M_PI * 4.0 * (i + 1) / kSampleRate), 2.0e-4) << i;
}

TEST (SignalPath, HalfASecondAfterFeedbackIsSetToZeroItSoundsLikeTheReopenedProject)
{
    struct Case
    {
        float feedback;
        int sampleRate, blockSize;
    };

    const Case cases[] = {
        { -50, 48000, 480 }, { -100, 8000, 1 }, { -100, 44100, 44100 }, { -100, 384000, 37 }, { -0.001f, 96000, 64 },
    };

    for (const auto& [feedback, sampleRate, blockSize] : cases)
    {
        Rig moved ({ { "Feedback", feedback }, { "Depth", 0 } }), reopened;
        const auto second = noise (sampleRate);

        moved.processor.prepareToPlay (sampleRate, blockSize);
        moved.process (second, blockSize);
        moved.set ("Feedback", 0);

        // The state is taken after feedback has gone to zero, so the reopened rig starts with the
        // same settings but has never run with feedback.
        restoreState (reopened.processor, saveState (moved.processor));
        reopened.processor.prepareToPlay (sampleRate, blockSize);
        // Gives both rigs the same second of input beforehand, so that a difference later on can
        // come only from the old feedback.
        reopened.process (second, blockSize);

        // The first half of the second is left out, as the change is still allowed to be heard
        // there.
        const auto heard = lastOf (moved.process (second, blockSize).left, sampleRate / 2);
        const auto expected = lastOf (reopened.process (second, blockSize).left, sampleRate / 2);
        EXPECT_LT (distance (heard, expected), 1.0e-6f) << feedback << " at " << sampleRate;
    }
}

TEST (SignalPath, TheTapStaysInvertedUnderAnyNegativeFeedbackAndWellIntoAGlideToZero)
{
    // With the taps together, an inverted one cancels the other. Noise that is not cancelled comes out at 0.14.
    Rig rig ({ { "Feedback", -0.001f }, { "Depth", 0 } });
    rig.process (noise (kSampleRate));
    EXPECT_LT (rms (rig.process (noise (kSampleRate)).left), 0.01);

    rig.set ("Feedback", -50);
    rig.process (noise (kSampleRate));
    rig.set ("Feedback", 0);
    // A quarter of a second after the change the tap still has to be inverted, while the test
    // above wants the change finished after half a second. The flip therefore has to fall between
    // the two.
    EXPECT_LT (rms (rig.process (noise (kSampleRate / 4)).left), 0.01);
}

TEST (SignalPath, EveryLayoutTreatsAChannelAlike)
{
    // The NaN input shows whether the second channel is ever read where the layout has one input,
    // and in the widened layout whether it is fully overwritten.
    const auto left = noise (5000, 1), right = noise (5000, 2), junk = constant (5000, kNaN);

    const auto stereo = Rig().process (left, right);
    const auto mono = Rig ({}, 1, 1).process (right, junk);
    const auto widened = Rig ({}, 1, 2).process (left, junk);

    // Makes sure that the effect is audible, since the equalities below would also hold for a
    // processor that passes its input through.
    EXPECT_GT (distance (stereo.left, left), 0.1f);
    EXPECT_EQ (mono.left, stereo.right);
    EXPECT_EQ (widened.left, stereo.left);
    EXPECT_EQ (widened.right, stereo.left);
}

TEST (SignalPath, SoundsTheSameInBlocksOfAnyLengthEvenLongerThanPrepared)
{
    const Rig::Settings settings { { "Frequency", 7 }, { "Depth", 100 }, { "Feedback", -90 }, { "Stereo", 40 } };
    const auto input = noise (20000);
    const auto expected = Rig (settings).process (input);

    for (const auto blockSize : { 1, 37, Rig::kBlockSize + 1, 20000 })
    {
        const auto output = Rig (settings).process (input, blockSize);
        // Exact equality means that nothing may advance once per block; glides and sweep have to
        // move sample by sample.
        EXPECT_EQ (distance (output.left, expected.left), 0.0f) << blockSize;
        EXPECT_EQ (distance (output.right, expected.right), 0.0f) << blockSize;
    }
}

TEST (SignalPath, ResetForgetsEverythingEvenIfAnEmptyBlockFollows)
{
    const Rig::Settings settings { { "Frequency", 3 }, { "Stereo", 50 } };

    Rig fresh (settings);
    fresh.processor.reset();
    const auto expected = fresh.process (noise (2000));

    Rig used ({ { "Zero", 2 }, { "Frequency", 9 } });
    used.process (noise (7000, 5));
    used.set (settings);
    // The settings do not include Zero, so it is put back by hand to match the fresh rig.
    used.set ("Zero", 0);
    used.processor.reset();
    // An empty block must not use up anything that the reset left for the first real block.
    used.processEmptyBlock();
    const auto output = used.process (noise (2000));

    EXPECT_EQ (distance (output.left, expected.left), 0.0f);
    EXPECT_EQ (distance (output.right, expected.right), 0.0f);
}

TEST (SignalPath, PreparingAgainSilencesTheTailButKeepsTheSweepAndTheGlides)
{
    Rig steady (probeSettings ({})), prepared (probeSettings ({}));
    steady.process (noise (9600));
    prepared.process (noise (9600));
    prepared.processor.prepareToPlay (kSampleRate, 4096);

    // Keeps the steady rig level with the other, which processes 480 silent samples in the next
    // line, so that both sweeps are compared at the same moment.
    steady.process (constant (480, 0.0f));
    EXPECT_EQ (peak (prepared.process (constant (480, 0.0f)).left), 0.0f);
    EXPECT_NEAR (measureDelays (prepared).left, measureDelays (steady).left, 0.01f);
}

TEST (SignalPath, ASlowSweepThroughZeroDelayAtFullFeedbackDoesNotRunAway)
{
    Rig rig ({ { "Zero", -1.5f }, { "Feedback", 100 }, { "Frequency", 0.01f } }, 1, 1);
    auto loudest = 0.0f;

    // A cycle at 0.01 Hz lasts 100 seconds, so two minutes cover a full sweep. A new seed every
    // second keeps the noise from repeating.
    for (unsigned second = 1; second <= 120; ++second)
        loudest = std::max (loudest, peak (rig.process (noise (kSampleRate, second)).left));

    EXPECT_LT (loudest, 15.0f);
}
