#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/*  How host parameters are made: a unit chooses a parameter's text, a mapping the curve of its travel.
    Nothing here has state, so the formatters and curves may be called on any thread.
*/
namespace tallowick
{

enum class ParameterUnit
{
    Text,
    Decibel,
    Degree,
    Hz,
    Millisecond,
    BipolarMillisecond,
    Percent,
    BipolarPercent,
    Speed,
    Interpolation
};

/** The higher the power, the more travel goes to the low end of the range. */
enum class ParameterMapping
{
    Linear,
    Quadratic,
    Cubic
};

//==============================================================================
std::unique_ptr<juce::RangedAudioParameter> createContinuousParameter (juce::String id,
                                                                       juce::String name,
                                                                       juce::Range<float> range,
                                                                       float defaultValue,
                                                                       ParameterUnit unit,
                                                                       ParameterMapping mapping);

/** The range includes its end. */
std::unique_ptr<juce::RangedAudioParameter> createIntegerParameter (juce::String id,
                                                                    juce::String name,
                                                                    juce::Range<int> range,
                                                                    int defaultValue,
                                                                    ParameterUnit unit);

/** Off by default. */
std::unique_ptr<juce::RangedAudioParameter> createBooleanParameter (juce::String id, juce::String name);

/** The first choice is the default. */
std::unique_ptr<juce::RangedAudioParameter> createChoiceParameter (juce::String id,
                                                                   juce::String name,
                                                                   juce::StringArray choices);

//==============================================================================
// One formatter for each unit. They return their whole text, whatever `maximumLength` is.
juce::String createTextValue (float value, int maximumLength);               // 8
juce::String createDecibelValue (float value, int maximumLength);            // - 12.0 dB
juce::String createDegreeValue (float value, int maximumLength);             // 90.0 deg
juce::String createHzValue (float value, int maximumLength);                 // 0.25 Hz, 440.0 Hz, 1.50 kHz
juce::String createMillisecondValue (float value, int maximumLength);        // 12.3 ms, 250 ms
juce::String createBipolarMillisecondValue (float value, int maximumLength); // + 1.50 ms
juce::String createPercentValue (float value, int maximumLength);            // 50.0 %
juce::String createBipolarPercentValue (float value, int maximumLength);     // + 50.0 %
juce::String createSpeedValue (float value, int maximumLength);              // 1.50 fwd, stop, 0.50 rev
juce::String createInterpolationValue (float value, int maximumLength);      // Lo-Fi, Vintage, Modern

//==============================================================================
// A map function turns a position from 0 to 1 into a value; its unmap function is the inverse. All of them clamp.
float tallowickLinearMapFunction (float start, float end, float position) noexcept;
float tallowickLinearUnMapFunction (float start, float end, float value) noexcept;
float tallowickQuadraticMapFunction (float start, float end, float position) noexcept;
float tallowickQuadraticUnMapFunction (float start, float end, float value) noexcept;
float tallowickCubicMapFunction (float start, float end, float position) noexcept;
float tallowickCubicUnMapFunction (float start, float end, float value) noexcept;

} // namespace tallowick
