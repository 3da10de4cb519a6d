#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace host
{

/** A window around the plug-in's editor that follows the editor's size. Closing it ends the run. */
class EditorWindow final : public juce::DocumentWindow
{
public:
    explicit EditorWindow (juce::AudioProcessor& processor)
        : DocumentWindow (processor.getName(), juce::Colours::black, minimiseButton | closeButton),
          editor (processor.createEditorIfNeeded())
    {
        setUsingNativeTitleBar (true);
        setContentNonOwned (editor.get(), true);
        centreWithSize (getWidth(), getHeight());
        setVisible (true);
    }

    ~EditorWindow() override
    {
        clearContentComponent();
        editor->processor.editorBeingDeleted (editor.get());
    }

    void closeButtonPressed() override { juce::JUCEApplication::quit(); }

private:
    const std::unique_ptr<juce::AudioProcessorEditor> editor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorWindow)
};

} // namespace host
