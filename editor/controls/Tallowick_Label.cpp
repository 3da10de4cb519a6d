/*
 * Keeps a label's text in step with one parameter, starting with the current value, which
 * setListener delivers during construction.
 */
#include "editor/controls/Tallowick_Label.h"

#include "editor/Tallowick_Colours.h"
#include "editor/Tallowick_Fonts.h"
#include "editor/controls/KitConventions.h"

namespace tallowick
{

Tallowick_Label::Tallowick_Label (juce::AudioProcessorValueTreeState& valueTreeState, const juce::String& parameterID)
    : attachment (valueTreeState, parameterID)
{
    setFont (Fonts::label());
    setColour (textColourId, Colours::white);
    setJustificationType (juce::Justification::centred);
    attachment.setListener (this);
}

void Tallowick_Label::parameterChanged (juce::RangedAudioParameter* parameter, float newValue)
{
    // The value arrives in the parameter's own units, but getText expects a position from 0 to 1.
    setText (parameter->getText (parameter->convertTo0to1 (newValue), kMaxTextLength), juce::dontSendNotification);
}

} // namespace tallowick
