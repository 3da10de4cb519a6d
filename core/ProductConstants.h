#pragma once

#include <juce_core/juce_core.h>

namespace tallowick
{

const juce::String kManufacturer = "Tallowick";
const juce::String kProductName = "Quenor v2";
const juce::String kProductVersion = "2.1.2";

/** A wildcard pattern, not a bare extension. */
const juce::String kPresetExtension = "*.tk";

/** The folder that holds the Factory and User folders. */
#if JUCE_MAC
const juce::String kProductPresetPath = "/Library/Audio/Presets/" + kManufacturer + "/" + kProductName;
#elif JUCE_WINDOWS
const juce::String kProductPresetPath =
    "C:/Program Files/Common Files/" + kManufacturer + "/" + kProductName + "/Presets";
#else
const juce::String kProductPresetPath = "~/.local/share/" + kManufacturer + "/" + kProductName + "/Presets";
#endif

const juce::String kDefaultPresetPath = kProductPresetPath + "/Factory/Default.tk";

} // namespace tallowick
