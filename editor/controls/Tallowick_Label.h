#pragma once

#include "editor/controls/Tallowick_ParameterAttachment.h"

namespace tallowick
{

/** The read-out of one parameter, in its own words. It cannot be edited, and lives on the message thread. */
class Tallowick_Label final : public juce::Label, public Tallowick_ParameterListener
{
public:
    Tallowick_Label (juce::AudioProcessorValueTreeState&, const juce::String& parameterID);

    void mouseUp (const juce::MouseEvent&) override {}
    void parameterChanged (juce::RangedAudioParameter*, float newValue) override;

private:
    Tallowick_ParameterAttachment attachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Tallowick_Label)
};

} // namespace tallowick
