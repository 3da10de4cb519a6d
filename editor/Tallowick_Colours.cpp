/*
 * Defines the palette, each value written as alpha, red, green, blue. Other files' static
 * initializers may refer to these colours but must not copy them, as they may not be constructed
 * yet.
 */
#include "editor/Tallowick_Colours.h"

namespace tallowick::Colours
{

const juce::Colour background { 0xff2a2a2a };
const juce::Colour white { 0xffdcdcdc };
const juce::Colour grey { 0xff808080 };
const juce::Colour dark { 0xff404040 };
const juce::Colour black { 0xff000000 };

const juce::Colour red { 0xffe65758 }, darkRed { 0x20e65758 };
const juce::Colour orange { 0xfff4824b }, darkOrange { 0x20f4824b };
const juce::Colour yellow { 0xffd9e360 }, darkYellow { 0x20d9e360 };
const juce::Colour green { 0xff7fee48 }, darkGreen { 0x207fee48 };
const juce::Colour blue { 0xff52b4eb }, darkBlue { 0x2052b4eb };

} // namespace tallowick::Colours
