/*
 * Builds the control surface from a table of eight knob places, then keeps it up to date.
 * bindToPlaces() makes the knobs and value labels from the table's parameters while the members
 * are constructed, and addKnobPlace() later positions and colours them. The Frequency place holds
 * two sets of controls, one of which showRateControls() hides according to Sync. Zoom clicks go
 * through the shared editorInfo, whose setScale() resizes the window, and a timer copies the
 * host's tempo into its read-out.
 */
#include "editor/Tallowick_Editor.h"

#include "core/ParameterIDs.h"
#include "core/ProductConstants.h"
#include "editor/Tallowick_Colours.h"
#include "editor/Tallowick_Fonts.h"

namespace tallowick
{

namespace
{
    constexpr int kTempoRefreshMs = 33;
    constexpr int kZoomButtonSize = 20;

    /** Into `knobs`, `valueLabels` and `kKnobPlaces`. */
    enum KnobIndex : size_t
    {
        // The order has to match the rows of kKnobPlaces, because bindToPlaces() binds element i
        // to row i. A knob inserted in only one of the two would shift the parameters of those
        // after it.
        zeroKnob,
        feedbackKnob,
        levelKnob,
        mixKnob,
        frequencyKnob,
        depthKnob,
        waveformKnob,
        stereoKnob
    };

    /** Into `labels`. */
    enum LabelIndex : size_t
    {
        // The values must stay below kNumLabels. The rate caption and the tempo read-out have no
        // row in the table, since the ratio knob borrows the Frequency place.
        zeroCaption,
        feedbackCaption,
        levelCaption,
        mixCaption,
        frequencyCaption,
        rateCaption,
        tempoReadOut,
        depthCaption,
        waveformCaption,
        stereoCaption
    };

    enum class KnobStyle
    {
        plain,
        centreMark,
        selector
    };

    struct KnobPlace
    {
        // Column 3 of row 1 gives x = 31 + 264 = 295 and y = 184 + 94 = 278. The knob then ends at
        // 361, which leaves the same margin of 31 on the right of the 392 units as on the left.
        juce::Rectangle<int> bounds() const { return { 31 + 88 * column, 184 + 94 * row, 66, 66 }; }

        const juce::String& parameterID;
        LabelIndex label;
        const char* caption;
        int column, row;
        // Held by reference, because the colours are defined in another source file and may be
        // constructed after this table. They are read only once an editor is being built.
        const juce::Colour& colour;
        KnobStyle style;
    };

    // clang-format off
    const KnobPlace kKnobPlaces[Tallowick_Editor::kNumKnobs] = {
        { kParameter_Zero,      zeroCaption,      "Zero",      0, 0, Colours::blue,   KnobStyle::centreMark },
        { kParameter_Feedback,  feedbackCaption,  "Feedback",  1, 0, Colours::blue,   KnobStyle::centreMark },
        { kParameter_Level,     levelCaption,     "Output",    2, 0, Colours::red,    KnobStyle::plain },
        { kParameter_Mix,       mixCaption,       "Mix",       3, 0, Colours::red,    KnobStyle::plain },
        { kParameter_Frequency, frequencyCaption, "Frequency", 1, 1, Colours::yellow, KnobStyle::plain },
        { kParameter_Depth,     depthCaption,     "Depth",     0, 1, Colours::yellow, KnobStyle::centreMark },
        { kParameter_Waveform,  waveformCaption,  "Waveform",  2, 1, Colours::yellow, KnobStyle::selector },
        { kParameter_Stereo,    stereoCaption,    "Stereo",    3, 1, Colours::yellow, KnobStyle::plain },
    };
    // clang-format on

    juce::Rectangle<int> captionBelow (juce::Rectangle<int> knob)
    {
        // For a knob at y = 184 the caption runs from 245 to 265, so it overlaps the last 5 units
        // of the knob's square.
        return knob.translated (0, 61).withHeight (20);
    }

    juce::Rectangle<int> readOutBelow (juce::Rectangle<int> knob)
    {
        return knob.translated (0, 75).withHeight (20);
    }

    /** One control for each knob place, bound to its parameter. They cannot be moved, so they are made in place. */
    template <typename Control, size_t... index>
    std::array<Control, sizeof...(index)> bindToPlaces (juce::AudioProcessorValueTreeState& state,
                                                        std::index_sequence<index...>)
    {
        return { Control (state, kKnobPlaces[index].parameterID)... };
    }
} // namespace

//==============================================================================
Tallowick_Editor::Tallowick_Editor (TallowickTemplateAudioProcessor& owner, Tallowick_EditorInfo& info)
    : valueTreeState (owner.getValueTreeState()),
      preferenceManager (owner.getPreferenceManager()),
      processor (owner),
      editorInfo (info),
      canvas (valueTreeState, kParameter_Zero, kParameter_Feedback),
      presetController (*this, owner.getPresetManager(), info.width),
      knobs (bindToPlaces<Tallowick_Knob> (valueTreeState, std::make_index_sequence<kNumKnobs>())),
      ratioKnob (valueTreeState, kParameter_RateN, kParameter_RateD),
      valueLabels (bindToPlaces<Tallowick_Label> (valueTreeState, std::make_index_sequence<kNumKnobs>())),
      syncButton (valueTreeState, kParameter_Sync),
      waveformDisplay (valueTreeState, kParameter_Waveform)
{
    // Whatever is added later lies in front.
    addZoomButton (zoomOutButton, Tallowick_ShapeButton::zoomOutShape, 0, 0);
    addZoomButton (zoomInButton, Tallowick_ShapeButton::zoomInShape, info.width - kZoomButtonSize,
                   info.height - kZoomButtonSize);
    addTitle();
    addCanvas();

    for (const auto index : { zeroKnob, feedbackKnob, levelKnob, mixKnob, depthKnob, frequencyKnob })
        addKnobPlace (index);

    addTempoSyncControls();
    // Both sets of rate controls have just been made visible on the same spot, so this has to
    // follow the adding of both.
    showCurrentRateControls();

    // The display shows through the ring of its knob, which has to lie in front to get the mouse.
    addWaveformDisplay();
    addKnobPlace (waveformKnob);
    addKnobPlace (stereoKnob);

    startTimer (kTempoRefreshMs);
}

Tallowick_Editor::~Tallowick_Editor()
{
    // The Timer base class outlives the members, so the ticks that write to the labels are ended
    // before the labels are destroyed.
    stopTimer();
    zoomInButton.removeListener (this);
    zoomOutButton.removeListener (this);
}

void Tallowick_Editor::showCurrentRateControls()
{
    // The parameter's own position will not do: a host can leave it at 0.3, which the signal path takes as off.
    showRateControls (*valueTreeState.getRawParameterValue (kParameter_Sync) != 0.0f);
}

void Tallowick_Editor::buttonClicked (juce::Button* button)
{
    if (button != &zoomInButton && button != &zoomOutButton)
        return;

    // A step past a limit is cut back by setScale(): zooming in at 2.0 asks for 2.2 and stays at
    // 2.0. The preference is written afterwards, so it stores the limited factor.
    editorInfo.setScale (editorInfo.scale + (button == &zoomInButton ? editorInfo.scaleStep : -editorInfo.scaleStep));
    preferenceManager.setPreference (kPreference_EditorScale, editorInfo.scale);
}

void Tallowick_Editor::timerCallback()
{
    // Read once, so that the tempo compared, remembered and shown is the same one.
    const auto bpm = processor.hostBpm.load();

    // exchange() stores the new tempo and returns the old, so the text is rebuilt only on a
    // change. This goes on while the read-out is hidden, which keeps it current for when Sync is
    // turned on.
    if (std::exchange (lastShownBpm, bpm) != bpm)
        labels[tempoReadOut].setText (juce::String (bpm, 2) + " BPM", juce::dontSendNotification);
}

//==============================================================================
void Tallowick_Editor::addZoomButton (Tallowick_ShapeButton& button, int shape, int x, int y)
{
    button.setBounds (x, y, kZoomButtonSize, kZoomButtonSize);
    button.setShape (shape);
    button.setColour (Tallowick_ShapeButton::shapeColourId, Colours::grey);
    button.setColour (Tallowick_ShapeButton::shapeDownColourId, Colours::white);
    button.addListener (this);
    addAndMakeVisible (button);
}

void Tallowick_Editor::addTitle()
{
    addLabel (titleLabel, { 15, 15, 150, 20 }, Colours::grey);
    titleLabel.setText ("Quenor " + kProductVersion, juce::dontSendNotification);
    titleLabel.setFont (Fonts::title());
    // This has to come after addLabel(), which centres the text.
    titleLabel.setJustificationType (juce::Justification::left);
}

void Tallowick_Editor::addCanvas()
{
    canvas.setBounds (0, 72, editorInfo.width, 76);
    canvas.setColour (Tallowick_Canvas::lineColourId, Colours::blue);
    addAndMakeVisible (canvas);
}

void Tallowick_Editor::addKnobPlace (size_t knobIndex)
{
    const auto& place = kKnobPlaces[knobIndex];
    auto& knob = knobs[knobIndex];

    if (place.style == KnobStyle::centreMark)
        knob.setCentreMark();
    else if (place.style == KnobStyle::selector)
        knob.setSelectorStyle();

    addKnob (knob, place.bounds(), place.colour);
    // The caption is found through the row and not by knobIndex, as the two enumerations drift
    // apart: depthKnob is 5, but depthCaption is 7.
    addCaption (labels[place.label], place.caption, place.bounds(), place.colour);
    addLabel (valueLabels[knobIndex], readOutBelow (place.bounds()), place.colour);
}

void Tallowick_Editor::addTempoSyncControls()
{
    const auto& place = kKnobPlaces[frequencyKnob];

    addKnob (ratioKnob, place.bounds(), place.colour);
    addCaption (labels[rateCaption], "Rate", place.bounds(), place.colour);
    addLabel (labels[tempoReadOut], readOutBelow (place.bounds()), place.colour);
    // This is a plain juce::Label with no parameter behind it, so its font is set here and its
    // text comes from timerCallback().
    labels[tempoReadOut].setFont (Fonts::label());

    // Centred at x = 152 like the Frequency knob above it, and starting at y = 373, just where
    // that knob's read-out ends (278 + 75 + 20).
    syncButton.setBounds (137, 373, 30, 13);
    syncButton.setColour (Tallowick_ToggleButton::foregroundColourId, place.colour);
    syncButton.setColour (Tallowick_ToggleButton::backgroundColourId, Colours::background);
    syncButton.text = "Sync";
    addAndMakeVisible (syncButton);
}

void Tallowick_Editor::addWaveformDisplay()
{
    const auto& place = kKnobPlaces[waveformKnob];

    // The knob's square starts at (207, 278), so the display starts at (222, 302) and shares its
    // centre, (240, 311).
    waveformDisplay.setBounds (place.bounds().withSizeKeepingCentre (36, 18));
    waveformDisplay.setColour (Tallowick_Waveform::lineColourId, place.colour);
    addAndMakeVisible (waveformDisplay);
}

// Takes any component, so that the ratio knob is coloured here too, under the colour IDs of
// Tallowick_Knob.
void Tallowick_Editor::addKnob (juce::Component& knob, juce::Rectangle<int> bounds, juce::Colour colour)
{
    knob.setBounds (bounds);
    knob.setColour (Tallowick_Knob::bodyColourId, colour);
    knob.setColour (Tallowick_Knob::indicatorColourId, Colours::background); // reads as a hole in the disc
    addAndMakeVisible (knob);
}

void Tallowick_Editor::addLabel (juce::Label& label, juce::Rectangle<int> bounds, juce::Colour colour)
{
    label.setBounds (bounds);
    label.setColour (juce::Label::textColourId, colour);
    label.setJustificationType (juce::Justification::centred);
    addAndMakeVisible (label);
}

void Tallowick_Editor::addCaption (juce::Label& label,
                                   const juce::String& text,
                                   juce::Rectangle<int> knobBounds,
                                   juce::Colour colour)
{
    addLabel (label, captionBelow (knobBounds), colour);
    label.setText (text, juce::dontSendNotification);
    label.setFont (Fonts::bigger());
}

// The two sets lie on top of each other, so all six components have to switch together. The Sync
// button belongs to neither set and stays visible in both states.
void Tallowick_Editor::showRateControls (bool synced)
{
    knobs[frequencyKnob].setVisible (! synced);
    labels[frequencyCaption].setVisible (! synced);
    valueLabels[frequencyKnob].setVisible (! synced);

    ratioKnob.setVisible (synced);
    labels[rateCaption].setVisible (synced);
    labels[tempoReadOut].setVisible (synced);
}

} // namespace tallowick
