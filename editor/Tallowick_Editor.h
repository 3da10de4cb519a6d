#pragma once

#include "core/PluginProcessor.h"
#include "editor/PresetController.h"
#include "editor/Tallowick_EditorInfo.h"
#include "editor/controls/Tallowick_Canvas.h"
#include "editor/controls/Tallowick_Knob.h"
#include "editor/controls/Tallowick_Label.h"
#include "editor/controls/Tallowick_RatioKnob.h"
#include "editor/controls/Tallowick_ToggleButton.h"
#include "editor/controls/Tallowick_Waveform.h"

namespace tallowick
{

/** The product's control surface: every control, in its place and its colour. Places are in base units and never
    change, since the editor zooms the surface as a whole. It lives on the message thread.
*/
class Tallowick_Editor final : public juce::Component, public juce::Button::Listener, public juce::Timer
{
public:
    Tallowick_Editor (TallowickTemplateAudioProcessor&, Tallowick_EditorInfo&);
    ~Tallowick_Editor() override;

    /** The ratio knob and the Frequency knob share one place, each with its own caption and read-out. */
    void showTempoSyncControls() { showRateControls (true); }
    void showFreeRateControls() { showRateControls (false); }

    /** Shows whichever of the two the signal path is using. */
    void showCurrentRateControls();

    /** Zooms. */
    void buttonClicked (juce::Button*) override;

    /** Keeps the tempo read-out current. */
    void timerCallback() override;

    static constexpr size_t kNumKnobs = 8;
    static constexpr size_t kNumLabels = 10;

private:
    void addZoomButton (Tallowick_ShapeButton&, int shape, int x, int y);
    void addTitle();
    void addCanvas();
    void addKnobPlace (size_t knobIndex);
    void addTempoSyncControls();
    void addWaveformDisplay();

    void addKnob (juce::Component&, juce::Rectangle<int> bounds, juce::Colour);
    void addLabel (juce::Label&, juce::Rectangle<int> bounds, juce::Colour);
    void addCaption (juce::Label&, const juce::String& text, juce::Rectangle<int> knobBounds, juce::Colour);

    void showRateControls (bool synced);

    juce::AudioProcessorValueTreeState& valueTreeState;
    PreferenceManager& preferenceManager;
    TallowickTemplateAudioProcessor& processor;
    float lastShownBpm = 0.0f;
    Tallowick_EditorInfo& editorInfo;

    Tallowick_Canvas canvas;
    Tallowick_ShapeButton zoomOutButton, zoomInButton;
    juce::Label titleLabel;
    PresetController presetController;
    std::array<Tallowick_Knob, kNumKnobs> knobs;
    Tallowick_RatioKnob ratioKnob;
    std::array<juce::Label, kNumLabels> labels;
    std::array<Tallowick_Label, kNumKnobs> valueLabels;
    Tallowick_ToggleButton syncButton;
    Tallowick_Waveform waveformDisplay;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Tallowick_Editor)
};

} // namespace tallowick
