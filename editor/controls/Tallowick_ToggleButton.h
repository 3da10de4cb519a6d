#pragma once

#include "editor/controls/Tallowick_ParameterAttachment.h"

namespace tallowick
{

/** A pill with a word in it that switches a two-state parameter: solid when on, an outline when off.
    It flips as soon as it is pressed, and lives on the message thread.
*/
class Tallowick_ToggleButton final : public juce::Component, public Tallowick_ParameterListener
{
public:
    enum ColourIds
    {
        backgroundColourId = 0x2000800,
        foregroundColourId = 0x2000801
    };

    Tallowick_ToggleButton (juce::AudioProcessorValueTreeState&, const juce::String& parameterID);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void parameterChanged (juce::RangedAudioParameter*, float newValue) override;

    /** To be set before the button is shown. */
    juce::String text;

private:
    Tallowick_ParameterAttachment attachment;
    float value = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Tallowick_ToggleButton)
};

} // namespace tallowick
