/*
 * Joins one parameter to one listener through a juce::ParameterAttachment, which brings changes to
 * the message thread. Outgoing values are positions from 0 to 1, converted here to the parameter's
 * own units, while incoming ones are passed on in those units. The flag gestureIsOpen pairs each
 * begin with one end.
 */
#include "editor/controls/Tallowick_ParameterAttachment.h"

namespace tallowick
{

Tallowick_ParameterAttachment::Tallowick_ParameterAttachment (juce::AudioProcessorValueTreeState& valueTreeState,
                                                              const juce::String& parameterID)
    : parameter (valueTreeState.getParameter (parameterID))
{
    if (parameter != nullptr)
        attachment = std::make_unique<juce::ParameterAttachment> (*parameter, [this] (float value)
                                                                  { parameterChangeCallback (value); });
}

Tallowick_ParameterAttachment::~Tallowick_ParameterAttachment()
{
    // If the window closes in the middle of a drag, the host would go on overwriting the automation.
    listener = nullptr;
    sendEndGesture();
}

juce::String Tallowick_ParameterAttachment::getParameterID() const
{
    return isBound() ? parameter->paramID : juce::String();
}

void Tallowick_ParameterAttachment::setListener (Tallowick_ParameterListener* newListener)
{
    listener = newListener;

    if (isBound() && listener != nullptr)
        attachment->sendInitialUpdate();
}

void Tallowick_ParameterAttachment::sendBeginGesture()
{
    // The binding is tested first, so the flag stays false when unbound. A second begin before the
    // end finds it true and sends nothing.
    if (isBound() && ! std::exchange (gestureIsOpen, true))
        attachment->beginGesture();
}

void Tallowick_ParameterAttachment::sendEndGesture()
{
    // This needs no test of the binding, because only a begin on a bound attachment sets the flag.
    if (std::exchange (gestureIsOpen, false))
        attachment->endGesture();
}

void Tallowick_ParameterAttachment::setNormalisedValue (float position)
{
    if (isBound())
        attachment->setValueAsPartOfGesture (parameter->convertFrom0to1 (position));
}

void Tallowick_ParameterAttachment::setValueToDefault()
{
    // The default is already a position from 0 to 1, so it takes the same path as a dragged value.
    if (isBound())
        setNormalisedValue (parameter->getDefaultValue());
}

void Tallowick_ParameterAttachment::parameterChangeCallback (float newValue)
{
    if (listener != nullptr)
        listener->parameterChanged (parameter, newValue);
}

} // namespace tallowick
