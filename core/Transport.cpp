/*
 * Takes one snapshot of the play head, field by field over the defaults, then converts its quarter
 * notes to samples. The division by the tempo relies on read() letting only positive tempos
 * through.
 */
#include "core/Transport.h"

namespace tallowick
{

Transport Transport::read (const juce::AudioPlayHead* playHead) noexcept
{
    Transport transport;
    const auto position = playHead != nullptr ? playHead->getPosition() : juce::nullopt;

    if (! position.hasValue())
        return transport;

    // The tempo is used in single precision, and has to be positive and finite there as well.
    using Limits = std::numeric_limits<float>;

    if (const auto bpm = position->getBpm(); bpm.hasValue() && *bpm >= Limits::min() && *bpm <= Limits::max())
        transport.bpm = *bpm;

    if (const auto ppq = position->getPpqPosition(); ppq.hasValue() && std::isfinite (*ppq))
        transport.ppq = *ppq;

    transport.timeInSamples = (double) position->getTimeInSamples().orFallback (0);
    transport.playing = position->getIsPlaying();
    return transport;
}

double Transport::musicalPositionInSamples (double sampleRate) const noexcept
{
    const auto samplesPerWholeNote = sampleRate * kWholeNoteSecondsAtOneBpm / bpm;
    const auto wholeNotes = ppq * 0.25;

    // One quarter note before the start is -0.25 whole notes, raised to 0.75. At 120 bpm and 48
    // kHz that is 0.75 * 96000 = 72000 samples.
    return (wholeNotes < 0.0 ? wholeNotes - std::floor (wholeNotes) : wholeNotes) * samplesPerWholeNote;
}

} // namespace tallowick
