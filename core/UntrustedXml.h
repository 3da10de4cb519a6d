#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/*  Presets and projects are passed around, and JUCE's XML parser trusts its input. These readers give null for anything
    that is not XML, and also for a text on which the parser would overflow its stack or read past the end.
*/
namespace tallowick
{

std::unique_ptr<juce::XmlElement> readXmlFile (const juce::File&);

/** Unwraps what juce::AudioProcessor::copyXmlToBinary() wrote. */
std::unique_ptr<juce::XmlElement> readXmlChunk (const void* data, int sizeInBytes);

} // namespace tallowick
