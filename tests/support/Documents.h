#pragma once

#include "tests/support/Rig.h"

#include <fstream>

/** Values that survive the parameters' curves exactly, none of them a default. */
inline const Rig::Settings kEdited {
    { "Zero", -1.5f },   { "Feedback", -75 },    { "Level", 25 },           { "Mix", 50 },
    { "Frequency", 10 }, { "RateNumerator", 3 }, { "RateDenominator", 16 }, { "Sync", 1 },
    { "Depth", 100 },    { "Waveform", 2 },      { "Stereo", 6.25f }
};

inline void expectValues (Rig& rig, const Rig::Settings& expected)
{
    for (const auto& [id, value] : expected)
        EXPECT_FLOAT_EQ (rig.get (id), value) << id;
}

inline juce::File inHome (const juce::String& path)
{
    return juce::File ("~").getChildFile (path);
}

/** Writes the bytes as they are, making the folders on the way. */
inline juce::File writeFile (const juce::File& file, const std::string& bytes)
{
    EXPECT_TRUE (file.getParentDirectory().createDirectory());
    EXPECT_TRUE (std::ofstream (file.getFullPathName().toStdString(), std::ios::binary) << bytes);
    return file;
}

inline std::string readFile (const juce::File& file)
{
    std::ifstream stream (file.getFullPathName().toStdString(), std::ios::binary);
    return { std::istreambuf_iterator<char> (stream), {} };
}

/** A document that serves both as a preset and as the text of a chunk. */
inline std::string documentWith (const std::string& entries)
{
    return R"(<Tallowick product="Quenor v2"><Parameters>)" + entries + "</Parameters></Tallowick>";
}

inline std::string entry (const std::string& id, const std::string& value)
{
    return "<PARAM id=\"" + id + "\" value=\"" + value + "\"/>";
}

inline std::string chunkOf (const std::string& text)
{
    const auto length = juce::ByteOrder::swapIfBigEndian ((juce::uint32) text.size());
    return "VC2!" + std::string (reinterpret_cast<const char*> (&length), 4) + text + '\0';
}

inline std::string saveState (juce::AudioProcessor& processor)
{
    juce::MemoryBlock chunk;
    processor.getStateInformation (chunk);
    return { chunk.begin(), chunk.end() };
}

inline void restoreState (juce::AudioProcessor& processor, const std::string& chunk)
{
    // A copy of the exact size, so that the sanitizer sees any read beyond it.
    const std::vector<char> bytes (chunk.begin(), chunk.end());
    processor.setStateInformation (bytes.data(), (int) bytes.size());
}

/** Copies the shipped presets to where the plug-in expects them, and returns that folder. */
inline juce::File installFactoryPresets()
{
    const auto folder = inHome (".local/share/Tallowick/Quenor v2/Presets/Factory");
    EXPECT_TRUE (juce::File (QUENOR_FACTORY_DIR).copyDirectoryTo (folder));
    return folder;
}

inline juce::File settingsFile()
{
    return inHome ("Tallowick/Quenor v2/Quenor v2.settings");
}
