#include "editor/PluginEditor.h"

#include "core/ParameterIDs.h"
#include "editor/Tallowick_Colours.h"

using namespace tallowick;

TallowickTemplateAudioProcessorEditor::TallowickTemplateAudioProcessorEditor (TallowickTemplateAudioProcessor& owner)
    : AudioProcessorEditor (owner),
      processorRef (owner)
{
    layout.setBounds (0, 0, editorInfo.width, editorInfo.height);
    addAndMakeVisible (layout);

    editorInfo.setScale ((float) processorRef.getPreferenceManager().getPreference (kPreference_EditorScale, 1.0));

    // Automation may have moved Sync since the layout looked at it, while nobody was listening yet.
    processorRef.getValueTreeState().addParameterListener (kParameter_Sync, this);
    layout.showCurrentRateControls();
}

TallowickTemplateAudioProcessorEditor::~TallowickTemplateAudioProcessorEditor()
{
    // In this order, so that no new swap can be asked for after the last has been dropped.
    processorRef.getValueTreeState().removeParameterListener (kParameter_Sync, this);
    cancelPendingUpdate();
}

void TallowickTemplateAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (Colours::background);
}

void TallowickTemplateAudioProcessorEditor::resized()
{
    layout.setTransform (juce::AffineTransform::scale (editorInfo.scale));
}

void TallowickTemplateAudioProcessorEditor::parameterChanged (const juce::String& parameterID, float newValue)
{
    if (parameterID != kParameter_Sync)
        return;

    syncIsOn = newValue != 0.0f;

    if (juce::MessageManager::existsAndIsCurrentThread())
        handleAsyncUpdate();
    else
        triggerAsyncUpdate();
}

void TallowickTemplateAudioProcessorEditor::handleAsyncUpdate()
{
    if (syncIsOn)
        layout.showTempoSyncControls();
    else
        layout.showFreeRateControls();
}

//==============================================================================
// Defined here, so that the processor need not know its editor.
juce::AudioProcessorEditor* TallowickTemplateAudioProcessor::createEditor()
{
    return new TallowickTemplateAudioProcessorEditor (*this);
}
