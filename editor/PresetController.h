#pragma once

#include "core/PresetManager.h"
#include "editor/controls/Tallowick_ShapeButton.h"
#include "editor/controls/Tallowick_TextButton.h"

namespace tallowick
{

/** The preset bar: the current preset's name, and buttons to step, load and save.
    It is not a component itself, but places its widgets on the parent. It lives on the message thread.
*/
class PresetController final : public juce::Button::Listener, public juce::ChangeListener, public juce::MouseListener
{
public:
    PresetController (juce::Component& parent, PresetManager&, int width);
    ~PresetController() override;

    void buttonClicked (juce::Button*) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    /** A press on the name. */
    void mouseDown (const juce::MouseEvent&) override;

    /** Starts at the current preset, or else at the preset root. */
    void openLoadPresetDialog (bool startAtCurrentPreset);

    /** Proposes the current preset, but in the User folder if it is a factory preset. */
    void openSavePresetDialog();

private:
    using DialogCallback = std::function<void (const juce::FileChooser&)>;

    void openDialog (const juce::String& title, const juce::File& start, int mode, DialogCallback);

    PresetManager& presetManager;
    Tallowick_TextButton presetNameButton;
    Tallowick_ShapeButton previousButton, nextButton, saveButton, loadButton;
    const DialogCallback loadCallback, saveCallback;

    /** Destroying it closes its dialog, whose callback is then never called. */
    std::unique_ptr<juce::FileChooser> fileChooser;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetController)
};

} // namespace tallowick
