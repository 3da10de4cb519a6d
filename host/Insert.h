#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace host
{

/** The plug-in on a track: one instance, its bus layout, and a transport that plays on from the start of the song.
    The host knows the plug-in only as the processor that its factory function, createPluginFilter(), returns.

    prepare() and process() belong to the thread that runs the audio, and the rest to the message thread.
*/
class Insert final : private juce::AudioPlayHead
{
public:
    Insert (int numInputs, int numOutputs, double bpm);

    /** The parameters with their ranges and defaults, from an instance that is made only to be asked. */
    static juce::String describePlugin();

    /** Takes a text of the form ID=VALUE. Fails if there is no such parameter, or no such value. */
    void applySetting (const juce::String& setting);

    /** A file that is missing or empty holds no state yet. Fails on one that holds something else. */
    void restoreState (const juce::File&);
    void saveState (const juce::File&);

    void prepare (double sampleRate, int blockSize);

    /** In place, with one channel for each output. */
    void process (juce::AudioBuffer<float>&);

    int getNumOutputs() const noexcept { return processor->getTotalNumOutputChannels(); }
    juce::AudioProcessor& getProcessor() noexcept { return *processor; }

private:
    juce::Optional<PositionInfo> getPosition() const override;
    juce::MemoryBlock getChunk();

    const std::unique_ptr<juce::AudioProcessor> processor;
    const double bpm;
    juce::int64 timeInSamples = 0;
    juce::MidiBuffer noMidi;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Insert)
};

} // namespace host
