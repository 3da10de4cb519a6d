/*
 * Checks the presets that ship with the plug-in and the way they are installed. Two tests load
 * them into a rig, to compare parameters with their defaults and the output level with the input.
 * The last runs the real CMake install into the test's home folder, twice, with the user's own
 * files added in between.
 */
#include "core/ProductConstants.h"
#include "tests/support/Documents.h"

TEST (FactoryPresets, DefaultHoldsTheParameterDefaults)
{
    // Starts from edited values, so a load that did nothing would fail.
    Rig rig (kEdited);
    rig.processor.getPresetManager().loadPreset (installFactoryPresets().getChildFile ("Default.tk"));

    for (const auto* parameter : rig.processor.getParameters())
        EXPECT_FLOAT_EQ (parameter->getValue(), parameter->getDefaultValue()) << parameter->getName (100);
}

TEST (FactoryPresets, EachIsReachedByStepsAndPlaysAtAboutTheLevelOfItsInput)
{
    const auto numPresets = installFactoryPresets().getNumberOfChildFiles (juce::File::findFiles);
    const auto input = noise (10 * kSampleRate);

    Rig rig;
    std::set<juce::String> names;

    for (int step = 0; step < numPresets; ++step)
    {
        rig.processor.getPresetManager().loadNextPreset();
        const auto name = rig.processor.getPresetManager().getCurrentPresetName();
        names.insert (name);

        const auto output = rig.process (input).right;
        // The ratio of the two levels in decibels, so a preset may be at most 2.5 dB louder or
        // softer than its input.
        EXPECT_NEAR (juce::Decibels::gainToDecibels (rms (output) / rms (input)), 0.0, 2.5) << name;
        EXPECT_LT (peak (output), 1.0f) << name;
    }

    EXPECT_GT (numPresets, 1);
    // As many different names as steps means that stepping met each preset once, without skipping
    // or repeating.
    EXPECT_EQ ((int) names.size(), numPresets);
}

TEST (FactoryPresets, InstallingPutsThemWhereThePlugInLooksAndLeavesTheUsersAlone)
{
    // The single quotes keep paths with spaces together in the shell.
    const auto install = [] { return std::system ("'" QUENOR_CMAKE "' --install '" QUENOR_BUILD_DIR "'"); };
    const juce::File root (tallowick::kProductPresetPath);

    ASSERT_EQ (install(), 0);
    EXPECT_TRUE (juce::File (tallowick::kDefaultPresetPath).existsAsFile());
    EXPECT_TRUE (root.getChildFile ("User").isDirectory());
    EXPECT_EQ (inHome (".vst3/Quenor v2.vst3").findChildFiles (juce::File::findFiles, true, "*.so").size(), 1);

    // Has the same file name as a factory preset, and the next one sits in the factory folder
    // itself. The second install must leave both alone.
    const auto mine = writeFile (root.getChildFile ("User/Default.tk"), "mine");
    const auto misplaced = writeFile (root.getChildFile ("Factory/Mine.tk"), "mine too");

    ASSERT_EQ (install(), 0);
    EXPECT_EQ (readFile (mine), "mine");
    EXPECT_EQ (readFile (misplaced), "mine too");
}
