#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace tallowick
{

/** A control that shows a parameter. It is told of changes on the message thread, whichever thread made them. */
class Tallowick_ParameterListener
{
public:
    virtual ~Tallowick_ParameterListener() = default;

    /** The value is in the parameter's own units, not normalised. */
    virtual void parameterChanged (juce::RangedAudioParameter*, float newValue) = 0;
};

} // namespace tallowick
