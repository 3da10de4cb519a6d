/*
 * Checks the processor from the host's side: its identity against JUCE's build macros, the channel
 * layouts it accepts, and its output while it has no usable sample rate or block size. The last
 * test builds the processor directly, so that it can process before any preparation.
 */
#include "core/ProductConstants.h"
#include "tests/support/Rig.h"

TEST (Processor, TheBuildAndTheCodeAgreeOnTheIdentity)
{
    Rig rig;

    EXPECT_EQ (rig.processor.getName(), JucePlugin_Name);
    EXPECT_EQ (tallowick::kProductName, JucePlugin_Name);
    EXPECT_EQ (tallowick::kManufacturer, JucePlugin_Manufacturer);
    EXPECT_EQ (tallowick::kProductVersion, JucePlugin_VersionString);

    // JUCE packs the version with one byte for each part, so 2.1.2 becomes 0x020102.
    EXPECT_EQ (JucePlugin_VersionCode, 0x20102);
    EXPECT_EQ (JucePlugin_AAXManufacturerCode, juce::ByteOrder::bigEndianInt ("TLWK"));
    EXPECT_EQ (JucePlugin_AAXProductId, juce::ByteOrder::bigEndianInt ("qnr2"));
    EXPECT_EQ (JucePlugin_AAXCategory, 0x20);
}

TEST (Processor, AcceptsMonoAndStereoButNeverFewerOutputsThanInputs)
{
    using Set = juce::AudioChannelSet;
    // Two discrete channels are as many as stereo has but are still refused, so the layout itself
    // counts and not just the number of channels.
    const Set sets[] = { Set::disabled(), Set::mono(), Set::stereo(), Set::discreteChannels (2), Set::create5point1() };

    Rig rig;
    std::vector<juce::String> accepted;

    for (const auto& input : sets)
        for (const auto& output : sets)
            if (rig.processor.isBusesLayoutSupported ({ { input }, { output } }))
                accepted.push_back (input.getDescription() + " to " + output.getDescription());

    EXPECT_THAT (accepted, testing::ElementsAre ("Mono to Mono", "Mono to Stereo", "Stereo to Stereo"));
    // Having no input bus at all is a different case from having a disabled one, which the loop
    // covers.
    EXPECT_FALSE (rig.processor.isBusesLayoutSupported ({ {}, { Set::stereo() } }));
}

TEST (Processor, PassesTheInputThroughUntilItIsUsablyPrepared)
{
    // Declared first so that JUCE is still running when the processor is destroyed.
    const juce::ScopedJuceInitialiser_GUI juceRuntime;
    TallowickTemplateAudioProcessor processor;
    processor.setPlayConfigDetails (1, 2, kSampleRate, 64);
    processor.reset();

    const auto input = noise (64);

    const auto expectPassThrough = [&]
    {
        auto left = input;
        // NaN never compares equal, so the check on the right channel passes only if the mono
        // input was copied over it.
        auto right = constant (64, kNaN);
        float* channels[] = { left.data(), right.data() };
        juce::AudioBuffer<float> buffer (channels, 2, 64);
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);

        EXPECT_EQ (left, input);
        EXPECT_EQ (right, input);
    };

    expectPassThrough();

    // The rate of 5 Hz is positive and finite yet still has to be refused, so testing for a value
    // above zero is not enough.
    const std::pair<double, int> unusable[] = { { 0.0, 64 },       { -1.0, 64 },       { 5.0, 64 },        { kNaN, 64 },
                                                { kInfinity, 64 }, { kSampleRate, 0 }, { kSampleRate, -1 } };

    for (const auto& [sampleRate, blockSize] : unusable)
    {
        processor.prepareToPlay (sampleRate, blockSize);
        expectPassThrough();
    }
}
