#pragma once

#include "host/Insert.h"

#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_audio_formats/juce_audio_formats.h>

namespace host
{

/** Loops a sound through the plug-in to the default audio device, for as long as it exists. Without a device, a timer
    takes its place, so that the transport still runs. It is made and destroyed on the message thread.
*/
class LivePlayer final : private juce::AudioIODeviceCallback, private juce::HighResolutionTimer
{
public:
    LivePlayer (juce::AudioFormatReader& sound, Insert&);
    ~LivePlayer() override;

private:
    void audioDeviceAboutToStart (juce::AudioIODevice*) override;
    void audioDeviceStopped() override {}
    void audioDeviceIOCallbackWithContext (const float* const*,
                                           int,
                                           float* const* outputs,
                                           int numOutputs,
                                           int numSamples,
                                           const juce::AudioIODeviceCallbackContext&) override;
    void hiResTimerCallback() override;

    void prepare (double sampleRate, int blockSize);
    void processNextBlock (int numSamples);

    Insert& insert;
    juce::AudioFormatReaderSource loop;
    juce::TimeSliceThread readAheadThread { "Read ahead" };

    /** Reads the loop ahead of time, and brings it to the device's sample rate. */
    juce::AudioTransportSource source;

    juce::AudioBuffer<float> block;
    juce::AudioDeviceManager devices;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LivePlayer)
};

} // namespace host
