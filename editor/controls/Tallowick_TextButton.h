#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tallowick
{

/** A push button that is just a line of text. It fires when the mouse goes down, and lives on the message thread. */
class Tallowick_TextButton final : public juce::TextButton, public juce::Button::Listener
{
public:
    enum ColourIds
    {
        textColourId = 0x2000100,
        textDownColourId = 0x2000101
    };

    Tallowick_TextButton();

    void setDisplayText (juce::String);
    const juce::String& getDisplayText() const noexcept { return displayText; }

    void paint (juce::Graphics&) override;
    void buttonClicked (juce::Button*) override { repaint(); }

private:
    juce::String displayText;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Tallowick_TextButton)
};

} // namespace tallowick
