/*
 * Checks how parameter values turn into text and back, how they map to positions from 0 to 1, and
 * what the host gets to see. One table of units feeds two tests: one calls the formatting
 * functions directly, and the other goes through a parameter built for each unit. The remaining
 * tests use the processor's own parameters or the bare mapping functions. IDs, order and version
 * hints are compared literally, so a change to any of them shows up here.
 */
#include "core/Tallowick_ParameterFunctions.h"
#include "tests/support/Rig.h"

using namespace tallowick;

namespace
{

using Texts = std::vector<std::pair<float, const char*>>;

// The first text of each case is also read back, so it must lead to its value again. A text that
// loses the sign, such as "90.0 deg" for -90, can therefore only stand later in the list.
struct UnitCase
{
    ParameterUnit unit;
    juce::String (*format) (float, int);
    Texts texts;
};

const UnitCase kUnitCases[] = {
    { ParameterUnit::Text, createTextValue, { { 8.0f, "8" }, { 7.9f, "7" }, { -2.5f, "-2" }, { -0.5f, "0" } } },
    { ParameterUnit::Decibel,
      createDecibelValue,
      { { -12.0f, "- 12.0 dB" }, { 6.0f, "+ 6.0 dB" }, { 0.0f, "0.0 dB" } } },
    { ParameterUnit::Degree, createDegreeValue, { { 90.0f, "90.0 deg" }, { -90.0f, "90.0 deg" } } },
    { ParameterUnit::Hz,
      createHzValue,
      { { 1500.0f, "1.50 kHz" },
        { 0.01f, "0.01 Hz" },
        { 9.996f, "10.00 Hz" },
        { 10.0f, "10.0 Hz" },
        { 999.96f, "1000.0 Hz" },
        { 1000.0f, "1.00 kHz" } } },
    { ParameterUnit::Millisecond,
      createMillisecondValue,
      { { -5.0f, "-5.0 ms" }, { 49.96f, "50.0 ms" }, { 50.0f, "50 ms" }, { 50.94f, "50 ms" }, { 50.96f, "51 ms" } } },
    { ParameterUnit::BipolarMillisecond,
      createBipolarMillisecondValue,
      { { 1.5f, "+ 1.50 ms" }, { -3.0f, "- 3.00 ms" }, { -0.0f, "0.00 ms" }, { -0.004f, "- 0.00 ms" } } },
    { ParameterUnit::Percent, createPercentValue, { { 50.0f, "50.0 %" }, { 99.96f, "100.0 %" } } },
    { ParameterUnit::BipolarPercent,
      createBipolarPercentValue,
      { { -100.0f, "- 100.0 %" }, { 0.0f, "0.0 %" }, { 0.04f, "+ 0.0 %" } } },
    { ParameterUnit::Speed,
      createSpeedValue,
      { { -0.5f, "0.50 rev" }, { 1.5f, "1.50 fwd" }, { -0.0f, "stop" }, { 0.001f, "0.00 fwd" } } },
    { ParameterUnit::Interpolation,
      createInterpolationValue,
      { { 2.0f, "Modern" }, { 0.0f, "Lo-Fi" }, { 1.0f, "Vintage" }, { 0.5f, "" }, { 3.0f, "" } } },
};

// Goes from text to position and on to the value in the parameter's own unit, so the result passes
// through the range and its limits.
float valueForText (const juce::RangedAudioParameter& parameter, const juce::String& text)
{
    return parameter.convertFrom0to1 (parameter.getValueForText (text));
}

} // namespace

TEST (Parameters, FormattersWriteTheirWholeTextWhateverTheLengthAskedFor)
{
    for (const auto& [unit, format, texts] : kUnitCases)
        for (const auto& [value, text] : texts)
            EXPECT_STREQ (format (value, 4).toRawUTF8(), text) << value;
}

TEST (Parameters, EveryUnitShowsItsTextAndReadsItBack)
{
    for (const auto& [unit, format, texts] : kUnitCases)
    {
        // Steps across this range are exact in binary.
        const auto parameter =
            createContinuousParameter ("p", "p", { -2048.0f, 2048.0f }, 0.0f, unit, ParameterMapping::Linear);
        const auto [value, text] = texts.front();

        // The value makes the trip through its position, as it does when a host asks for the text.
        EXPECT_STREQ (parameter->getText (parameter->convertTo0to1 (value), 100).toRawUTF8(), text);
        EXPECT_EQ (valueForText (*parameter, text), value) << text;
    }
}

TEST (Parameters, TypedTextGivesAValueInRange)
{
    Rig rig;

    // A space may stand between sign and number, and the unit may be missing. What is not a number
    // gives 0, not the default of 50, and infinite or overflowing input ends at the limit of the
    // range.
    const Texts cases { { -50.0f, "- 50.0 %" }, { 50.0f, "+ 50.0 %" }, { -25.0f, "-25" },
                        { 12.5f, " 12.5" },     { 0.0f, "nan" },       { 0.0f, "- NaN %" },
                        { 0.0f, "" },           { 100.0f, "inf" },     { -100.0f, "-1e999" } };

    for (const auto& [value, text] : cases)
        EXPECT_NEAR (valueForText (rig.parameter ("Feedback"), text), value, 1.0e-4f) << text;
}

TEST (Parameters, CurvesBendTheTravelAndClampAtItsEnds)
{
    // Halfway along a range from 10 to 110, the curves give 10 + 100 * 0.5 = 60, 10 + 100 * 0.25 =
    // 35 and 10 + 100 * 0.125 = 22.5.
    const std::pair<ParameterMapping, float> valuesAtHalfTravel[] = {
        { ParameterMapping::Linear, 60.0f },
        { ParameterMapping::Quadratic, 35.0f },
        { ParameterMapping::Cubic, 22.5f },
    };

    for (const auto& [mapping, value] : valuesAtHalfTravel)
    {
        const auto parameter =
            createContinuousParameter ("p", "p", { 10.0f, 110.0f }, 10.0f, ParameterUnit::Text, mapping);
        const auto& range = parameter->getNormalisableRange();

        EXPECT_FLOAT_EQ (range.convertFrom0to1 (0.5f), value);
        EXPECT_FLOAT_EQ (range.convertTo0to1 (value), 0.5f);
        // Values outside the range end at 0 or 1 and are not extrapolated.
        EXPECT_EQ (range.convertTo0to1 (-10.0f), 0.0f);
        EXPECT_EQ (range.convertTo0to1 (150.0f), 1.0f);
    }

    // The mapping functions are called directly here, with positions outside 0 to 1, to show that
    // they clamp by themselves.
    EXPECT_EQ (tallowickLinearMapFunction (10.0f, 110.0f, -0.5f), 10.0f);
    EXPECT_EQ (tallowickQuadraticMapFunction (10.0f, 110.0f, 1.5f), 110.0f);
    EXPECT_EQ (tallowickCubicMapFunction (10.0f, 110.0f, -0.5f), 10.0f);
}

TEST (Parameters, TheHostSeesElevenInAFixedOrder)
{
    struct Expected
    {
        const char *id, *name;
        float defaultPosition;
        const char *lowest, *initial, *highest;
    };

    // The row number is the index that the host sees. A default position is the way back from the
    // initial value: 8 in a range from 1 to 16 lies at 7/15 = 0.4667, while Level follows a square
    // curve, where 0.7071 squared gives 50 %.
    const Expected table[] = {
        { "Zero", "Zero", 0.5f, "- 3.00 ms", "0.00 ms", "+ 3.00 ms" },
        { "Feedback", "Feedback", 0.75f, "- 100.0 %", "+ 50.0 %", "+ 100.0 %" },
        { "Level", "Level", 0.7071f, "0.0 %", "50.0 %", "100.0 %" },
        { "Mix", "Mix", 1.0f, "0.0 %", "100.0 %", "100.0 %" },
        { "Frequency", "Frequency", 0.1550f, "0.01 Hz", "0.25 Hz", "10.0 Hz" },
        { "RateNumerator", "Rate N", 0.4667f, "1", "8", "16" },
        { "RateDenominator", "Rate D", 0.2f, "1", "4", "16" },
        { "Sync", "Sync", 0.0f, "Off", "Off", "On" },
        { "Depth", "Depth", 0.75f, "- 100.0 %", "+ 50.0 %", "+ 100.0 %" },
        { "Waveform", "Waveform", 0.0f, "Sine", "Sine", "Parabolic" },
        { "Stereo", "Stereo", 0.0f, "0.0 %", "0.0 %", "100.0 %" },
    };

    Rig rig;
    ASSERT_EQ (rig.processor.getParameters().size(), 11);

    for (const auto& expected : table)
    {
        SCOPED_TRACE (expected.id);
        const auto& parameter = rig.parameter (expected.id);

        // The loop variable must stay a reference, since its distance from the start of the table
        // is the expected index.
        EXPECT_EQ (parameter.getParameterIndex(), &expected - table);
        EXPECT_EQ (parameter.getVersionHint(), 0);
        EXPECT_STREQ (parameter.getName (100).toRawUTF8(), expected.name);
        EXPECT_NEAR (parameter.getDefaultValue(), expected.defaultPosition, 1.0e-4f);
        EXPECT_STREQ (parameter.getText (0.0f, 100).toRawUTF8(), expected.lowest);
        EXPECT_STREQ (parameter.getCurrentValueAsText().toRawUTF8(), expected.initial);
        EXPECT_STREQ (parameter.getText (1.0f, 100).toRawUTF8(), expected.highest);
        // The initial text must lead back to the default position, so typing in what is shown
        // changes nothing.
        EXPECT_NEAR (parameter.getValueForText (expected.initial), expected.defaultPosition, 1.0e-4f);
    }

    // Half the travel gives a quarter of the range, which tells the square curve from a linear
    // one. The limits in the table could not.
    EXPECT_FLOAT_EQ (rig.parameter ("Stereo").convertFrom0to1 (0.5f), 25.0f);
    EXPECT_EQ (rig.parameter ("Waveform").getAllValueStrings().joinIntoString (" "),
               "Sine Triangle Trapezoid Parabolic");
}
