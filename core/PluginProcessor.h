#pragma once

#include "core/LFO.h"
#include "core/LfoSmoothingFilter.h"
#include "core/ParameterSmoother.h"
#include "core/PreferenceManager.h"
#include "core/PresetManager.h"
#include "core/ThroughZeroFlanger.h"
#include "core/Transport.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** One instance of the plug-in: its parameters, its state, and the signal path.

    processBlock() runs on the audio thread, where it neither allocates nor locks. The host never calls prepareToPlay()
    or reset() during a block, but may ask for the state, or restore it, on any thread at any time.
*/
class TallowickTemplateAudioProcessor final : public juce::AudioProcessor
{
public:
    TallowickTemplateAudioProcessor();

    const juce::String getName() const override { return "Quenor v2"; }
    bool isBusesLayoutSupported (const BusesLayout&) const override;
    double getTailLengthSeconds() const override { return 300.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }

    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override {}
    void reset() noexcept override;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) noexcept override;
    using AudioProcessor::processBlock;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock&) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    juce::AudioProcessorValueTreeState& getValueTreeState() noexcept { return valueTreeState; }
    tallowick::PresetManager& getPresetManager() noexcept { return presetManager; }
    tallowick::PreferenceManager& getPreferenceManager() noexcept { return preferenceManager; }

    /** The tempo of the latest block, for the editor to show. */
    std::atomic<float> hostBpm { tallowick::Transport::kDefaultBpm };

private:
    /** Everything that can change within a block passes through one of these buffers, one value to a sample. */
    enum class Scratch
    {
        dryLeft,
        dryRight,
        wetLeft,
        wetRight,
        outLeft,
        outRight,

        // The smoothed parameters, in the order of `smoothers`.
        centre,
        feedback,
        rate,
        depth,
        stereo,
        level,
        mix,

        delay,
        lfoLeft,
        lfoRight,
        count
    };

    static constexpr size_t kNumSmoothers = (size_t) Scratch::mix - (size_t) Scratch::centre + 1;

    struct Settings;
    struct Channel;

    Settings readSettings() const noexcept;
    void followTransport (const tallowick::Transport&, float syncedRate, int numSamples) noexcept;
    void processPiece (juce::AudioBuffer<float>&, int start, int numSamples, const Settings&) noexcept;
    void smoothParameters (const Settings&, int numSamples) noexcept;
    void processChannel (const Channel&, int shape, float* samples, int numSamples) noexcept;

    float* scratch (Scratch buffer) noexcept { return scratchBuffers[(size_t) buffer].data(); }
    auto& smootherOf (Scratch buffer) noexcept { return smoothers[(size_t) buffer - (size_t) Scratch::centre]; }
    int scratchLength() const noexcept { return (int) scratchBuffers.front().size(); }

    juce::AudioProcessorValueTreeState valueTreeState { *this, nullptr };
    tallowick::PresetManager presetManager { valueTreeState };
    tallowick::PreferenceManager preferenceManager;

    std::array<std::vector<float>, (size_t) Scratch::count> scratchBuffers;
    std::array<ParameterSmoother, kNumSmoothers> smoothers;
    LFO leftLfo, rightLfo;
    LfoSmoothingFilter leftLfoFilter, rightLfoFilter;
    ThroughZeroFlanger leftFlanger, rightFlanger;

    // The last block that ran synced while the host played.
    bool syncedOnce = false;
    double lastTimeInSamples = 0.0;
    float lastSyncedRate = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TallowickTemplateAudioProcessor)
};
