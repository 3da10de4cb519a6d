/*
 * Edits two parameters with one control and draws their texts above and below a bar in a ring. The
 * press decides what the whole drag does: it resets both parameters, or picks the half whose value
 * the movement changes. Values go out through that half's attachment and come back through
 * parameterChanged, which refreshes both the position and the text, so the numbers show what the
 * parameter holds and not the raw drag.
 */
#include "editor/controls/Tallowick_RatioKnob.h"

#include "editor/Tallowick_Colours.h"
#include "editor/Tallowick_Fonts.h"
#include "editor/controls/KitConventions.h"
#include "editor/controls/Tallowick_Knob.h"

namespace tallowick
{

namespace
{
    constexpr float kTravelPerPixel = 0.004f;

    /** From the middle of the ring to the middle of each number. */
    constexpr float kTextOffset = 11.0f;
} // namespace

Tallowick_RatioKnob::Tallowick_RatioKnob (juce::AudioProcessorValueTreeState& valueTreeState,
                                          const juce::String& numeratorID,
                                          const juce::String& denominatorID)
    : numeratorAttachment (valueTreeState, numeratorID),
      denominatorAttachment (valueTreeState, denominatorID)
{
    setColour (Tallowick_Knob::indicatorColourId, Colours::grey);
    setColour (Tallowick_Knob::bodyColourId, Colours::white);
    numeratorAttachment.setListener (this);
    denominatorAttachment.setListener (this);
}

void Tallowick_RatioKnob::mouseDown (const juce::MouseEvent& event)
{
    lastMouseY = event.position.y;
    dragSuspended = isResetPress (event);

    if (dragSuspended)
    {
        // Both gestures open before the defaults are sent, so that both changes fall inside them.
        // They stay open until mouseUp.
        numeratorAttachment.sendBeginGesture();
        denominatorAttachment.sendBeginGesture();
        numeratorAttachment.setValueToDefault();
        denominatorAttachment.setValueToDefault();
    }
    else if (event.position.y < (float) getHeight() * 0.5f)
    {
        // The half is fixed here, so a drag that crosses the middle goes on changing the same
        // parameter.
        activeHalf = Half::numerator;
        numeratorAttachment.sendBeginGesture();
    }
    else
    {
        activeHalf = Half::denominator;
        denominatorAttachment.sendBeginGesture();
    }
}

void Tallowick_RatioKnob::mouseDrag (const juce::MouseEvent& event)
{
    if (dragSuspended)
        return;

    // Y grows downwards, so moving from 50 to 40 gives +10, which raises the value by 0.04.
    const auto pixelsUp = std::exchange (lastMouseY, event.position.y) - event.position.y;

    const auto drag = [&] (float& value, Tallowick_ParameterAttachment& attachment)
    {
        // The unrounded sum lets slow drags reach the next step. If steps lie 0.1 apart and the
        // parameter rounds to the nearest, twelve single pixels from 0 make 0.048 and change
        // nothing, and the thirteenth makes 0.052 and moves it on.
        value = juce::jlimit (0.0f, 1.0f, value + pixelsUp * kTravelPerPixel);
        repaint();
        // This comes last because a change calls parameterChanged, which replaces the value with
        // the position of the step reached.
        attachment.setNormalisedValue (value);
    };

    if (activeHalf == Half::numerator)
        drag (numeratorValue, numeratorAttachment);
    else if (activeHalf == Half::denominator)
        drag (denominatorValue, denominatorAttachment);
}

void Tallowick_RatioKnob::mouseUp (const juce::MouseEvent&)
{
    // Each attachment ends a gesture only if this press began one on it.
    numeratorAttachment.sendEndGesture();
    denominatorAttachment.sendEndGesture();
    dragSuspended = false;
}

void Tallowick_RatioKnob::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat();

    g.setColour (findColour (Tallowick_Knob::bodyColourId));
    g.drawEllipse (knobBody (*this), kLineThickness);
    g.fillRoundedRectangle (20.0f, area.getCentreY(), area.getWidth() - 40.0f, kLineThickness, 1.0f);

    g.setFont (Fonts::time());
    g.drawText (numeratorText, area.translated (0.0f, -kTextOffset), juce::Justification::centred);
    g.drawText (denominatorText, area.translated (0.0f, kTextOffset), juce::Justification::centred);
}

void Tallowick_RatioKnob::parameterChanged (juce::RangedAudioParameter* parameter, float newValue)
{
    const auto update = [&] (const Tallowick_ParameterAttachment& attachment, float& value, juce::String& text)
    {
        // Both attachments report to this one listener, so the ID tells which half a change
        // belongs to.
        if (parameter->paramID != attachment.getParameterID())
            return;

        value = parameter->convertTo0to1 (newValue);
        text = parameter->getText (value, kMaxTextLength);
        repaint();
    };

    update (numeratorAttachment, numeratorValue, numeratorText);
    update (denominatorAttachment, denominatorValue, denominatorText);
}

} // namespace tallowick
