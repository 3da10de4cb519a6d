#pragma once

#include <juce_graphics/juce_graphics.h>

/** The palette of the control kit. Each accent has a "dark" variant: the same colour at one eighth of the opacity. */
namespace tallowick::Colours
{

extern const juce::Colour background, white, grey, dark, black;
extern const juce::Colour red, darkRed;
extern const juce::Colour orange, darkOrange;
extern const juce::Colour yellow, darkYellow;
extern const juce::Colour green, darkGreen;
extern const juce::Colour blue, darkBlue;

} // namespace tallowick::Colours
