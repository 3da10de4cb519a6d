/*
 * Checks the oscillator sample by sample against values worked out by hand. The fixture sets the
 * sample rate, and its generate method runs one block with a rate for each sample and, if given,
 * an offset for each. The phase lives in the oscillator between blocks, so consecutive calls in a
 * test continue one waveform and their order matters. Other tests write the phase, sync position
 * or restart index directly before a block and look at what remains afterwards.
 */
#include "core/LFO.h"
#include "tests/support/Signals.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

namespace
{

/** At 16 samples a second, phases are exact in binary. */
struct Lfo : testing::Test
{
    Lfo()
    {
        // The two fields must agree. At 1 Hz the phase moves by 1/16 for each sample, so eight
        // samples make half a cycle.
        lfo.sampleRate = 16.0f;
        lfo.inverseSampleRate = 1.0f / 16.0f;
    }

    Signal generate (int shape, const Signal& rates, const Signal& offsets = {})
    {
        Signal out (rates.size());
        // Without offsets the oscillator gets a null pointer, which is a case of its own.
        lfo.generateBlock (shape, rates.data(), offsets.empty() ? nullptr : offsets.data(), out.data(),
                           (int) out.size());
        return out;
    }

    LFO lfo;
};

} // namespace

TEST_F (Lfo, EachShapeRisesFromZeroAndMirrorsItselfInItsSecondHalf)
{
    const std::pair<int, Signal> firstHalves[] = {
        { LFO::sine, { 0.0f, 0.382683f, 0.707107f, 0.923880f, 1.0f, 0.923880f, 0.707107f, 0.382683f } },
        { LFO::triangle, { 0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f } },
        { LFO::trapezoid, { 0.0f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.5f } },
        { LFO::parabolic, { 0.0f, 0.683594f, 0.9375f, 0.996094f, 1.0f, 0.996094f, 0.9375f, 0.683594f } },
    };

    for (auto [shape, half] : firstHalves)
    {
        EXPECT_THAT (generate (shape, constant (8, 1.0f)), Pointwise (FloatNear (1.0e-6f), half)) << shape;
        std::transform (half.begin(), half.end(), half.begin(), std::negate<>());
        // This block starts at phase 0.5, where the last one stopped. It also brings the phase
        // back to zero for the next shape.
        EXPECT_THAT (generate (shape, constant (8, 1.0f)), Pointwise (FloatNear (1.0e-6f), half)) << shape;
    }
}

TEST_F (Lfo, InterpolatesTheSineBetweenItsEntriesAndAcrossTheEndOfItsTable)
{
    const auto numSamples = 8192;
    // The rate spreads one cycle over all 8192 samples, so the phase moves in steps of 1/8192.
    const auto out = generate (LFO::sine, constant (numSamples, 16.0f / numSamples));

    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_NEAR (out[i], std::sin (2.0 * M_PI * (double) i / numSamples), 2.0e-6) << i;
}

TEST_F (Lfo, AdvancesAfterEachSampleAtThatSamplesRate)
{
    // The phases are 0, 1/16, 3/16, 3/16 and, after the step back by 4/16, 15/16. The last rate
    // has no effect on this block.
    EXPECT_THAT (generate (LFO::triangle, { 1.0f, 2.0f, 0.0f, -4.0f, 1.0f }),
                 ElementsAre (0.0f, 0.25f, 0.75f, 0.75f, -0.25f));
}

TEST_F (Lfo, AnOffsetShiftsTheOutputButNotThePhase)
{
    lfo.phase = 0.75f;
    // With rates of zero the phase stays at 0.75. The offsets move the reading point to 0.75,
    // 0.125 and 0.25, the last two after wrapping.
    EXPECT_THAT (generate (LFO::triangle, { 0.0f, 0.0f, 0.0f }, { 0.0f, 0.375f, 0.5f }),
                 ElementsAre (-1.0f, 0.5f, 1.0f));
    EXPECT_EQ (lfo.phase, 0.75f);
}

TEST_F (Lfo, ASyncPositionSetsThePhaseOnceEvenInAnEmptyBlock)
{
    const auto rate = 0.75f;
    lfo.syncPosition = 48.0; // three seconds, so 2.25 cycles
    // With no samples to write, the output may be null.
    lfo.generateBlock (LFO::sine, &rate, nullptr, nullptr, 0);

    EXPECT_FLOAT_EQ (lfo.phase, 0.25f);
    EXPECT_EQ (lfo.syncPosition, LFO::kNoSyncPosition);
}

TEST_F (Lfo, ARestartWaitsForItsSampleAndOverridesASyncPosition)
{
    // The index counts from the start of the block that reaches it. A block of two samples is too
    // short for index 2, so it waits unchanged, takes effect in the next block and is then used
    // up.
    lfo.restartIndex = 2;
    EXPECT_THAT (generate (LFO::triangle, constant (2, 1.0f)), ElementsAre (0.0f, 0.25f));
    EXPECT_THAT (generate (LFO::triangle, constant (4, 1.0f)), ElementsAre (0.5f, 0.75f, 0.0f, 0.25f));
    EXPECT_THAT (generate (LFO::triangle, constant (3, 1.0f)), ElementsAre (0.5f, 0.75f, 1.0f));

    lfo.restartIndex = 0;
    // On its own this position would start the block at phase 0.25, where the triangle is 1.
    lfo.syncPosition = 4.0;
    EXPECT_THAT (generate (LFO::triangle, constant (2, 1.0f)), ElementsAre (0.0f, 0.25f));
}

TEST_F (Lfo, ThePhaseStaysBelowOneWhateverThePositionAndRate)
{
    // The first position lies so close to the end of a cycle that a float cannot tell the two apart.
    for (const auto position : { 16.0 - 1.0e-9, 1.0e300, (double) kInfinity })
    {
        for (const auto rate : { 1.0f, 0.0f, 1.0e-38f, 40.0f, 3.0e38f })
        {
            // An empty block tests the phase set by the position alone, and three samples add the
            // steps made by the rate.
            for (const auto numSamples : { 0, 3 })
            {
                const auto rates = constant (3, rate);
                auto out = constant (3, 0.0f);
                lfo.syncPosition = position;
                lfo.generateBlock (LFO::sine, rates.data(), nullptr, out.data(), numSamples);

                EXPECT_TRUE (lfo.phase >= 0.0f && lfo.phase < 1.0f) << lfo.phase << " at " << position << ", " << rate;
                EXPECT_LE (peak (out), 1.0f);
            }
        }
    }
}
