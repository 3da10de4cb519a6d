#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace host
{

/** What the command line asks for. */
struct Options
{
    /** Fails on anything that it does not understand. */
    static Options parse (const juce::ArgumentList&);

    static juce::String usage();

    bool help = false;
    std::optional<juce::File> input;  // without one, the test sound
    std::optional<juce::File> output; // without one, live
    std::optional<juce::File> stateFile;
    double bpm = 120.0;
    bool monoToStereo = false;

    /** Each of the form ID=VALUE. */
    juce::StringArray settings;
};

/** Fails unless the whole text is a number within the range. `what` names it in the message. */
double parseNumber (const juce::String& text, juce::Range<float> range, const juce::String& what);

/** As in "-3 to 3". */
juce::String describeRange (juce::Range<float>);

} // namespace host
