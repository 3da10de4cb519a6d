#pragma once

#include "editor/controls/Tallowick_ParameterAttachment.h"

namespace tallowick
{

/** Two parameters as a fraction inside a ring. A drag changes the one in whose half it began; a double-click or an
    Alt-click resets both. It takes the colour IDs of Tallowick_Knob, and lives on the message thread.
*/
class Tallowick_RatioKnob final : public juce::Component, public Tallowick_ParameterListener
{
public:
    Tallowick_RatioKnob (juce::AudioProcessorValueTreeState&,
                         const juce::String& numeratorID,
                         const juce::String& denominatorID);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void parameterChanged (juce::RangedAudioParameter*, float newValue) override;

private:
    enum class Half
    {
        none,
        numerator,
        denominator
    };

    Tallowick_ParameterAttachment numeratorAttachment, denominatorAttachment;
    juce::String numeratorText = "0", denominatorText = "0";

    /** From 0 to 1. During a drag they may lie between two steps. */
    float numeratorValue = 0.0f, denominatorValue = 0.0f;

    Half activeHalf = Half::none;
    float lastMouseY = 0.0f;

    /** From a reset until the mouse is released. */
    bool dragSuspended = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Tallowick_RatioKnob)
};

} // namespace tallowick
