/*  The cost of one stereo frame at 48 kHz, in "steps": multiples of the time that a one-pole filter takes for one
    sample. Unlike a time, that figure says much the same on one machine as on another.
*/

#include "core/PluginProcessor.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{

constexpr int kSampleRate = 48000;

/** The frames between two readings of the clock. */
constexpr int kFramesPerRound = 4096;

template <typename Work>
double secondsFor (Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
}

std::vector<float> makeNoise()
{
    juce::Random random (1);
    std::vector<float> noise (kFramesPerRound);
    std::generate (noise.begin(), noise.end(), [&] { return 0.5f * random.nextFloat() - 0.25f; });
    return noise;
}

void runYardstick (const std::vector<float>& in, std::vector<float>& out, float k)
{
    auto s = 0.0f;

    for (size_t i = 0; i < in.size(); ++i)
        out[i] = s += (in[i] - s) * k;

    benchmark::DoNotOptimize (out.data());
    benchmark::ClobberMemory();
}

/** Moves every continuous parameter, which keeps all the smoothers gliding. */
void automate (juce::AudioProcessor& processor, juce::Random& random)
{
    for (auto* parameter : processor.getParameters())
        if (dynamic_cast<juce::AudioParameterFloat*> (parameter) != nullptr)
            parameter->setValueNotifyingHost (parameter->getDefaultValue() + 0.2f * random.nextFloat() - 0.1f);
}

void frameCost (benchmark::State& state, bool automated)
{
    const juce::ScopedJuceInitialiser_GUI juceRuntime;
    const auto blockSize = (int) state.range (0);
    const auto noise = makeNoise();

    TallowickTemplateAudioProcessor processor;
    processor.prepareToPlay (kSampleRate, blockSize);

    juce::AudioBuffer<float> block (2, blockSize);
    juce::MidiBuffer midi;
    juce::Random random (2);
    std::vector<float> filtered (noise.size());

    const auto processRound = [&]
    {
        for (int start = 0; start < kFramesPerRound; start += blockSize)
        {
            block.copyFrom (0, 0, noise.data() + start, blockSize);
            block.copyFrom (1, 0, noise.data() + start, blockSize);
            processor.processBlock (block, midi);
        }
    };

    for (int settling = 0; settling < 2 * kSampleRate; settling += kFramesPerRound)
        processRound();

    // The two take turns, so that a change in the machine's speed touches both alike.
    double processorSeconds = 0.0, yardstickSeconds = 0.0;

    for ([[maybe_unused]] auto iteration : state)
    {
        if (automated)
            automate (processor, random);

        const auto seconds = secondsFor (processRound);
        state.SetIterationTime (seconds);
        processorSeconds += seconds;
        yardstickSeconds += secondsFor ([&] { runYardstick (noise, filtered, 0.01f); });
    }

    state.counters["steps"] = processorSeconds / yardstickSeconds;
    state.counters["ns_per_frame"] = 1.0e9 * processorSeconds / ((double) state.iterations() * kFramesPerRound);
}

} // namespace

BENCHMARK_CAPTURE (frameCost, settled, false)->ArgName ("block")->Arg (32)->Arg (512)->UseManualTime();
BENCHMARK_CAPTURE (frameCost, automated, true)->ArgName ("block")->Arg (32)->Arg (512)->UseManualTime();
