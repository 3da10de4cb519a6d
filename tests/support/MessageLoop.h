#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Delivers every message that has been posted so far. */
inline void deliverMessages()
{
    auto delivered = false;
    juce::MessageManager::callAsync ([&] { delivered = true; });

    while (! delivered)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
}

/** Runs the message loop until the condition holds. Gives up after ten seconds. */
template <typename Condition>
[[nodiscard]] bool waitUntil (Condition&& condition)
{
    for (int round = 0; round < 2000 && ! condition(); ++round)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);

    return condition();
}

/** Closes the warning box, and returns what it said as "title. message". Returns nothing if none is open. */
inline juce::String dismissAlert()
{
    deliverMessages();
    auto* alert = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());

    if (alert == nullptr)
        return {};

    const auto text = alert->getDescription();
    alert->exitModalState (0);
    deliverMessages();
    return text;
}
