/*  The time that the editor takes to open and to paint, in JUCE's software renderer. A frame at 60 Hz has 16.7 ms. */

#include "core/PluginProcessor.h"
#include "editor/Tallowick_EditorInfo.h"

#include <benchmark/benchmark.h>

namespace
{

/** A processor whose editor opens at the benchmark's zoom, kept away from the user's own settings. */
struct Instance
{
    explicit Instance (const benchmark::State& state)
        : scale ((float) state.range (0) / 100.0f)
    {
        setenv ("HOME", home.getFile().getFullPathName().toRawUTF8(), 1);
        processor.getPreferenceManager().setPreference (tallowick::kPreference_EditorScale, scale);
    }

    ~Instance() { home.getFile().deleteRecursively(); }

    std::unique_ptr<juce::AudioProcessorEditor> openEditor() { return juce::rawToUniquePtr (processor.createEditor()); }

    const juce::ScopedJuceInitialiser_GUI juceRuntime;
    const juce::TemporaryFile home;
    const float scale;
    TallowickTemplateAudioProcessor processor;
};

void openEditor (benchmark::State& state)
{
    Instance instance (state);
    instance.openEditor(); // The first in a process also loads the typeface.

    for ([[maybe_unused]] auto iteration : state)
        instance.openEditor();
}

void repaint (benchmark::State& state, juce::Rectangle<float> areaInBaseUnits)
{
    Instance instance (state);
    const auto editor = instance.openEditor();
    const juce::Image image (juce::Image::RGB, editor->getWidth(), editor->getHeight(), true,
                             juce::SoftwareImageType());

    for ([[maybe_unused]] auto iteration : state)
    {
        juce::Graphics g (image);
        g.reduceClipRegion ((areaInBaseUnits * instance.scale).toNearestInt());
        editor->paintEntireComponent (g, true);
    }
}

void atBothZooms (benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName ("zoom")->Arg (100)->Arg (200)->Unit (benchmark::kMillisecond);
}

} // namespace

BENCHMARK (openEditor)->Apply (atBothZooms);
BENCHMARK_CAPTURE (repaint, everything, { 0.0f, 0.0f, 392.0f, 393.0f })->Apply (atBothZooms);
BENCHMARK_CAPTURE (repaint, display, { 0.0f, 72.0f, 392.0f, 76.0f })->Apply (atBothZooms);
