/*
 * Draws a centred line of text as a button, in a second colour while the mouse button is down.
 */
#include "editor/controls/Tallowick_TextButton.h"

#include "editor/Tallowick_Colours.h"
#include "editor/Tallowick_Fonts.h"

namespace tallowick
{

Tallowick_TextButton::Tallowick_TextButton()
    : TextButton ("Text")
{
    setTriggeredOnMouseDown (true);
    setColour (textColourId, Colours::white);
    setColour (textDownColourId, Colours::grey);
}

void Tallowick_TextButton::setDisplayText (juce::String newText)
{
    displayText = std::move (newText);
    repaint();
}

// This replaces the base class's drawing, so the name "Text" given to the constructor does not
// appear, only displayText.
void Tallowick_TextButton::paint (juce::Graphics& g)
{
    g.setColour (findColour (isMouseButtonDown() ? textDownColourId : textColourId));
    g.setFont (Fonts::title());
    g.drawText (displayText, getLocalBounds().toFloat(), juce::Justification::centred);
}

} // namespace tallowick
