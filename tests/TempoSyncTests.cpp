/*
 * Gives the processor a transport and checks which LFO phase results, by working back from the
 * measured tap delay. The fixture sets a cycle of one whole note, which is 0.5 Hz at 120 bpm, and
 * phases run from 0 to 1. Every measurement processes a block and so moves the LFO on, which means
 * that successive expectations in a test build on each other and cannot be reordered.
 */
#include "tests/support/DelayProbe.h"

namespace
{

/** A synced triangle at full depth, whose phase can be read off the delay. One cycle lasts a whole note. */
struct TempoSync : testing::Test
{
    TempoSync()
    {
        // The reset makes the settings apply at once, and the silent block then moves the phase
        // from 0 to 0.005, where the free-running test picks it up.
        rig.processor.reset();
        rig.process (constant (Rig::kBlockSize, 0.0f));
    }

    /** Processes a block, and returns the phase at which it began. The right LFO, a quarter of a cycle ahead, tells
        the triangle's rising half from its falling half.
    */
    double phaseOfNextBlock (double rateHz = 0.5, int blockSize = Rig::kBlockSize)
    {
        // Twice the 14.78 samples by which each smoothing filter delays a ramp.
        constexpr auto smoothingLag = 29.56;

        const auto delays = measureDelays (rig, blockSize);
        // A delay of 144 samples gives 0, 288 gives 0.25 and 0 gives -0.25. The same delay occurs
        // twice in a cycle: 216 gives 0.125, which is phase 0.125 if the right tap is at or above
        // the middle, and 0.5 - 0.125 = 0.375 if it is below.
        const auto quarter = (delays.left / kFixedTap - 1.0) / 4.0;
        const auto atEnd = delays.right >= kFixedTap ? quarter : 0.5 - quarter;
        // The delay belongs to the last sample of the block, so the distance run since the first
        // one is taken off, less the lag.
        const auto atStart = atEnd - (blockSize - 1 - smoothingLag) * rateHz / kSampleRate;
        return atStart - std::floor (atStart);
    }

    Rig rig { probeSettings ({ { "Sync", 1 },
                               { "RateNumerator", 4 },
                               { "RateDenominator", 4 },
                               { "Depth", 100 },
                               { "Waveform", 1 },
                               { "Stereo", 50 } }) };
};

constexpr double kTolerance = 1.0e-4;

/** The phase that one block adds at 0.5 Hz. */
constexpr double kBlockPhase = 0.005;

} // namespace

TEST_F (TempoSync, ThePhaseFollowsTheMusicalPositionAndTheRatio)
{
    struct Case
    {
        double bpm, ppq;
        float numerator, denominator;
        double rateHz, phase;
    };

    // A cycle lasts 4 * numerator / denominator quarter notes. For 3/16 that is 0.75, so 90 bpm,
    // or 1.5 quarters a second, gives 2 Hz, and position 1000 is 1333.33 cycles in, phase 1/3. In
    // the last row -1 becomes 3, and 3/8 is 0.375; a whole cycle of 8 would have given 0.875.
    const Case cases[] = {
        { 120.0, 6.0, 1, 1, 0.5, 0.5 },
        { 120.0, 7.0, 8, 4, 0.25, 0.875 },
        { 90.0, 1000.0, 3, 16, 2.0, 1.0 / 3.0 },
        { 120.0, -1.0, 8, 4, 0.25, 0.375 }, // raised by a whole note to beat 3, not by a whole cycle
    };

    for (const auto& [bpm, ppq, numerator, denominator, rateHz, phase] : cases)
    {
        rig.set ({ { "RateNumerator", numerator }, { "RateDenominator", denominator } });
        rig.play (bpm, ppq);

        EXPECT_NEAR (phaseOfNextBlock (rateHz), phase, kTolerance) << ppq;
        // One block of 480 samples lasts a hundredth of a second, so the phase grows by a
        // hundredth of the rate.
        EXPECT_NEAR (phaseOfNextBlock (rateHz), phase + rateHz / 100.0, kTolerance) << ppq;
        EXPECT_EQ (rig.processor.hostBpm, bpm);
    }
}

TEST_F (TempoSync, RealignsOnlyAfterAJumpOrAChangeOfRate)
{
    rig.play (120.0, 0.5, 480);
    EXPECT_NEAR (phaseOfNextBlock(), 0.125, kTolerance) << "the first block, though it looks like no jump";

    // From here on the musical position disagrees with the phase, which shows whether the LFO was realigned.
    rig.play (120.0, 2.0, 961);
    EXPECT_NEAR (phaseOfNextBlock(), 0.125 + kBlockPhase, kTolerance) << "one sample off";

    // The block before began at 961, so this one is due at 1441 and comes at 1439. One sample of
    // difference was tolerated above, but two count as a jump, and position 2 of 4 gives 0.5.
    rig.play (120.0, 2.0, 961 + 478);
    EXPECT_NEAR (phaseOfNextBlock(), 0.5, kTolerance) << "two samples off";

    rig.position->setPpqPosition (2.5);
    rig.position->setBpm (60.0);
    EXPECT_NEAR (phaseOfNextBlock (0.25), 0.625, kTolerance) << "a new tempo";

    rig.position->setPpqPosition (3.5);
    EXPECT_NEAR (phaseOfNextBlock (0.25, 400), 0.875, kTolerance) << "a new block length";
}

TEST_F (TempoSync, RunsOnFreelyWhileStoppedAndAfterResumingInPlace)
{
    rig.play (120.0, 0.5);
    phaseOfNextBlock();

    rig.position->setIsPlaying (false);
    EXPECT_NEAR (phaseOfNextBlock(), 0.125 + kBlockPhase, kTolerance);

    // The musical position still says 0.125, so a realignment on resuming would show as a phase
    // that falls back.
    rig.position->setIsPlaying (true);
    EXPECT_NEAR (phaseOfNextBlock(), 0.125 + 2 * kBlockPhase, kTolerance);
}

TEST_F (TempoSync, IgnoresTheTransportWhenOffAndGlidesFromTheSyncedRate)
{
    // The frequency equals the synced rate of 0.5 Hz, so a glide that starts from the synced rate
    // has no distance to cover and the phase stays predictable.
    rig.set ({ { "Sync", 0 }, { "Frequency", 0.5f } });
    rig.play (77.0, 2.0);

    EXPECT_NEAR (phaseOfNextBlock(), kBlockPhase, kTolerance);
    EXPECT_EQ (rig.processor.hostBpm, 77.0f);
}

TEST_F (TempoSync, AnEmptyBlockResolvesThePositionWithItsOwnRate)
{
    rig.set ("RateNumerator", 8);
    rig.play (120.0, 3.0);
    // Position 3 in a cycle of 8 quarters is 0.375; resolved with the former cycle of 4 it would
    // be 0.75. Stopping the transport afterwards keeps the next block from resolving it again and
    // hiding a mistake.
    rig.processEmptyBlock();

    rig.position->setIsPlaying (false);
    EXPECT_NEAR (phaseOfNextBlock (0.25), 0.375, kTolerance);
}

TEST_F (TempoSync, ABlockLongerThanPreparedReadsTheTransportOnce)
{
    rig.play (120.0, 0.5);
    rig.numPositionRequests = 0;

    // However the long block is divided inside, its phase has to start at 0.5 / 4 = 0.125.
    EXPECT_NEAR (phaseOfNextBlock (0.5, 2000), 0.125, kTolerance);
    EXPECT_EQ (rig.numPositionRequests, 1);
}

TEST_F (TempoSync, AnUnusableTempoOrPositionCountsAsMissing)
{
    for (const double bpm : { 0.0f, -90.0f, kNaN, kInfinity })
    {
        rig.play (bpm, 2.5);
        // The tempo falls back to 120 bpm while the position stays in use: 2.5 / 4 = 0.625.
        EXPECT_NEAR (phaseOfNextBlock(), 0.625, kTolerance) << bpm;
        EXPECT_EQ (rig.processor.hostBpm, 120.0f);
    }

    for (const double ppq : { kNaN, kInfinity, -kInfinity })
    {
        rig.play (120.0, ppq);
        rig.process (constant (Rig::kBlockSize, 0.0f));
        // A missing position counts as 0, so after the one block just processed the phase is
        // 0.005.
        EXPECT_NEAR (phaseOfNextBlock(), kBlockPhase, kTolerance) << ppq;
    }

    // A tempo other than the fallback has to be in place first, or the last check could not tell
    // whether removing the play head had any effect.
    rig.play (99.0, 0.0);
    rig.processEmptyBlock();
    rig.processor.setPlayHead (nullptr);
    rig.processEmptyBlock();
    EXPECT_EQ (rig.processor.hostBpm, 120.0f);
}

TEST_F (TempoSync, AbsurdTransportValuesLeaveNoLastingHarm)
{
    for (const auto bpm : { 1.0e-60, 1.0e-30, 120.0, 1.0e30, 3.0e38, 1.0e300 })
    {
        for (const auto ppq : { -1.0e308, -1.0e18, 1.0e18, 1.0e308 })
        {
            rig.play (bpm, ppq);
            EXPECT_LT (peak (rig.process (noise (1000)).right), 1.0f) << bpm << ", " << ppq;
        }
    }

    rig.set ({ { "Sync", 0 }, { "Frequency", 0.5f } });
    // Five silent seconds let the rate glide back to 0.5 Hz and the delay line empty before the
    // phase is measured.
    rig.process (constant (5 * kSampleRate, 0.0f));

    const auto before = phaseOfNextBlock();
    // The remainder maps the difference to the nearest half cycle, so a step from 0.998 to 0.003
    // still counts as 0.005.
    EXPECT_NEAR (std::remainder (phaseOfNextBlock() - before, 1.0), kBlockPhase, kTolerance);
}
