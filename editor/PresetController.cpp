#include "editor/PresetController.h"

#include "core/ProductConstants.h"
#include "editor/Tallowick_Colours.h"

namespace tallowick
{

namespace
{
    /** A dialog's callback that passes on the chosen file, and does nothing if the dialog was cancelled. */
    auto onChosenFile (std::function<void (const juce::File&)> action)
    {
        return [action] (const juce::FileChooser& chooser)
        {
            if (const auto file = chooser.getResult(); file != juce::File())
                action (file);
        };
    }

    void revealInFileBrowser (const juce::File& file)
    {
#if JUCE_LINUX || JUCE_BSD
        // Here revealToUser() goes through the shell, which would run a command hidden in a folder's name.
        if (const auto folder = file.getParentDirectory(); folder.isDirectory())
            juce::ChildProcess().start (juce::StringArray ("xdg-open", folder.getFullPathName()), 0);
#else
        file.revealToUser();
#endif
    }
} // namespace

PresetController::PresetController (juce::Component& parent, PresetManager& manager, int width)
    : presetManager (manager),
      loadCallback (onChosenFile ([this] (const juce::File& file) { presetManager.loadPreset (file); })),
      saveCallback (onChosenFile ([this] (const juce::File& file) { presetManager.savePreset (file); }))
{
    // Listening comes first, or a state restored on another thread just now could go unseen.
    presetManager.addChangeListener (this);

    presetNameButton.setBounds (150, 15, width - 300, 20);
    presetNameButton.setDisplayText (presetManager.getCurrentPresetName());
    presetNameButton.addMouseListener (this, false);
    parent.addAndMakeVisible (presetNameButton);

    const auto addButton = [&] (Tallowick_ShapeButton& button, int shape, int x)
    {
        button.setBounds (x, 16, 20, 20);
        button.setShape (shape);
        button.setColour (Tallowick_ShapeButton::shapeColourId, Colours::white);
        button.setColour (Tallowick_ShapeButton::shapeDownColourId, Colours::grey);
        button.addListener (this);
        parent.addAndMakeVisible (button);
    };

    // The plus sign sits two units left of its button's middle, so that button stands two further right.
    addButton (previousButton, Tallowick_ShapeButton::previousShape, width - 111);
    addButton (nextButton, Tallowick_ShapeButton::nextShape, width - 86);
    addButton (loadButton, Tallowick_ShapeButton::loadShape, width - 61);
    addButton (saveButton, Tallowick_ShapeButton::saveShape, width - 34);
}

PresetController::~PresetController()
{
    presetManager.removeChangeListener (this);
    presetNameButton.removeMouseListener (this);
}

void PresetController::buttonClicked (juce::Button* button)
{
    if (button == &saveButton)
        openSavePresetDialog();
    else if (button == &previousButton)
        presetManager.loadPreviousPreset();
    else if (button == &nextButton)
        presetManager.loadNextPreset();
    else if (button == &loadButton)
        openLoadPresetDialog (false);
}

void PresetController::changeListenerCallback (juce::ChangeBroadcaster*)
{
    presetNameButton.setDisplayText (presetManager.getCurrentPresetName());
}

void PresetController::mouseDown (const juce::MouseEvent& event)
{
    if (event.mods.isCommandDown())
        revealInFileBrowser (presetManager.getCurrentPresetFile());
    else
        openLoadPresetDialog (! event.mods.isAltDown());
}

void PresetController::openLoadPresetDialog (bool startAtCurrentPreset)
{
    const auto start = startAtCurrentPreset ? presetManager.getCurrentPresetFile() : juce::File (kProductPresetPath);
    openDialog ("Load Preset", start, juce::FileBrowserComponent::openMode, loadCallback);
}

void PresetController::openSavePresetDialog()
{
    const juce::String separator (juce::File::getSeparatorString());
    const auto path = presetManager.getCurrentPresetFile().getFullPathName();
    const juce::File start (path.replace (separator + "Factory" + separator, separator + "User" + separator));

    openDialog ("Save Preset", start, juce::FileBrowserComponent::saveMode, saveCallback);
}

void PresetController::openDialog (const juce::String& title,
                                   const juce::File& start,
                                   int mode,
                                   DialogCallback callback)
{
    const auto onClose = [this, callback] (const juce::FileChooser& chooser)
    {
        // On Linux, JUCE leaves the window covered with the remains of its dialog until the mouse next moves over it.
        presetNameButton.getTopLevelComponent()->repaint();
        callback (chooser);
    };

    fileChooser = std::make_unique<juce::FileChooser> (title, start, kPresetExtension);
    fileChooser->launchAsync (mode | juce::FileBrowserComponent::canSelectFiles, onClose);
}

} // namespace tallowick
