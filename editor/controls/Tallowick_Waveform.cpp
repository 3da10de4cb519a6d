/*
 * Draws one cycle of the LFO shape that a parameter selects. The parameter's value is kept as the
 * shape's number, and each paint builds the cycle in units of phase and level, scales it to the
 * component and strokes it as one line. Curved shapes are sampled, straight ones listed by their
 * corners.
 */
#include "editor/controls/Tallowick_Waveform.h"

#include "core/LFO.h"
#include "editor/Tallowick_Colours.h"
#include "editor/controls/KitConventions.h"

namespace tallowick
{

namespace
{
    /** Points of a phase from 0 to 1 and a value from -1 to +1. */
    using Cycle = std::vector<juce::Point<float>>;

    // Both ends are included, so four steps give five points, at 0, 0.25, 0.5, 0.75 and 1. Without
    // the test of numSteps, zero steps would still run once and divide by zero.
    template <typename Function>
    Cycle sampleCycle (int numSteps, Function valueAt)
    {
        Cycle cycle;

        for (int step = 0; numSteps > 0 && step <= numSteps; ++step)
        {
            const auto phase = (double) step / numSteps;
            cycle.emplace_back ((float) phase, valueAt (phase));
        }

        return cycle;
    }

    float sineAt (double phase)
    {
        return std::sin ((float) (juce::MathConstants<double>::twoPi * phase));
    }

    // Two arcs of the fourth power, which meet at 0 in the middle. The first gives 0 at phase 0,
    // 0.9375 at 0.125 and 1 at 0.25; the second falls to -1 at 0.75.
    float parabolicAt (double phase)
    {
        return (float) (phase < 0.5 ? 1.0 - std::pow (4.0 * phase - 1.0, 4.0)
                                    : std::pow (4.0 * phase - 3.0, 4.0) - 1.0);
    }

    /** The straight shapes are given by their corners, which sampling would blunt. */
    Cycle createCycle (int shape, int numSteps)
    {
        switch (shape)
        {
            case LFO::sine:
                return sampleCycle (numSteps, sineAt);
            case LFO::triangle:
                return { { 0, 0 }, { 0.25f, 1 }, { 0.75f, -1 }, { 1, 0 } };
            case LFO::trapezoid:
                return { { 0, 0 }, { 0.125f, 1 }, { 0.375f, 1 }, { 0.625f, -1 }, { 0.875f, -1 }, { 1, 0 } };
            case LFO::parabolic:
                return sampleCycle (numSteps, parabolicAt);
            default:
                return {};
        }
    }
} // namespace

Tallowick_Waveform::Tallowick_Waveform (juce::AudioProcessorValueTreeState& valueTreeState,
                                        const juce::String& parameterID)
    : waveformAttachment (valueTreeState, parameterID)
{
    setColour (lineColourId, Colours::grey);
    waveformAttachment.setListener (this);
}

void Tallowick_Waveform::paint (juce::Graphics& g)
{
    // The margin leaves room for the thickness of the line.
    const auto area = getLocalBounds().reduced (1);
    // A sampled shape gets one step per pixel of width; with no width left inside the margin, it
    // has no points.
    auto points = createCycle (waveformIndex, area.getWidth());

    // Y grows downwards, so the level is flipped: +1 lands at the top of the area, 0 in the middle
    // and -1 at the bottom.
    for (auto& point : points)
        point = area.toFloat().getRelativePoint (point.x, 0.5f - 0.5f * point.y);

    juce::Path path;
    addPolyline (path, points);

    g.setColour (findColour (lineColourId));
    strokeLine (g, path);
}

void Tallowick_Waveform::parameterChanged (juce::RangedAudioParameter*, float newValue)
{
    waveformIndex = (int) newValue;
    repaint();
}

} // namespace tallowick
