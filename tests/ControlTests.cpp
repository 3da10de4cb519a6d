/*
 * Drives the editor's controls with simulated mouse input and checks both what a host would record
 * and what the window shows. The fixture listens to the processor and turns gesture starts, value
 * changes and gesture ends into short notes. A test presses, drags or releases, then takes the
 * notes as one string. Taking them empties the store, so a check sees what happened since the last
 * one.
 */
#include "editor/controls/Tallowick_Knob.h"
#include "editor/controls/Tallowick_RatioKnob.h"
#include "tests/support/Window.h"

namespace
{

/** The controls, with a listener that notes what a host would record: "Zero[ Zero=+ 0.60 ms Zero]" for one touch. */
struct Controls : testing::Test, private juce::AudioProcessorListener
{
    Controls() { rig.processor.addListener (this); }
    // Runs while the members still exist. The recording is destroyed before the window and the
    // rig, so a listener left registered could be called after its array has gone.
    ~Controls() override { rig.processor.removeListener (this); }

    // The exchange leaves an empty array behind, so a second call with nothing in between gives an
    // empty string.
    juce::String takeRecording() { return std::exchange (recording, {}).joinIntoString (" "); }

    /** Sets parameters as the host does, which it would not record. */
    void automate (const Rig::Settings& settings)
    {
        rig.set (settings);
        // Cleared after the change, because this listener hears it too. Notes from earlier go as
        // well, including the opening bracket of a gesture still under way.
        recording.clear();
    }

    // Must stay above the window, which is built on it and has to be destroyed first.
    Rig rig;
    Window window { rig };

private:
    juce::AudioProcessorParameter& parameterAt (int index) { return *rig.processor.getParameters()[index]; }
    void note (int index, const juce::String& what) { recording.add (parameterAt (index).getName (100) + what); }

    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override { note (index, "["); }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override { note (index, "]"); }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float position) override
    {
        // Formats the position that was passed in, so the note shows the value of this very
        // change.
        note (index, "=" + parameterAt (index).getText (position, 100));
    }

    juce::StringArray recording;
};

} // namespace

TEST_F (Controls, EachKnobMovesItsOwnParameterAndReadOutInOneGesture)
{
    struct Case
    {
        Point knob;
        int pixels;
        juce::String name, caption, text;
    };

    // 100 pixels are 0.3 of the travel, and 0.8 on the selector.
    const Case cases[] = {
        { { 64, 217 }, 100, "Zero", "Zero", "+ 1.80 ms" },
        { { 152, 217 }, -100, "Feedback", "Feedback", "- 10.0 %" },
        { { 240, 217 }, -100, "Level", "Output", "16.6 %" },
        { { 328, 217 }, -100, "Mix", "Mix", "70.0 %" },
        { { 64, 311 }, 50, "Depth", "Depth", "+ 80.0 %" },
        { { 152, 311 }, 100, "Frequency", "Frequency", "2.08 Hz" },
        { { 240, 311 }, 100, "Waveform", "Waveform", "Trapezoid" },
        { { 328, 311 }, 100, "Stereo", "Stereo", "9.0 %" },
    };

    for (const auto& [knob, pixels, name, caption, text] : cases)
    {
        // Zero starts in the middle of -3 to 3 ms, so 0.3 of the travel adds 1.80 ms. Feedback
        // starts at 50 % and loses 0.3 of 200, which gives - 10.0 %.
        window.press (knob);
        window.dragUp (pixels);
        window.release();

        EXPECT_EQ (takeRecording(), name + "[ " + name + "=" + text + " " + name + "]");
        EXPECT_EQ (window.textsAt ({ knob.x - 33, knob.y + 28, 66, 34 }), caption + "|" + text);
    }
}

TEST_F (Controls, AKnobTurnsFinelyWithShiftAndStoresNothingBeyondItsEnds)
{
    window.press (kFeedbackKnob);
    // Shift makes the drag ten times finer: 100 pixels are 0.03 of the travel, so 50 % becomes 56
    // %. The next 500 pixels stop at 100 %, and 50 more record nothing. The excess is forgotten,
    // so 10 pixels back take off 6 % at once.
    window.dragUp (100, Keys::shiftModifier);
    window.dragUp (500);
    window.dragUp (50);
    window.dragUp (-10);
    window.release();

    EXPECT_EQ (takeRecording(), "Feedback[ Feedback=+ 56.0 % Feedback=+ 100.0 % Feedback=+ 94.0 % Feedback]");
}

TEST_F (Controls, ASelectorGathersSmallMovesAndStartsAgainFromEachStep)
{
    window.press (kWaveformKnob);
    // A step is a third of the travel, and the value changes past half of that, 0.1667. With Shift
    // 400 pixels are 0.12, and 5 without it are 0.04, together 0.16. One more pixel makes 0.168.
    window.dragUp (400, Keys::shiftModifier);
    window.dragUp (5);
    EXPECT_EQ (takeRecording(), "Waveform[");

    window.dragUp (1);
    EXPECT_EQ (takeRecording(), "Waveform=Triangle");

    // Counting starts afresh at Triangle: 20 pixels back are 0.16 and change nothing, 21 are
    // 0.168. Had the old 0.168 been kept, one pixel would have been enough.
    window.dragUp (-20);
    EXPECT_EQ (takeRecording(), "");

    window.dragUp (-1);
    EXPECT_EQ (takeRecording(), "Waveform=Sine");
}

TEST_F (Controls, ADoubleClickOrAltClickResetsAKnobAndIgnoresTheDrag)
{
    automate ({ { "Zero", 2 } });
    // The first press opens and closes a gesture without a change, and the second resets. The drag
    // that follows happens with the button still down.
    window.pressTwice (kZeroKnob);
    window.dragUp (50);
    window.release();
    EXPECT_EQ (takeRecording(), "Zero[ Zero] Zero[ Zero=0.00 ms Zero]");

    automate ({ { "Zero", 2 } });
    window.press (kZeroKnob, Keys::altModifier, Keys::rightButtonModifier);
    window.release();
    // The value is already at its default from the press before, so this gesture is empty.
    window.click (kZeroKnob, Keys::altModifier);
    EXPECT_EQ (takeRecording(), "Zero[ Zero=0.00 ms Zero] Zero[ Zero]");

    window.press (kZeroKnob);
    window.dragUp (50);
    EXPECT_EQ (takeRecording(), "Zero[ Zero=+ 0.90 ms");
}

TEST_F (Controls, TheRatioKnobChangesTheHalfInWhichTheDragBegan)
{
    automate ({ { "Sync", 1 } });

    // A step is a fifteenth of 250 pixels, with or without Shift.
    window.press (kRateKnob.translated (0, -1));
    // The press was one pixel above the middle and so takes the numerator. 50 pixels down are
    // three steps: 8 becomes 5.
    window.dragUp (-50, Keys::shiftModifier);
    window.release();
    EXPECT_EQ (takeRecording(), "Rate N[ Rate N=5 Rate N]");

    // The middle itself belongs to the denominator. Half a step is 8.33 pixels, so 8 leave it at 4
    // and the ninth makes it 5.
    window.press (kRateKnob);
    window.dragUp (8);
    window.dragUp (1);
    window.dragUp (500);
    window.dragUp (-17);
    window.release();
    EXPECT_EQ (takeRecording(), "Rate D[ Rate D=5 Rate D=16 Rate D=15 Rate D]");

    // Alt resets both halves wherever the press lands, with the two gestures open together.
    window.press (kRateKnob, Keys::altModifier);
    window.dragUp (50);
    window.release();
    EXPECT_EQ (takeRecording(), "Rate N[ Rate D[ Rate N=8 Rate D=4 Rate N] Rate D]");
}

TEST_F (Controls, SyncFlipsOnThePressAndSwapsTheRateControls)
{
    window.press (kSyncButton);
    EXPECT_EQ (takeRecording(), "Sync[ Sync=On");
    EXPECT_TRUE (window.textsAt (kRatePlace).startsWith ("Rate|"));

    window.dragUp (30);
    window.release();
    EXPECT_EQ (takeRecording(), "Sync]");

    // Sync is on by now, so the two presses turn it off and on again; a double click is no reset
    // here.
    window.pressTwice (kSyncButton);
    window.release();
    EXPECT_EQ (takeRecording(), "Sync[ Sync=Off Sync] Sync[ Sync=On Sync]");
}

TEST_F (Controls, AGestureEndsEvenIfItsKnobIsHiddenOrTheEditorClosed)
{
    window.press (kRateKnob);
    // Turning Sync on hides the frequency knob while it is held. The note of its gesture's start
    // is cleared here, which leaves just the end to be seen.
    automate ({ { "Sync", 1 } });
    window.release();
    EXPECT_EQ (takeRecording(), "Frequency]");

    window.press (kZeroKnob);
    // No release is sent, so closing the editor has to end the gesture.
    window.closeEditor();
    EXPECT_EQ (takeRecording(), "Zero[ Zero]");
}

TEST_F (Controls, AControlWithAnUnknownParameterDoesNothing)
{
    // Parameter IDs are case-sensitive, so "zero" finds nothing.
    tallowick::Tallowick_Knob knob (rig.processor.getValueTreeState(), "zero");
    tallowick::Tallowick_RatioKnob ratio (rig.processor.getValueTreeState(), "none", "RateDenominator");
    automate ({ { "RateDenominator", 9 } });

    for (auto* control : std::initializer_list<juce::Component*> { &knob, &ratio })
    {
        control->setBounds (0, 72, 66, 66);
        window.surface().addAndMakeVisible (control);
        // This is 18 pixels below the top of a control 66 high, in the upper half. For the ratio
        // knob that is the unknown numerator, so the drag does nothing, while the Alt-click still
        // resets the known denominator from 9 to 4.
        window.press ({ 30, 90 });
        window.dragUp (30);
        window.release();
        window.click ({ 30, 90 }, Keys::altModifier);
    }

    EXPECT_EQ (takeRecording(), "Rate D[ Rate D=4 Rate D]");
}
