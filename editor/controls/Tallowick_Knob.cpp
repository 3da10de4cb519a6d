/*
 * Turns vertical mouse movement into changes of one parameter and draws the result as a disc with
 * a turning dot, or as a bare ring. A press opens a gesture, each drag event adds to the value and
 * sends it on, and the release closes the gesture. Changes of the parameter, from here or
 * elsewhere, come back through parameterChanged, which overwrites the value.
 */
#include "editor/controls/Tallowick_Knob.h"

#include "editor/Tallowick_Colours.h"
#include "editor/controls/KitConventions.h"

namespace tallowick
{

namespace
{
    // Fractions of the whole travel.
    constexpr float kTravelPerPixel = 0.003f;
    constexpr float kFineTravelPerPixel = 0.0003f;
    constexpr float kSelectorTravelPerPixel = 0.008f;

    constexpr float kTravelRadians = 4.7f;
} // namespace

Tallowick_Knob::Tallowick_Knob (juce::AudioProcessorValueTreeState& valueTreeState, const juce::String& parameterID)
    : attachment (valueTreeState, parameterID)
{
    setColour (indicatorColourId, Colours::grey);
    setColour (bodyColourId, Colours::white);
    attachment.setListener (this);
}

void Tallowick_Knob::mouseDown (const juce::MouseEvent& event)
{
    lastMouseY = event.position.y;
    dragSuspended = isResetPress (event);
    attachment.sendBeginGesture();

    if (dragSuspended)
        attachment.setValueToDefault();
}

void Tallowick_Knob::mouseDrag (const juce::MouseEvent& event)
{
    if (dragSuspended)
        return;

    // Y grows downwards, so old minus new is positive on the way up. Measuring from the last
    // event, not from the press, lets Shift change the rate in mid-drag without a jump.
    const auto pixelsUp = std::exchange (lastMouseY, event.position.y) - event.position.y;
    const auto usualRate = selectorStyle ? kSelectorTravelPerPixel : kTravelPerPixel;
    const auto rate = event.mods.isShiftDown() ? kFineTravelPerPixel : usualRate;

    // Ten pixels up add 0.03, or 0.003 with Shift, or 0.08 in the selector style. The sum is kept
    // unrounded, so that small moves add up to the next step of a stepped parameter.
    value = juce::jlimit (0.0f, 1.0f, value + rate * pixelsUp);
    repaint();
    attachment.setNormalisedValue (value);
}

void Tallowick_Knob::mouseUp (const juce::MouseEvent&)
{
    dragSuspended = false;
    attachment.sendEndGesture();
}

void Tallowick_Knob::paint (juce::Graphics& g)
{
    g.setColour (findColour (bodyColourId));

    if (selectorStyle)
    {
        g.drawEllipse (knobBody (*this), kLineThickness);
        return;
    }

    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    const auto drawMark = [&g] (float x, float y) { g.fillRoundedRectangle (x, y, 2.0f, 2.0f, 1.0f); };

    g.fillEllipse (knobBody (*this));
    drawMark (9.0f, h - 13.0f);
    drawMark (w - 11.0f, h - 13.0f);

    if (centreMark)
        drawMark (w / 2.0f - 1.0f, 1.0f);

    // The indicator starts at the lower left.
    g.setColour (findColour (indicatorColourId));
    // In a square knob, a value of 0.5 turns the dot by 2.35 radians, about 135 degrees clockwise,
    // to the top, where the centre mark is. The marks are drawn before this, or they would turn
    // too.
    g.addTransform (juce::AffineTransform::rotation (value * kTravelRadians, w / 2.0f, h / 2.0f));
    g.fillEllipse (16.0f, h - 24.0f, 8.0f, 8.0f);
}

void Tallowick_Knob::parameterChanged (juce::RangedAudioParameter* parameter, float newValue)
{
    value = parameter->convertTo0to1 (newValue);
    repaint();
}

} // namespace tallowick
