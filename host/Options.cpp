/*
 * Turns the command line into an Options value and holds the number parsing that parameter
 * settings share. parse() handles the options in one pass and sets the other arguments aside,
 * since their meaning depends on how many there are and whether the first is "render". Settings
 * stay as text, to be checked once there is a plug-in to ask.
 */
#include "host/Options.h"

#include "host/Failure.h"

#include <sstream>

namespace host
{

namespace
{
    constexpr juce::Range<float> kTempoRange { 1.0f, 999.0f };
}

Options Options::parse (const juce::ArgumentList& arguments)
{
    Options options;
    std::vector<juce::ArgumentList::Argument> operands;

    for (int i = 0; i < arguments.size(); ++i)
    {
        const auto argument = arguments[i];

        // A value follows either an equals sign or a blank.
        const auto takeValue = [&]
        {
            // "--tempo=90" holds its value, while "--tempo 90" moves i on, so that the loop skips
            // the 90. Past the last argument the list yields an empty one, which fails below.
            const auto value = argument.text.containsChar ('=') ? argument.getLongOptionValue() : arguments[++i].text;

            // Two dashes mean that the value was forgotten, as in "--tempo --help". A single dash
            // may begin a value.
            if (value.isEmpty() || value.startsWith ("--"))
                fail (argument.text + " needs a value");

            return value;
        };

        // isLongOption() also matches a name followed by an equals sign. The plain flags are
        // compared whole, so "--help=1" is unknown.
        if (! argument.isOption())
            operands.push_back (argument);
        else if (argument.text == "--help" || argument.text == "-h")
            options.help = true;
        else if (argument.text == "--mono-to-stereo")
            options.monoToStereo = true;
        else if (argument.isLongOption ("tempo"))
            options.bpm = parseNumber (takeValue(), kTempoRange, "the tempo");
        else if (argument.isLongOption ("set"))
            options.settings.add (takeValue());
        else if (argument.isLongOption ("state"))
            options.stateFile = juce::File::getCurrentWorkingDirectory().getChildFile (takeValue());
        else
            fail ("unknown option " + argument.text + " (see --help)");
    }

    // The word counts only as the first operand; a file of that name can be given as ./render.
    const auto isRender = ! operands.empty() && operands[0].text == "render";

    if (isRender && operands.size() == 3)
    {
        options.input = operands[1].resolveAsFile();
        options.output = operands[2].resolveAsFile();
    }
    else if (! isRender && operands.size() == 1)
    {
        options.input = operands[0].resolveAsFile();
    }
    else if (! operands.empty() && ! options.help)
    {
        // No operands at all is valid and means the test sound. With --help, a wrong number is let
        // pass, so that the help still appears.
        fail ("expected one file to loop, or render IN OUT (see --help)");
    }

    return options;
}

juce::String Options::usage()
{
    // The tempo's limits and default are repeated by hand from kTempoRange and Options::bpm.
    return R"(Usage: scripts/run [OPTIONS] [FILE]         open the editor and loop FILE, or a test sound
       scripts/run [OPTIONS] render IN OUT  process IN into OUT (.wav, .aiff, .flac or .ogg)

Options:
  --tempo BPM       the host's tempo, 1 to 999 (default 120)
  --set ID=VALUE    set a parameter, such as Feedback=-80 or Waveform=Triangle; repeatable
  --state FILE      restore the plug-in from FILE if it exists, and save it there at the end
  --mono-to-stereo  give a mono input a stereo output
  --help            show this text
)";
}

double parseNumber (const juce::String& text, juce::Range<float> range, const juce::String& what)
{
    std::istringstream stream (text.toStdString());
    auto number = 0.0;

    // Reading must stop at the very end of the text, so "12x" and "12 " both fail.
    if (! (stream >> number) || ! stream.eof())
        fail (what + " must be a number, not " + text.quoted());

    // Compared as floats, like the limits. As a double, 0.1 is slightly less than 0.1f and would
    // fall below that limit.
    if ((float) number < range.getStart() || (float) number > range.getEnd())
        fail (what + " must be from " + describeRange (range) + ", not " + text);

    return number;
}

juce::String describeRange (juce::Range<float> range)
{
    return juce::String (range.getStart()) + " to " + juce::String (range.getEnd());
}

} // namespace host
