#pragma once

#include "editor/controls/Tallowick_ParameterAttachment.h"

namespace tallowick
{

/** A rotary control for one parameter. Dragging upwards raises the value, finely with Shift; a double-click or an
    Alt-click resets it. It lives on the message thread.
*/
class Tallowick_Knob final : public juce::Component, public Tallowick_ParameterListener
{
public:
    enum ColourIds
    {
        indicatorColourId = 0x2000300,
        bodyColourId = 0x2000301
    };

    Tallowick_Knob (juce::AudioProcessorValueTreeState&, const juce::String& parameterID);

    /** Marks the top of the travel, for a parameter whose middle matters. */
    void setCentreMark() noexcept { centreMark = true; }

    /** Draws only a ring and drags faster, for a parameter with a few choices. */
    void setSelectorStyle() noexcept { selectorStyle = true; }

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void parameterChanged (juce::RangedAudioParameter*, float newValue) override;

private:
    Tallowick_ParameterAttachment attachment;
    bool centreMark = false;
    bool selectorStyle = false;

    /** From 0 to 1. During a drag it may lie between the steps of a stepped parameter. */
    float value = 0.0f;

    float lastMouseY = 0.0f;

    /** From a reset until the mouse is released. */
    bool dragSuspended = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Tallowick_Knob)
};

} // namespace tallowick
