#pragma once

#include "editor/controls/Tallowick_ParameterAttachment.h"

namespace tallowick
{

/** A small picture of one cycle of the chosen LFO shape. It only shows, and lives on the message thread. */
class Tallowick_Waveform final : public juce::Component, public Tallowick_ParameterListener
{
public:
    enum ColourIds
    {
        lineColourId = 0x2000400
    };

    Tallowick_Waveform (juce::AudioProcessorValueTreeState&, const juce::String& parameterID);

    void paint (juce::Graphics&) override;
    void parameterChanged (juce::RangedAudioParameter*, float newValue) override;

private:
    Tallowick_ParameterAttachment waveformAttachment;

    /** An LFO::Shape. Any other number draws nothing. */
    int waveformIndex = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Tallowick_Waveform)
};

} // namespace tallowick
