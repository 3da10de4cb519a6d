#pragma once

#include <juce_core/juce_core.h>

namespace tallowick
{

// Projects, automation and presets refer to the parameters by these IDs: they must never change.
const juce::String kParameter_Zero = "Zero";
const juce::String kParameter_Feedback = "Feedback";
const juce::String kParameter_Level = "Level";
const juce::String kParameter_Mix = "Mix";
const juce::String kParameter_Frequency = "Frequency";
const juce::String kParameter_RateN = "RateNumerator";
const juce::String kParameter_RateD = "RateDenominator";
const juce::String kParameter_Sync = "Sync";
const juce::String kParameter_Depth = "Depth";
const juce::String kParameter_Waveform = "Waveform";
const juce::String kParameter_Stereo = "Stereo";

} // namespace tallowick
