/*
 * Opens whole editors on real processors and checks their size, texts, repaints and fonts. The
 * scale is kept in a settings file, which tests write before opening a window or check by opening
 * another one. The tempo reaches the display a little later through the message loop, so tests
 * that depend on it wait for the text first. Rigs are created before their windows and outlive
 * them.
 */
#include "editor/Tallowick_Fonts.h"
#include "tests/support/Documents.h"
#include "tests/support/Window.h"

namespace
{

juce::String sizeOf (Window& window)
{
    return juce::String (window.editor->getWidth()) + "x" + juce::String (window.editor->getHeight());
}

/** A component tells its cached image of every repaint that it, or any of its children, asks for. */
struct RepaintCounter final : juce::CachedComponentImage
{
    void paint (juce::Graphics&) override {}
    void releaseResources() override {}
    // Returns true so that JUCE carries on with the repaint as if no cached image were there.
    bool invalidateAll() override { return ++count > 0; }
    bool invalidate (const Area&) override { return invalidateAll(); }

    int count = 0;
};

} // namespace

TEST (Editor, OpensAtTheStoredScaleWithinItsLimits)
{
    // The size is 392 by 393 times the scale, cut to whole pixels: 1.5 gives 588 by 589.5, hence
    // 589. The limits are 0.8 and 2. Text that is no number ends at the lower limit, infinity at
    // the upper, and NaN gives the normal size.
    const std::pair<std::string, const char*> cases[] = { { "1.5", "588x589" }, { "3.0", "784x786" },
                                                          { "0.5", "313x314" }, { "big", "313x314" },
                                                          { "inf", "784x786" }, { "nan", "392x393" } };

    for (const auto& [stored, size] : cases)
    {
        // Has to be written before the editor opens, since that is when the scale is applied.
        writeFile (settingsFile(), R"(<PROPERTIES><VALUE name="EditorScale" val=")" + stored + R"("/></PROPERTIES>)");
        Rig rig;
        Window window (rig);
        EXPECT_EQ (sizeOf (window), size) << stored;
    }
}

TEST (Editor, ZoomsInStepsAndRemembersEachAtOnce)
{
    Rig rig;
    Window window (rig);
    EXPECT_EQ (sizeOf (window), "392x393");
    // Opening an editor must not write the settings; only a zoom does.
    EXPECT_FALSE (settingsFile().exists());

    const auto zoom = [&] (Point button, std::initializer_list<const char*> sizes)
    {
        for (const auto* size : sizes)
        {
            window.press (button);
            // Checked before the release, because the zoom happens on the press.
            EXPECT_EQ (sizeOf (window), size);
            window.release();

            // A new editor finds the scale in the settings, so this fails if storing waits until
            // the first window closes.
            Rig other;
            Window next (other);
            EXPECT_EQ (sizeOf (next), size);
        }
    };

    // Steps of 0.2 up to 2, where a further press changes nothing. On the way down 391x392 appears
    // in place of 392x393, as a scale a hair below 1 gives when cut to whole pixels.
    zoom (kZoomInButton, { "470x471", "548x550", "627x628", "705x707", "784x786", "784x786" });
    EXPECT_EQ (window.colourAt ({ 2 * 240, 2 * 217 }), 0xffe65758) << "the surface grows with the window";
    zoom (kZoomOutButton, { "705x707", "627x628", "548x550", "470x471", "391x392", "313x314", "313x314" });
}

TEST (Editor, OpensWithTheRateControlsThatTheAudioUses)
{
    // A host may leave the switch at any position. Below the middle, as at 0.3, it counts as off,
    // and 0.7 counts as on. No tempo has arrived yet, so the text after "Rate|" is empty.
    for (const auto& [position, texts] :
         { std::pair (0.0f, "Frequency|0.25 Hz"), std::pair (0.3f, "Frequency|0.25 Hz"), std::pair (0.7f, "Rate|") })
    {
        Rig rig;
        rig.parameter ("Sync").setValueNotifyingHost (position);
        EXPECT_EQ (Window (rig).textsAt (kRatePlace), texts) << position;
    }
}

TEST (Editor, ShowsTheHostsTempo)
{
    Rig rig ({ { "Sync", 1 } });
    Window window (rig);
    EXPECT_TRUE (waitUntil ([&] { return window.textsAt (kRatePlace) == "Rate|120.00 BPM"; }));

    rig.play (95.5, 0.0);
    // A block without samples is enough to pass on the new tempo.
    rig.processEmptyBlock();
    EXPECT_TRUE (waitUntil ([&] { return window.textsAt (kRatePlace) == "Rate|95.50 BPM"; }));
}

TEST (Editor, RepaintsNothingWhileNothingChanges)
{
    Rig rig ({ { "Sync", 1 } });
    Window window (rig);
    // The first tempo text arrives late and would be counted as a repaint.
    ASSERT_TRUE (waitUntil ([&] { return window.textsAt (kRatePlace).endsWith ("BPM"); }));

    auto* repaints = new RepaintCounter();
    // The editor takes ownership of the counter. Installing it asks for a repaint itself, so the
    // count is set to zero afterwards.
    window.editor->setCachedComponentImage (repaints);
    repaints->count = 0;

    for (int round = 0; round < 10; ++round)
    {
        rig.process (noise (1000));
        // Lets the editor's timers run, which is when a needless repaint would happen.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (35);
    }

    EXPECT_EQ (repaints->count, 0);
    // Shows that the counter does count, without which the zero above would mean nothing.
    rig.set ("Mix", 10);
    EXPECT_GT (repaints->count, 0);
}

TEST (Editor, NoTextIsCutOrSqueezed)
{
    Rig rig ({ { "Zero", -3 }, { "Feedback", -100 }, { "Depth", 100 }, { "Waveform", 2 }, { "Sync", 1 } });
    // Set directly to get a tempo text with as many wide digits as possible.
    rig.processor.hostBpm = 888.88f;
    Window window (rig);
    ASSERT_TRUE (waitUntil ([&] { return window.textsAt (kRatePlace).endsWith ("BPM"); }));
    EXPECT_EQ (window.textsAt ({ 0, 0, 392, 72 }), "Quenor 2.1.2");

    for (auto* child : window.surface().getChildren())
    {
        if (auto* label = dynamic_cast<juce::Label*> (child))
        {
            // The label's border is taken off, since text can use just what is left inside it.
            const auto room = label->getBorderSize().subtractedFrom (label->getLocalBounds()).toFloat();
            EXPECT_LE (label->getFont().getStringWidthFloat (label->getText()), room.getWidth()) << label->getText();
            EXPECT_EQ (label->getFont().getTypefaceName(), "Roboto Condensed") << label->getText();
        }
    }

    for (const auto& preset : installFactoryPresets().findChildFiles (juce::File::findFiles, false))
        EXPECT_LE (tallowick::Fonts::title().getStringWidthFloat (preset.getFileNameWithoutExtension()), 92.0f);
}

TEST (Editor, TwoInstancesKeepToThemselves)
{
    Rig first, second;
    Window firstWindow (first), secondWindow (second);

    firstWindow.click (kSyncButton);
    firstWindow.click (kZoomInButton);
    EXPECT_EQ (first.get ("Sync"), 1.0f);
    EXPECT_EQ (sizeOf (secondWindow), "392x393");

    // Closing one editor must not disturb the other, which is used right after.
    firstWindow.closeEditor();
    secondWindow.press (kRateKnob);
    secondWindow.dragUp (100);
    EXPECT_EQ (secondWindow.textsAt (kRatePlace), "Frequency|2.08 Hz");
    EXPECT_FLOAT_EQ (first.get ("Frequency"), 0.25f);
}

TEST (Editor, TheTypefaceGoesWithJuceAndComesBackWithIt)
{
    // The second run shows that the typeface can be made again after the first was let go.
    for (int run = 0; run < 2; ++run)
    {
        juce::Typeface::Ptr typeface;

        {
            Rig rig;
            Window (rig).snapshot();
            typeface = tallowick::Fonts::title().getTypefacePtr();
            EXPECT_EQ (typeface->getName(), "Roboto Condensed");
        }

        // The local pointer is the one owner left, so neither the fonts nor JUCE's cache still
        // hold the typeface.
        EXPECT_EQ (typeface->getReferenceCount(), 1);
    }
}
