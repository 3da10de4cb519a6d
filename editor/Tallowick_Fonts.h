#pragma once

#include <juce_graphics/juce_graphics.h>

/** The fonts of the control kit, all cut from the embedded typeface. For the message thread.

    They are functions because a typeface can be made only while JUCE is running, and must not outlive it. For the same
    reason, never keep one of them in a static variable.
*/
namespace tallowick::Fonts
{

juce::Font DINosaur(); // the base of the others, at JUCE's default height
juce::Font bigger();   // captions
juce::Font label();    // read-outs
juce::Font toggle();   // the word on a switch
juce::Font title();    // the product's and the preset's name
juce::Font time();     // the numbers of a ratio
juce::Font group();    // headings

} // namespace tallowick::Fonts
