/*
 * Switches a parameter between the two ends of its range and draws its state as a pill. A press
 * opens a gesture and sends the opposite end, and the release closes the gesture. The press does
 * not set the value itself: the change comes back through parameterChanged, as automation does.
 */
#include "editor/controls/Tallowick_ToggleButton.h"

#include "editor/Tallowick_Colours.h"
#include "editor/Tallowick_Fonts.h"

namespace tallowick
{

Tallowick_ToggleButton::Tallowick_ToggleButton (juce::AudioProcessorValueTreeState& valueTreeState,
                                                const juce::String& parameterID)
    : attachment (valueTreeState, parameterID)
{
    setColour (backgroundColourId, Colours::grey);
    setColour (foregroundColourId, Colours::white);
    attachment.setListener (this);
}

void Tallowick_ToggleButton::mouseDown (const juce::MouseEvent&)
{
    attachment.sendBeginGesture();
    attachment.setNormalisedValue (value == 0.0f ? 1.0f : 0.0f);
}

void Tallowick_ToggleButton::mouseUp (const juce::MouseEvent&)
{
    attachment.sendEndGesture();
}

void Tallowick_ToggleButton::paint (juce::Graphics& g)
{
    const auto pill = getLocalBounds().toFloat();
    const auto isOn = (int) value != 0;

    const auto fillPill = [&] (juce::Rectangle<float> area, int colourId)
    {
        g.setColour (findColour (colourId));
        g.fillRoundedRectangle (area, area.getHeight() * 0.5f);
    };

    // The pill is first filled whole. When off, a second one, a pixel smaller on each side, covers
    // the inside and leaves a thin outline.
    fillPill (pill, foregroundColourId);

    if (! isOn)
        fillPill (pill.reduced (1.0f), backgroundColourId);

    g.setColour (findColour (isOn ? backgroundColourId : foregroundColourId));
    g.setFont (Fonts::toggle());
    g.drawText (text, pill.translated (0.0f, -1.0f), juce::Justification::centred);
}

void Tallowick_ToggleButton::parameterChanged (juce::RangedAudioParameter*, float newValue)
{
    value = newValue;
    repaint();
}

} // namespace tallowick
