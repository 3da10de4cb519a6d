/*
 * Drives the processor as a host would, in one thread of calls: construction prepares it and
 * applies the settings, then signals are cut into blocks and processed in place. Between blocks
 * the rig advances its own transport, which the processor reads back through the play head
 * interface.
 */
#pragma once

#include "core/PluginProcessor.h"
#include "tests/support/Signals.h"

#include <gmock/gmock.h>

/** A processor with the least of a host around it: JUCE's runtime, a bus layout and a play head. */
class Rig : private juce::AudioPlayHead
{
public:
    static constexpr int kBlockSize = 480;

    struct Setting
    {
        juce::String id;
        float value;
    };

    using Settings = std::vector<Setting>;

    struct Output
    {
        Signal left, right;
    };

    explicit Rig (const Settings& settings = {}, int numInputs = 2, int numOutputs = 2)
    {
        processor.setPlayConfigDetails (numInputs, numOutputs, kSampleRate, kBlockSize);
        processor.setPlayHead (this);
        processor.prepareToPlay (kSampleRate, kBlockSize);
        /* Applied in list order, so a later entry for the same id wins. */
        set (settings);
    }

    juce::RangedAudioParameter& parameter (const juce::String& id)
    {
        /* The id must exist, since the lookup gives null for an unknown one. */
        return *processor.getValueTreeState().getParameter (id);
    }

    /** In the parameter's own units, as the signal path sees it. */
    float get (const juce::String& id) { return *processor.getValueTreeState().getRawParameterValue (id); }

    void set (const juce::String& id, float value)
    {
        /* The host-facing setter takes a normalised value from 0 to 1, hence the conversion. */
        parameter (id).setValueNotifyingHost (parameter (id).convertTo0to1 (value));
    }

    void set (const Settings& settings)
    {
        for (const auto& [id, value] : settings)
            set (id, value);
    }

    /** Starts the transport, or moves it. */
    void play (double bpm, double ppq, juce::int64 timeInSamples = 0)
    {
        /* Starts from a blank position, so nothing from an earlier call lingers, and gives the
           optional a value before it is dereferenced. */
        position = PositionInfo();
        position->setIsPlaying (true);
        position->setBpm (bpm);
        position->setPpqPosition (ppq);
        position->setTimeInSamples (timeInSamples);
    }

    /** One call of processBlock(), after which the transport has moved on if it is playing. */
    void processBlock (float* left, float* right, int numSamples)
    {
        /* Two pointers limit the rig to two output channels. With one, the right samples come back
           untouched. */
        float* channels[] = { left, right };
        juce::AudioBuffer<float> buffer (channels, processor.getTotalNumOutputChannels(), numSamples);
        processor.processBlock (buffer, midi);

        if (position.hasValue() && position->getIsPlaying())
        {
            /* At 120 bpm, 480 samples last 0.01 s and so advance 0.02 beats. */
            const auto beats = position->getBpm().orFallback (120.0) / 60.0 * numSamples / kSampleRate;
            position->setPpqPosition (position->getPpqPosition().orFallback (0.0) + beats);
            position->setTimeInSamples (position->getTimeInSamples().orFallback (0) + numSamples);
        }
    }

    void processEmptyBlock()
    {
        /* Gives the buffer valid channel pointers although it holds no samples. */
        float none = 0.0f;
        processBlock (&none, &none, 0);
    }

    Output process (Signal left, Signal right, int blockSize = kBlockSize)
    {
        const auto length = (int) left.size();

        /* The last block may be shorter: 1000 samples in blocks of 480 run as 480, 480 and 40. */
        for (int start = 0; start < length; start += blockSize)
            processBlock (left.data() + start, right.data() + start, std::min (blockSize, length - start));

        return { std::move (left), std::move (right) };
    }

    Output process (const Signal& both, int blockSize = kBlockSize) { return process (both, both, blockSize); }

    /* Declared before the processor, so that JUCE is initialised first and shut down after it. */
    const juce::ScopedJuceInitialiser_GUI juceRuntime;
    TallowickTemplateAudioProcessor processor;
    /* Without a value until play() is called, so the processor is told of no position. */
    juce::Optional<PositionInfo> position;
    mutable int numPositionRequests = 0;

private:
    juce::Optional<PositionInfo> getPosition() const override
    {
        ++numPositionRequests;
        return position;
    }

    juce::MidiBuffer midi;
};
