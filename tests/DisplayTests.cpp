/*
 * Checks what the editor draws by reading pixels from snapshots of its window. A test sets a
 * parameter or presses a button, then compares single colours, counts pixels of one colour, or
 * measures how far the ink in a column reaches. Each helper takes a fresh snapshot, so the order
 * is always to change first and measure afterwards. Positions are pixels of the window at its
 * normal size.
 */
#include "tests/support/Window.h"

namespace
{

constexpr juce::uint32 kBackground = 0xff2a2a2a, kBlue = 0xff52b4eb, kYellow = 0xffd9e360, kWhite = 0xffdcdcdc,
                       kGrey = 0xff808080;

struct Displays : testing::Test
{
    /** The rows of a column of pixels that have been drawn on. */
    juce::Range<int> inkInColumn (int x, juce::Range<int> rows)
    {
        const auto image = window.snapshot();
        std::vector<int> inked;

        // The background has a brightness of about 0.16, so half separates it from the light
        // lines.
        for (int y = rows.getStart(); y < rows.getEnd(); ++y)
            if (image.getPixelAt (x, y).getBrightness() > 0.5f)
                inked.push_back (y);

        // Runs from the first inked row to one past the last, gaps included. An empty range means
        // no ink.
        return inked.empty() ? juce::Range<int>() : juce::Range<int> (inked.front(), inked.back() + 1);
    }

    int countPixels (Area area, juce::uint32 colour)
    {
        const auto image = window.snapshot();
        int count = 0;

        // The colour must match exactly, so blended pixels at the edge of a shape do not count.
        for (int x = area.getX(); x < area.getRight(); ++x)
            for (int y = area.getY(); y < area.getBottom(); ++y)
                count += image.getPixelAt (x, y).getARGB() == colour ? 1 : 0;

        return count;
    }

    Rig rig;
    Window window { rig };
};

} // namespace

TEST_F (Displays, TheNotchAndItsMarkersFollowZero)
{
    // At 11/30, 15/30 and 19/30 of the width. The centre line is at 110, and the markers reach 22 to either side.
    for (const auto& [zero, x] : { std::pair (-3.0f, 143), std::pair (0.0f, 196), std::pair (3.0f, 248) })
    {
        rig.set ("Zero", zero);

        // Row 88 is the upper marker's far end, 110 - 22. Row 131 is the last one before 110 + 22.
        EXPECT_EQ (window.colourAt ({ x, 88 }), kBlue) << zero;
        EXPECT_EQ (window.colourAt ({ x, 131 }), kBlue) << zero;
        // At the notch the wave shrinks to little more than its centre line, and the crest rows
        // checked next stay empty.
        EXPECT_LE (inkInColumn (x, { 103, 117 }).getLength(), 4) << zero;
        EXPECT_TRUE (inkInColumn (x, { 72, 86 }).isEmpty()) << zero;
    }
}

TEST_F (Displays, FeedbackOfEitherSignSquaresTheWave)
{
    // A strip along the tops of the wave. The squarer the wave, the more of the strip it fills and
    // the less background remains.
    const Area crests (0, 72, 80, 6);

    rig.set ("Feedback", 0);
    const auto sine = countPixels (crests, kBackground);
    rig.set ("Feedback", 100);
    const auto square = countPixels (crests, kBackground);
    rig.set ("Feedback", -100);

    EXPECT_LT (square, sine - 40);
    EXPECT_EQ (countPixels (crests, kBackground), square);
}

TEST_F (Displays, TheWaveformPictureShowsTheChosenShape)
{
    // The height of the line a tenth of a cycle in: 0.59 for the sine, 0.4, 0.8 and 0.87 for the others.
    const float expected[] = { 0.59f, 0.4f, 0.8f, 0.87f };
    std::set<int> amountsOfInk;

    for (int shape = 0; shape < 4; ++shape)
    {
        rig.set ("Waveform", (float) shape);
        // The picture is 36 pixels wide from 222, so a tenth of a cycle falls at about 226.
        const auto ink = inkInColumn (226, { 301, 321 });

        // The middle of the ink is the height of the line. Row 311 is zero and full height is 8
        // rows, so the sine is expected at 311 - 8 * 0.59 = 306.3.
        EXPECT_NEAR (0.5f * (float) (ink.getStart() + ink.getEnd()), 311.0f - 8.0f * expected[shape], 0.75f) << shape;
        amountsOfInk.insert (countPixels ({ 222, 302, 36, 18 }, kBackground));
    }

    EXPECT_EQ (amountsOfInk.size(), 4u);
}

TEST_F (Displays, AKnobsIndicatorTurnsFromLowerLeftOverTheTopToLowerRight)
{
    const std::pair<float, Point> holes[] = { { -3.0f, { 51, 230 } }, { 0.0f, { 64, 198 } }, { 3.0f, { 77, 230 } } };

    for (const auto& setting : holes)
    {
        rig.set ("Zero", setting.first);

        // The indicator is a hole that shows the background. At each setting one of the three
        // places is open, and the other two must be covered by the blue knob again.
        for (const auto& [zero, hole] : holes)
            EXPECT_EQ (window.colourAt (hole), zero == setting.first ? kBackground : kBlue) << setting.first;
    }
}

TEST_F (Displays, TheSyncSwitchIsSolidOnlyWhileOn)
{
    EXPECT_EQ (window.colourAt ({ 140, 379 }), kBackground);
    rig.set ("Sync", 1);
    EXPECT_EQ (window.colourAt ({ 140, 379 }), kYellow);
}

TEST_F (Displays, AButtonChangesColourWhileItIsHeld)
{
    const Area nextButton (306, 16, 20, 20);
    EXPECT_GT (countPixels (nextButton, kWhite), 0);

    // Not released, so the counts below are taken while the button is down.
    window.press (nextButton.getCentre());
    EXPECT_EQ (countPixels (nextButton, kWhite), 0);
    EXPECT_GT (countPixels (nextButton, kGrey), 0);
}
