#pragma once

#include "editor/controls/Tallowick_ParameterListener.h"

namespace tallowick
{

/** The link between a control and one parameter. Changes come in through the listener, the control's own included,
    and go out inside gestures, so that the host records each press as one touch.

    It lives on the message thread. Given an ID that does not exist, it stays unbound and does nothing.
*/
class Tallowick_ParameterAttachment
{
public:
    Tallowick_ParameterAttachment (juce::AudioProcessorValueTreeState&, const juce::String& parameterID);
    ~Tallowick_ParameterAttachment();

    bool isBound() const noexcept { return attachment != nullptr; }

    /** Empty if unbound. */
    juce::String getParameterID() const;

    /** The listener, unless it is null, is given the current value before this returns. */
    void setListener (Tallowick_ParameterListener*);

    void sendBeginGesture();
    void sendEndGesture();

    /** These belong inside a gesture. Setting the value that the parameter already has sends nothing. */
    void setNormalisedValue (float);
    void setValueToDefault();

private:
    void parameterChangeCallback (float newValue);

    juce::RangedAudioParameter* const parameter;
    std::unique_ptr<juce::ParameterAttachment> attachment;
    Tallowick_ParameterListener* listener = nullptr;
    bool gestureIsOpen = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Tallowick_ParameterAttachment)
};

} // namespace tallowick
