/*
 * Plays a looped sound through the insert. Either the audio device or a timer asks for blocks, and
 * both end in processNextBlock(), which pulls from the transport source into a shared buffer and
 * has the insert process it in place. prepare() must size that buffer before the first block
 * arrives.
 */
#include "host/LivePlayer.h"

#include "host/Failure.h"

namespace host
{

namespace
{
    constexpr int kReadAheadSamples = 32768;

    // The clock that stands in for a missing device.
    constexpr int kTimerSampleRate = 48000;
    constexpr int kTimerIntervalMs = 10;
    // 48000 * 10 / 1000 gives 480 samples for each tick.
    constexpr int kTimerBlockSize = kTimerSampleRate * kTimerIntervalMs / 1000;
} // namespace

// Neither the sound nor the insert is owned, so both must outlive the player.
LivePlayer::LivePlayer (juce::AudioFormatReader& sound, Insert& insertToUse)
    : insert (insertToUse),
      loop (&sound, false)
{
    if (sound.lengthInSamples <= 0)
        fail ("the file holds no audio to loop");

    loop.setLooping (true);
    readAheadThread.startThread();
    // Given the sound's own rate, the transport resamples where the device differs, such as 44100
    // Hz on a 48000 Hz device.
    source.setSource (&loop, kReadAheadSamples, &readAheadThread, sound.sampleRate);
    source.start();

    devices.initialiseWithDefaultDevices (0, 2);

    if (devices.getCurrentAudioDevice() != nullptr)
    {
        // Adding the callback to an open device first calls audioDeviceAboutToStart(), and so
        // prepare(). The timer has no such step, hence the direct call below.
        devices.addAudioCallback (this);
        return;
    }

    std::cout << "There is no audio device. The transport and the editor run without sound." << std::endl;
    prepare (kTimerSampleRate, kTimerBlockSize);
    startTimer (kTimerIntervalMs);
}

LivePlayer::~LivePlayer()
{
    // Blocks must stop coming before the members that they use are destroyed. Whichever source was
    // not started has nothing to stop.
    stopTimer();
    devices.removeAudioCallback (this);
}

void LivePlayer::audioDeviceAboutToStart (juce::AudioIODevice* device)
{
    prepare (device->getCurrentSampleRate(), device->getCurrentBufferSizeSamples());
}

void LivePlayer::audioDeviceIOCallbackWithContext (const float* const*,
                                                   int,
                                                   float* const* outputs,
                                                   int numOutputs,
                                                   int numSamples,
                                                   const juce::AudioIODeviceCallbackContext&)
{
    processNextBlock (numSamples);

    // A mono output goes to both speakers.
    for (int channel = 0; channel < numOutputs; ++channel)
        std::copy_n (block.getReadPointer (channel % block.getNumChannels()), numSamples, outputs[channel]);
}

void LivePlayer::hiResTimerCallback()
{
    processNextBlock (kTimerBlockSize);
}

void LivePlayer::prepare (double sampleRate, int blockSize)
{
    block.setSize (insert.getNumOutputs(), blockSize);
    source.prepareToPlay (blockSize, sampleRate);
    insert.prepare (sampleRate, blockSize);
}

void LivePlayer::processNextBlock (int numSamples)
{
    // The last argument keeps the memory when a block shrinks, so varying sizes up to the prepared
    // one do not allocate.
    block.setSize (block.getNumChannels(), numSamples, false, false, true);
    source.getNextAudioBlock (juce::AudioSourceChannelInfo (block));
    insert.process (block);
}

} // namespace host
