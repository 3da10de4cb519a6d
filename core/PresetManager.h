#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace tallowick
{

/** Moves the parameters into and out of preset files and the host's state, and remembers which preset is current.
    Whenever the current preset is set, it broadcasts a change.

    The state and the current path may be used on any thread but the audio thread. The operations on preset files
    belong to the message thread.
*/
class PresetManager final : public juce::ChangeBroadcaster
{
public:
    /** The type of the value tree state's tree, and so the tag of the element that holds the parameters. */
    static constexpr auto kParameterTreeType = "Parameters";

    explicit PresetManager (juce::AudioProcessorValueTreeState&);

    /** The path need not lead to a file: a project may have been saved on another machine. */
    void setCurrentPresetPath (juce::String path);
    juce::String getCurrentPresetPath() const;
    juce::File getCurrentPresetFile() const;
    juce::String getCurrentPresetName() const;

    juce::XmlElement createStateXml();

    /** Ignores null, and any document that is not ours. */
    void restoreStateFromXml (const juce::XmlElement*);

    /** The presets in the current preset's folder, in no particular order. */
    juce::Array<juce::File> getPresetList() const;

    /** These go round the folder by name. If the current preset is not in it, they load the default. */
    void loadNextPreset();
    void loadPreviousPreset();

    /** Ignores a file that cannot be read, and warns of one that belongs to something else. */
    void loadPreset (juce::File);

    /** Replaces the file whole, or else leaves it alone and warns. No extension is added. */
    void savePreset (juce::File);

    void showAlertForPreset (juce::String presetName);

private:
    void stepPreset (int distance);
    juce::XmlElement createDocument();
    bool applyParametersFrom (const juce::XmlElement& document);

    juce::AudioProcessorValueTreeState& valueTreeState;
    juce::String currentPresetPath;

    /** Guards the path, and keeps it in step with the parameters. The audio thread never takes it. */
    juce::CriticalSection lock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetManager)
};

} // namespace tallowick
