/*
 * Turns a unit and a mapping into a host parameter by way of two tables of function pointers. The
 * unit picks a formatter and a parser from one table, the mapping a curve and its inverse from the
 * other. A continuous parameter takes all four, while an integer parameter takes only the
 * formatter. The quadratic and cubic curves reshape the position and leave the range and its
 * clamping to the linear pair.
 */
#include "core/Tallowick_ParameterFunctions.h"

#include "core/SignalMaths.h"

namespace tallowick
{

namespace
{
    // The index of a name is the parameter's value, for the formatter and the parser alike, so a
    // change of order changes what a stored value means.
    constexpr const char* kInterpolationNames[] = { "Lo-Fi", "Vintage", "Modern" };

    /** The magnitude behind a sign that stands apart: "+ 1.5", "- 1.5", but "0.0". */
    juce::String withSignPrefix (float value, int numDecimals)
    {
        // The sign is that of the value before rounding. Zero gets none.
        const auto* prefix = value > 0.0f ? "+ " : value < 0.0f ? "- " : "";
        return prefix + juce::String (std::abs (value), numDecimals);
    }

    //==============================================================================
    /** Reads the number that a text starts with, or 0. JUCE's own parser stops at the blank after a sign. */
    float parseNumber (const juce::String& text)
    {
        // With the blanks gone, "- 12.0 dB" becomes "-12.0dB", which reads as -12 because parsing
        // stops at the first letter after the number.
        const auto number = text.removeCharacters (" ").getFloatValue();
        // JUCE reads the word "nan" as a NaN, which would otherwise go on as the parameter's
        // value.
        return std::isnan (number) ? 0.0f : number;
    }

    // Undoes the switch of unit in createHzValue: "1.50 kHz" gives 1500, "440.0 Hz" gives 440.
    float parseHz (const juce::String& text)
    {
        return parseNumber (text) * (text.containsIgnoreCase ("kHz") ? 1000.0f : 1.0f);
    }

    // Direction is a word in this text, not a sign, so "0.50 rev" gives -0.5. "stop" has no digits
    // and gives 0.
    float parseSpeed (const juce::String& text)
    {
        return parseNumber (text) * (text.containsIgnoreCase ("rev") ? -1.0f : 1.0f);
    }

    // A name must match exactly, letter case included. Any other text is read as a number, so "2"
    // also selects "Modern".
    float parseInterpolation (const juce::String& text)
    {
        for (size_t index = 0; index < std::size (kInterpolationNames); ++index)
            if (text == kInterpolationNames[index])
                return (float) index;

        return parseNumber (text);
    }

    //==============================================================================
    struct TextFormat
    {
        // The second argument is the host's maximum length, which the formatters leave unused.
        juce::String (*format) (float, int);
        float (*parse) (const juce::String&);
    };

    /** In the order of ParameterUnit. */
    constexpr TextFormat kTextFormats[] = {
        { createTextValue, parseNumber },        { createDecibelValue, parseNumber },
        { createDegreeValue, parseNumber },      { createHzValue, parseHz },
        { createMillisecondValue, parseNumber }, { createBipolarMillisecondValue, parseNumber },
        { createPercentValue, parseNumber },     { createBipolarPercentValue, parseNumber },
        { createSpeedValue, parseSpeed },        { createInterpolationValue, parseInterpolation },
    };

    // Both functions take the start and end of the range first, as juce::NormalisableRange expects
    // of its conversion functions.
    struct Curve
    {
        float (*map) (float, float, float);
        float (*unmap) (float, float, float);
    };

    /** In the order of ParameterMapping. */
    constexpr Curve kCurves[] = {
        { tallowickLinearMapFunction, tallowickLinearUnMapFunction },
        { tallowickQuadraticMapFunction, tallowickQuadraticUnMapFunction },
        { tallowickCubicMapFunction, tallowickCubicUnMapFunction },
    };
} // namespace

//==============================================================================
std::unique_ptr<juce::RangedAudioParameter> createContinuousParameter (juce::String id,
                                                                       juce::String name,
                                                                       juce::Range<float> range,
                                                                       float defaultValue,
                                                                       ParameterUnit unit,
                                                                       ParameterMapping mapping)
{
    // The enumerators serve directly as indices, unchecked. A new unit or mapping needs a row at
    // the same place in its table.
    const auto& text = kTextFormats[(size_t) unit];
    const auto& curve = kCurves[(size_t) mapping];

    // The function from position to value comes first, then its inverse. A range built this way
    // has no step, so values are not snapped. `defaultValue` is in the parameter's own unit, not a
    // position.
    const juce::NormalisableRange<float> travel (range.getStart(), range.getEnd(), curve.map, curve.unmap);
    const auto attributes = juce::AudioParameterFloatAttributes()
                                .withStringFromValueFunction (text.format)
                                .withValueFromStringFunction (text.parse);

    return std::make_unique<juce::AudioParameterFloat> (id, name, travel, defaultValue, attributes);
}

std::unique_ptr<juce::RangedAudioParameter> createIntegerParameter (juce::String id,
                                                                    juce::String name,
                                                                    juce::Range<int> range,
                                                                    int defaultValue,
                                                                    ParameterUnit unit)
{
    // The lambda outlives this call, so it holds its own copy of the pointer. It is needed because
    // JUCE passes an int where the formatters take a float.
    const auto format = kTextFormats[(size_t) unit].format;
    const auto attributes = juce::AudioParameterIntAttributes().withStringFromValueFunction (
        [format] (int value, int maximumLength) { return format ((float) value, maximumLength); });

    return std::make_unique<juce::AudioParameterInt> (id, name, range.getStart(), range.getEnd(), defaultValue,
                                                      attributes);
}

std::unique_ptr<juce::RangedAudioParameter> createBooleanParameter (juce::String id, juce::String name)
{
    return std::make_unique<juce::AudioParameterBool> (id, name, false);
}

std::unique_ptr<juce::RangedAudioParameter> createChoiceParameter (juce::String id,
                                                                   juce::String name,
                                                                   juce::StringArray choices)
{
    return std::make_unique<juce::AudioParameterChoice> (id, name, choices, 0);
}

//==============================================================================
juce::String createTextValue (float value, int)
{
    // The cast cuts off any fraction: 7.9 reads "7".
    return juce::String ((int) value);
}

juce::String createDecibelValue (float value, int)
{
    return withSignPrefix (value, 1) + " dB";
}

juce::String createDegreeValue (float value, int)
{
    return juce::String (std::abs (value), 1) + " deg";
}

juce::String createHzValue (float value, int)
{
    // Exactly 1000 already reads "1.00 kHz". Below that, small values get the extra decimal: 9.5
    // reads "9.50 Hz", 12.34 reads "12.3 Hz".
    if (value >= 1000.0f)
        return juce::String (value * 0.001f, 2) + " kHz";

    return juce::String (value, value >= 10.0f ? 1 : 2) + " Hz";
}

juce::String createMillisecondValue (float value, int)
{
    // The text has exactly one decimal, so dropping two characters removes the point and the
    // digit: 250.7 becomes "250.7", then "250".
    const juce::String number (value, 1);
    return (value >= 50.0f ? number.dropLastCharacters (2) : number) + " ms";
}

juce::String createBipolarMillisecondValue (float value, int)
{
    return withSignPrefix (value, 2) + " ms";
}

juce::String createPercentValue (float value, int)
{
    return juce::String (value, 1) + " %";
}

juce::String createBipolarPercentValue (float value, int)
{
    return withSignPrefix (value, 1) + " %";
}

juce::String createSpeedValue (float value, int)
{
    // Only exact zero is "stop". A very slow speed keeps its direction, so 0.001 reads "0.00 fwd".
    if (value == 0.0f)
        return "stop";

    return juce::String (std::abs (value), 2) + (value < 0.0f ? " rev" : " fwd");
}

juce::String createInterpolationValue (float value, int)
{
    for (size_t index = 0; index < std::size (kInterpolationNames); ++index)
        if (value == (float) index)
            return kInterpolationNames[index];

    // A value between two indices or outside them has no name and gives an empty text.
    return {};
}

//==============================================================================
float tallowickLinearMapFunction (float start, float end, float position) noexcept
{
    // A position of 1.2 gives `end`, and a NaN gives `start`, because `limit` turns it into 0.
    return start + limit (position, 0.0f, 1.0f) * (end - start);
}

float tallowickLinearUnMapFunction (float start, float end, float value) noexcept
{
    // `end` must lie above `start`, since an empty range would divide zero by zero. Clamping first
    // keeps the result from 0 to 1, which the roots below rely on.
    return (limit (value, start, end) - start) / (end - start);
}

float tallowickQuadraticMapFunction (float start, float end, float position) noexcept
{
    // In a range from 0 to 10, position 0.5 becomes 0.25 and gives 2.5, so half the travel covers
    // the lowest quarter.
    return tallowickLinearMapFunction (start, end, position * position);
}

float tallowickQuadraticUnMapFunction (float start, float end, float value) noexcept
{
    // Takes 2.5 in that range back to 0.25, then 0.5.
    return std::sqrt (tallowickLinearUnMapFunction (start, end, value));
}

float tallowickCubicMapFunction (float start, float end, float position) noexcept
{
    // Here position 0.5 becomes 0.125, so half the travel covers the lowest eighth of the range.
    return tallowickLinearMapFunction (start, end, std::pow (position, 3.0f));
}

float tallowickCubicUnMapFunction (float start, float end, float value) noexcept
{
    // std::pow gives NaN for a negative base with a fractional exponent. The clamped linear
    // inverse rules that out.
    return std::pow (tallowickLinearUnMapFunction (start, end, value), 1.0f / 3.0f);
}

} // namespace tallowick
