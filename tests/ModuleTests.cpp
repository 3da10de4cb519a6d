// These tests meet the plug-in as a host does: as a module on disk. None of its code is linked in.

#include "tests/support/Signals.h"

#include <gmock/gmock.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <dlfcn.h>
#include <thread>

namespace
{

// RTLD_NOLOAD finds the module only if it is already in memory. A successful call adds a
// reference, which must be given back or the check itself would keep the module loaded.
bool moduleIsLoaded()
{
    auto* handle = dlopen (QUENOR_MODULE, RTLD_LAZY | RTLD_NOLOAD);
    return handle != nullptr && dlclose (handle) == 0;
}

void runMessageLoop (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

/** One instance. JUCE keeps the module loaded until it shuts down, which it does with the last of these. */
struct Plugin
{
    Plugin()
    {
        // The binary lies three levels down in its bundle, and JUCE is given the bundle.
        const auto bundle = juce::File (QUENOR_MODULE).getChildFile ("../../..");
        juce::OwnedArray<juce::PluginDescription> descriptions;
        format.findAllTypesForFile (descriptions, bundle.getFullPathName());

        // Unless exactly one plug-in is found, the instance stays null and the constructor throws,
        // so no test goes on without one.
        if (descriptions.size() == 1)
            instance = format.createInstanceFromDescription (*descriptions[0], kSampleRate, 512);

        if (instance == nullptr)
            throw std::runtime_error ("the module did not load");
    }

    // Searches by the name shown to the user, such as "Rate N", and not by the ID. Throwing on an
    // unknown name allows a reference to be returned.
    juce::AudioProcessorParameter& parameter (const juce::String& name) const
    {
        for (auto* candidate : instance->getParameters())
            if (candidate->getName (100) == name)
                return *candidate;

        throw std::runtime_error ("no parameter " + name.toStdString());
    }

    void set (const juce::String& name, const juce::String& text) const
    {
        // The text is first turned into a position from 0 to 1, as that is what setValue takes.
        parameter (name).setValue (parameter (name).getValueForText (text));
    }

    /** Returns the last output channel. */
    Signal process (Signal left, int blockSize) const
    {
        // Both channels start with the same signal, so one argument serves mono and stereo
        // layouts.
        auto right = left;
        const auto numChannels = instance->getTotalNumOutputChannels();
        juce::MidiBuffer midi;

        for (int start = 0; start < (int) left.size(); start += blockSize)
        {
            float* channels[] = { left.data() + start, right.data() + start };
            // The buffer refers to the signals and does not copy them, so the plug-in writes its
            // output straight into left and right. The last block is shorter when the length is
            // not a multiple of blockSize.
            juce::AudioBuffer<float> block (channels, numChannels, std::min (blockSize, (int) left.size() - start));
            instance->processBlock (block, midi);
        }

        return numChannels == 2 ? right : left;
    }

    /** Opens the editor in a window for a moment, and returns its size. */
    juce::Rectangle<int> showEditor() const
    {
        // The editor is owned here and destroyed on return, so each call opens a new one.
        const std::unique_ptr<juce::AudioProcessorEditor> editor (instance->createEditorIfNeeded());
        editor->addToDesktop (0);
        editor->setVisible (true);
        // The window is only drawn and served while messages are dispatched.
        runMessageLoop (200);
        return editor->getLocalBounds();
    }

    // Members are destroyed in reverse order, so the instance goes first, then the format, and the
    // JUCE runtime last. Changing this order would shut JUCE down under a living plug-in.
    const juce::ScopedJuceInitialiser_GUI juceRuntime;
    juce::VST3PluginFormat format;
    std::unique_ptr<juce::AudioPluginInstance> instance;
};

} // namespace

TEST (Module, DescribesItselfAndItsParameters)
{
    const Plugin plugin;
    const auto description = plugin.instance->getPluginDescription();

    EXPECT_EQ (description.name, "Quenor v2");
    EXPECT_EQ (description.manufacturerName, "Tallowick");
    EXPECT_EQ (description.version, "2.1.2");
    EXPECT_EQ (description.category, "Fx|Modulation");
    EXPECT_FALSE (plugin.instance->acceptsMidi());

    plugin.instance->prepareToPlay (kSampleRate, 512);
    EXPECT_EQ (plugin.instance->getTailLengthSeconds(), 300.0);
    EXPECT_EQ (plugin.instance->getLatencySamples(), 0);

    juce::StringArray parameters;

    // With the bypass parameter left out, the list holds the plug-in's own eleven, in the order
    // and with the initial texts that a host shows.
    for (const auto* parameter : plugin.instance->getParameters())
        if (parameter != plugin.instance->getBypassParameter())
            parameters.add (parameter->getName (100) + " " + parameter->getCurrentValueAsText());

    EXPECT_EQ (parameters.joinIntoString (", "),
               "Zero 0.00 ms, Feedback + 50.0 %, Level 50.0 %, Mix 100.0 %, Frequency 0.25 Hz, "
               "Rate N 8, Rate D 4, Sync Off, Depth + 50.0 %, Waveform Sine, Stereo 0.0 %");
}

TEST (Module, CancelsAndAddsInEveryLayout)
{
    const Plugin plugin;
    // Without modulation, and with Zero at its default of 0 ms, the taps coincide. The sign of the
    // feedback then decides whether they cancel or add.
    plugin.set ("Depth", "0");

    for (const auto& [numInputs, numOutputs] : { std::pair (1, 1), std::pair (1, 2), std::pair (2, 2) })
    {
        // The layout may only change while the plug-in is not prepared, so it is released first
        // and prepared again afterwards.
        plugin.instance->releaseResources();
        ASSERT_TRUE (plugin.instance->setBusesLayout ({ { juce::AudioChannelSet::canonicalChannelSet (numInputs) },
                                                        { juce::AudioChannelSet::canonicalChannelSet (numOutputs) } }));
        plugin.instance->prepareToPlay (kSampleRate, 512);

        plugin.set ("Feedback", "- 50.0 %");
        // Only the last 1000 samples of a second are measured, which leaves the change of feedback
        // time to settle. From mono to stereo, this is the right channel, which has no input of
        // its own.
        EXPECT_LT (rms (lastOf (plugin.process (noise (kSampleRate), 512), 1000)), 0.01);

        plugin.set ("Feedback", "+ 50.0 %");
        EXPECT_GT (rms (lastOf (plugin.process (noise (kSampleRate), 512), 1000)), 0.1);
    }
}

TEST (Module, KeepsItsStateAndItsEditorAcrossBeingUnloaded)
{
    juce::MemoryBlock state;

    {
        const Plugin plugin;
        EXPECT_TRUE (moduleIsLoaded());

        plugin.instance->prepareToPlay (kSampleRate, 512);
        plugin.set ("Zero", "-1.5");
        plugin.set ("Waveform", "Trapezoid");
        // A VST3 processor receives parameter changes together with audio, so a block has to run
        // before the state is read.
        plugin.process (noise (512), 512);

        EXPECT_EQ (plugin.showEditor(), juce::Rectangle (392, 393));
        plugin.instance->getStateInformation (state);
    }

    // The inner scope has destroyed the only instance and JUCE with it. The next instance
    // therefore starts from a freshly loaded module, and the state can only come from the memory
    // block.
    EXPECT_FALSE (moduleIsLoaded());

    const Plugin plugin;
    plugin.instance->setStateInformation (state.getData(), (int) state.getSize());

    EXPECT_EQ (plugin.parameter ("Zero").getCurrentValueAsText(), "- 1.50 ms");
    EXPECT_EQ (plugin.parameter ("Waveform").getCurrentValueAsText(), "Trapezoid");
    // Opening the editor again shows that it works after the module was unloaded and loaded once
    // more.
    EXPECT_EQ (plugin.showEditor(), juce::Rectangle (392, 393));
}

TEST (Module, StaysFiniteUnderAutomationWhileItsEditorOpensAndItsStateIsRestored)
{
    const Plugin plugin;

    for (const auto& [sampleRate, blockSize] :
         { std::pair (8000.0, 1), std::pair (44100.0, 77), std::pair (384000.0, 8192) })
    {
        plugin.instance->releaseResources();
        plugin.instance->prepareToPlay (sampleRate, blockSize);

        // The flag is shared by both threads while they run, so it is atomic. The peak needs no
        // such care, as it is read only after the join.
        std::atomic<bool> finished { false };
        auto loudest = 0.0f;

        // C++17 does not let a lambda capture a structured binding, so the block size is copied
        // into a variable of its own.
        const auto playWithAutomation = [&, length = blockSize]
        {
            juce::Random random (length);

            while (! finished)
            {
                // Every parameter jumps to a random position before each block, far more abruptly
                // than a user could manage.
                for (auto* parameter : plugin.instance->getParameters())
                    if (parameter != plugin.instance->getBypassParameter())
                        parameter->setValue (random.nextFloat());

                loudest =
                    std::max (loudest, peak (plugin.process (noise (length, (unsigned) random.nextInt()), length)));
                juce::Thread::sleep (1);
            }
        };

        std::thread audio (playWithAutomation);

        // These calls stay on the message thread, where the editor belongs, while the other thread
        // plays. Restoring the state thus competes with the automation.
        for (int round = 0; round < 2; ++round)
        {
            juce::MemoryBlock state;
            plugin.instance->getStateInformation (state);
            plugin.showEditor();
            plugin.instance->setStateInformation (state.getData(), (int) state.getSize());
        }

        // The flag must be set before the join, or the loop would never end.
        finished = true;
        audio.join();

        // A peak above zero proves that the thread really produced sound during the round.
        EXPECT_GT (loudest, 0.0f) << sampleRate;
        EXPECT_LT (loudest, 10.0f) << sampleRate;
    }
}
