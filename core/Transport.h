#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace tallowick
{

/** What the host says of its playback at the start of a block, with defaults for whatever it leaves out or gets
    wrong. Read on the audio thread.
*/
struct Transport
{
    static constexpr float kDefaultBpm = 120.0f;

    /** The play head may be null. */
    static Transport read (const juce::AudioPlayHead*) noexcept;

    /** The musical position as a count of samples at this tempo. A position before the start of the song is raised
        by whole notes, so the result is never negative.
    */
    double musicalPositionInSamples (double sampleRate) const noexcept;

    double bpm = kDefaultBpm;
    double ppq = 0.0; // in quarter notes
    double timeInSamples = 0.0;
    bool playing = false;
};

/** A whole note lasts four beats: 240 seconds at one beat a minute. */
constexpr float kWholeNoteSecondsAtOneBpm = 240.0f;

} // namespace tallowick
