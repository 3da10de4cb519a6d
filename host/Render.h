#pragma once

#include "host/Insert.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace host
{

/** Fails if the file is missing or is not audio. If it holds less audio than it states, then either the reader ends
    where the audio does, after a warning, or this fails too.
*/
std::unique_ptr<juce::AudioFormatReader> openAudioFile (const juce::File&);

/** Streams the input through the plug-in into a file of the same length, sample rate and bit depth, in the format
    that its extension names. The input may be that same file.
    Once `interrupted` is set, it fails and leaves the file alone.
*/
void render (juce::AudioFormatReader& input, Insert&, const juce::File& output, const std::atomic<bool>& interrupted);

} // namespace host
