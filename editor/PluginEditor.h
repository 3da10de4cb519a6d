#pragma once

#include "editor/Tallowick_Editor.h"

/** The content of the plug-in's window. It paints the background, zooms the control surface, and swaps the surface's
    rate controls when Sync changes. All of it runs on the message thread, except parameterChanged().
*/
class TallowickTemplateAudioProcessorEditor final : public juce::AudioProcessorEditor,
                                                    public juce::AudioProcessorValueTreeState::Listener,
                                                    private juce::AsyncUpdater
{
public:
    explicit TallowickTemplateAudioProcessorEditor (TallowickTemplateAudioProcessor&);
    ~TallowickTemplateAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    /** Called on whichever thread changed the parameter, the audio thread included. */
    void parameterChanged (const juce::String& parameterID, float newValue) override;

private:
    void handleAsyncUpdate() override;

    TallowickTemplateAudioProcessor& processorRef;
    tallowick::Tallowick_EditorInfo editorInfo { this };
    tallowick::Tallowick_Editor layout { processorRef, editorInfo };

    /** The latest value of Sync, on its way to the message thread. */
    std::atomic<bool> syncIsOn { false };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TallowickTemplateAudioProcessorEditor)
};
