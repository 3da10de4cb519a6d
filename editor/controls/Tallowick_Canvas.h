#pragma once

#include "editor/controls/Tallowick_ParameterAttachment.h"

namespace tallowick
{

/** A picture of Zero and Feedback: a dense wave with a notch that follows the one, and that the other makes squarer.
    It only shows, and lives on the message thread.
*/
class Tallowick_Canvas final : public juce::Component, public Tallowick_ParameterListener
{
public:
    enum ColourIds
    {
        lineColourId = 0x2000400
    };

    Tallowick_Canvas (juce::AudioProcessorValueTreeState&, const juce::String& zeroID, const juce::String& feedbackID);

    void paint (juce::Graphics&) override;
    void parameterChanged (juce::RangedAudioParameter*, float newValue) override;

private:
    Tallowick_ParameterAttachment zeroAttachment, feedbackAttachment;

    /** From 0 to 1. */
    float zeroValue = 0.0f, feedbackValue = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Tallowick_Canvas)
};

} // namespace tallowick
