#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

namespace host
{

/** Eight seconds of a bright chord with a burst of noise on every beat: something with enough overtones to hear a
    flanger on. It reads like an audio file, loops without a seam, and is computed as it is read.
*/
class TestSound final : public juce::AudioFormatReader
{
public:
    explicit TestSound (unsigned channelCount);

    bool readSamples (int* const* channels, int channelCount, int offset, juce::int64 start, int numSamples) override;

private:
    juce::Random random { 1 };
};

} // namespace host
