#include "editor/controls/Tallowick_Canvas.h"

#include "editor/Tallowick_Colours.h"
#include "editor/controls/KitConventions.h"

namespace tallowick
{

namespace
{
    constexpr double kRadiansAcrossWidth = 24.0 * juce::MathConstants<double>::twoPi;
    constexpr float kAmplitude = 0.48f; // of the height
    constexpr float kPointSpacing = 0.5f;

    /** The wave runs past both edges, so that its ends are never seen. */
    constexpr float kOverhang = 2.0f;

    /** How far the notch lies from the middle, as a fraction of the width: up to 2/15 to either side. */
    float notchOffset (float zero)
    {
        return zero * (4.0f / 15.0f) - 2.0f / 15.0f;
    }

    /** A V that falls from 1 at a quarter of the width to 0 in the middle, and rises again. */
    float notchEnvelope (float position)
    {
        return std::min (std::abs (4.0f * position - 2.0f), 1.0f);
    }

    /** From 1, a pure sine, with no feedback to 1/12, nearly a square, at either end. */
    float shapingExponent (float feedback)
    {
        return 1.0f / (11.0f * juce::square (2.0f * feedback - 1.0f) + 1.0f);
    }
} // namespace

Tallowick_Canvas::Tallowick_Canvas (juce::AudioProcessorValueTreeState& valueTreeState,
                                    const juce::String& zeroID,
                                    const juce::String& feedbackID)
    : zeroAttachment (valueTreeState, zeroID),
      feedbackAttachment (valueTreeState, feedbackID)
{
    setColour (lineColourId, Colours::grey);
    zeroAttachment.setListener (this);
    feedbackAttachment.setListener (this);
}

void Tallowick_Canvas::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    const auto offset = notchOffset (zeroValue);
    const auto exponent = shapingExponent (feedbackValue);

    std::vector<juce::Point<float>> wave;

    for (auto x = -kOverhang; x < w + kOverhang; x += kPointSpacing)
    {
        const auto sine = std::sin ((float) (x * kRadiansAcrossWidth / w));
        const auto shaped = std::copysign (std::pow (std::abs (sine), exponent), sine);
        wave.emplace_back (x, (kAmplitude * notchEnvelope (x / w - offset) * shaped + 0.5f) * h);
    }

    juce::Path path;
    addPolyline (path, wave);

    // A triangle below the notch and one above it point at it.
    const juce::Point<float> notch (offset * w + 0.5f * w, 0.5f * h);

    for (const auto side : { 1.0f, -1.0f })
    {
        const auto tip = notch.translated (0.0f, side * 10.0f);
        addPolyline (path, { tip, notch.translated (-6.0f, side * 22.0f), notch.translated (6.0f, side * 22.0f), tip });
    }

    g.setColour (findColour (lineColourId));
    strokeLine (g, path);
}

void Tallowick_Canvas::parameterChanged (juce::RangedAudioParameter* parameter, float newValue)
{
    if (parameter->paramID == zeroAttachment.getParameterID())
        zeroValue = parameter->convertTo0to1 (newValue);
    else if (parameter->paramID == feedbackAttachment.getParameterID())
        feedbackValue = parameter->convertTo0to1 (newValue);
    else
        return;

    repaint();
}

} // namespace tallowick
