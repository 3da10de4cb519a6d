#include "core/PluginProcessor.h"

#include "core/ParameterIDs.h"
#include "core/Tallowick_ParameterFunctions.h"
#include "core/UntrustedXml.h"

using namespace tallowick;

namespace
{

// The moving tap rests at the fixed one, and swings as far as that to either side.
constexpr float kRestDelaySeconds = 0.003f;
constexpr float kSwingSeconds = 0.003f;
constexpr float kMaxDelaySeconds = 0.006f;

constexpr float kNegligibleFeedback = 1.0e-4f;

// Below this range the delay lines would be too short to interpolate in; above it they would exhaust the memory.
constexpr double kMinSampleRate = 100.0;
constexpr double kMaxSampleRate = 1.0e8;

/** In the order in which the host sees them, which saved projects rely on. */
auto createParameters()
{
    using Unit = ParameterUnit;
    using Mapping = ParameterMapping;

    // Each of these is named after its ID.
    const auto continuous = [] (const juce::String& id, juce::Range<float> range, auto... rest)
    { return createContinuousParameter (id, id, range, rest...); };

    return std::array {
        continuous (kParameter_Zero, { -3.0f, 3.0f }, 0.0f, Unit::BipolarMillisecond, Mapping::Linear),
        continuous (kParameter_Feedback, { -100.0f, 100.0f }, 50.0f, Unit::BipolarPercent, Mapping::Linear),
        continuous (kParameter_Level, { 0.0f, 100.0f }, 50.0f, Unit::Percent, Mapping::Quadratic),
        continuous (kParameter_Mix, { 0.0f, 100.0f }, 100.0f, Unit::Percent, Mapping::Linear),
        continuous (kParameter_Frequency, { 0.01f, 10.0f }, 0.25f, Unit::Hz, Mapping::Quadratic),
        createIntegerParameter (kParameter_RateN, "Rate N", { 1, 16 }, 8, Unit::Text),
        createIntegerParameter (kParameter_RateD, "Rate D", { 1, 16 }, 4, Unit::Text),
        createBooleanParameter (kParameter_Sync, kParameter_Sync),
        continuous (kParameter_Depth, { -100.0f, 100.0f }, 50.0f, Unit::BipolarPercent, Mapping::Linear),
        createChoiceParameter (kParameter_Waveform, kParameter_Waveform,
                               { "Sine", "Triangle", "Trapezoid", "Parabolic" }),
        continuous (kParameter_Stereo, { 0.0f, 100.0f }, 0.0f, Unit::Percent, Mapping::Quadratic),
    };
}

/** The rate in Hz at which one cycle lasts `numerator` / `denominator` whole notes. */
float syncedRateHz (float bpm, float numerator, float denominator) noexcept
{
    // An infinite rate would stay in its smoother for good.
    return limit (bpm * denominator / (numerator * kWholeNoteSecondsAtOneBpm), 0.0f, std::numeric_limits<float>::max());
}

/** A glide up to zero never arrives, and the least negative feedback still inverts the moving tap. So that glide
    skips its last 0.01 %, which it reaches within 0.4 s. Call this on the block that the smoother has just made.
*/
void landFeedbackOnZero (ParameterSmoother& smoother, float* feedback, int numSamples) noexcept
{
    const auto isJustBelowZero = [] (float value) { return value < 0.0f && value > -kNegligibleFeedback; };

    if (isJustBelowZero (smoother.current))
    {
        std::replace_if (feedback, feedback + numSamples, isJustBelowZero, 0.0f);
        smoother.current = 0.0f;
    }
}

void computeDelayTimes (const float* lfo, const float* depth, const float* centre, float* out, int numSamples) noexcept
{
    for (int i = 0; i < numSamples; ++i)
        out[i] = limit (lfo[i] * kSwingSeconds * depth[i] + centre[i], 0.0f, kMaxDelaySeconds);
}

void mixDryAndWet (const float* dry,
                   const float* wet,
                   const float* level,
                   const float* mix,
                   float* out,
                   int numSamples) noexcept
{
    for (int i = 0; i < numSamples; ++i)
        out[i] = (level[i] * wet[i] - dry[i]) * mix[i] + dry[i];
}

} // namespace

//==============================================================================
/** The parameters of one block, in the units of the signal path. */
struct TallowickTemplateAudioProcessor::Settings
{
    float centreSeconds, feedback, rateHz, depth, stereoCycles, level, mix;
    int shape;
    bool synced;
};

/** What the left and the right channel do not share. */
struct TallowickTemplateAudioProcessor::Channel
{
    LFO& lfo;
    LfoSmoothingFilter& lfoFilter;
    ThroughZeroFlanger& flanger;
    const float* phaseOffset;
    Scratch dry, modulation, wet, out;
};

//==============================================================================
TallowickTemplateAudioProcessor::TallowickTemplateAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo())
                          .withOutput ("Output", juce::AudioChannelSet::stereo()))
{
    for (auto& parameter : createParameters())
        valueTreeState.createAndAddParameter (std::move (parameter));

    valueTreeState.state = juce::ValueTree (PresetManager::kParameterTreeType);
}

bool TallowickTemplateAudioProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto mono = juce::AudioChannelSet::mono();
    const auto stereo = juce::AudioChannelSet::stereo();
    const auto input = layout.getMainInputChannelSet();
    const auto output = layout.getMainOutputChannelSet();

    return (input == mono && (output == mono || output == stereo)) || (input == stereo && output == stereo);
}

void TallowickTemplateAudioProcessor::getStateInformation (juce::MemoryBlock& chunk)
{
    copyXmlToBinary (presetManager.createStateXml(), chunk);
}

void TallowickTemplateAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    presetManager.restoreStateFromXml (readXmlChunk (data, sizeInBytes).get());
}

//==============================================================================
void TallowickTemplateAudioProcessor::prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock)
{
    const auto rateIsUsable = sampleRate >= kMinSampleRate && sampleRate <= kMaxSampleRate;

    if (! rateIsUsable || maximumExpectedSamplesPerBlock <= 0)
        return;

    const auto rate = (float) sampleRate;

    for (auto& buffer : scratchBuffers)
        buffer.resize ((size_t) maximumExpectedSamplesPerBlock);

    for (auto& smoother : smoothers)
        smoother.coefficient = onePoleCoefficientForPeriod (ParameterSmoother::kPeriodSeconds, rate);

    for (auto* lfo : { &leftLfo, &rightLfo })
    {
        lfo->sampleRate = rate;
        lfo->inverseSampleRate = 1.0f / rate;
    }

    for (auto* filter : { &leftLfoFilter, &rightLfoFilter })
        filter->coefficient = onePoleCoefficientForPeriod (LfoSmoothingFilter::kPeriodSeconds, rate);

    leftFlanger.setSampleRate (rate);
    rightFlanger.setSampleRate (rate);
}

void TallowickTemplateAudioProcessor::reset() noexcept
{
    for (auto& smoother : smoothers)
        smoother.snapMarker = SnapMarker::pending;

    leftLfoFilter.snapMarker = rightLfoFilter.snapMarker = SnapMarker::pending;
    leftLfo.restartIndex = rightLfo.restartIndex = 0;

    leftFlanger.clear();
    rightFlanger.clear();
}

void TallowickTemplateAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&) noexcept
{
    const juce::ScopedNoDenormals noDenormals;
    const auto numSamples = buffer.getNumSamples();

    // A mono input feeds both sides of a stereo output.
    for (auto channel = getTotalNumInputChannels(); channel < getTotalNumOutputChannels(); ++channel)
        buffer.copyFrom (channel, 0, buffer, 0, 0, numSamples);

    const auto transport = Transport::read (getPlayHead());
    hostBpm = (float) transport.bpm;

    // Until it has been prepared, the plug-in lets the input through.
    if (scratchLength() == 0)
        return;

    const auto settings = readSettings();

    if (settings.synced && transport.playing)
        followTransport (transport, settings.rateHz, numSamples);

    // A block that is longer than promised goes in pieces. An empty one is still a piece: it takes up a resync.
    int done = 0;

    do
    {
        const auto length = std::min (numSamples - done, scratchLength());
        processPiece (buffer, done, length, settings);
        done += length;
    } while (done < numSamples);
}

//==============================================================================
TallowickTemplateAudioProcessor::Settings TallowickTemplateAudioProcessor::readSettings() const noexcept
{
    const auto valueOf = [this] (const juce::String& id) { return valueTreeState.getRawParameterValue (id)->load(); };

    Settings settings;
    settings.centreSeconds = valueOf (kParameter_Zero) * 0.001f + kRestDelaySeconds;
    settings.feedback = valueOf (kParameter_Feedback) * 0.01f;
    settings.depth = valueOf (kParameter_Depth) * 0.01f;
    settings.stereoCycles = valueOf (kParameter_Stereo) * 0.005f; // 100 % is half a cycle
    settings.level = valueOf (kParameter_Level) * 0.01f;
    settings.mix = valueOf (kParameter_Mix) * 0.01f;
    settings.shape = (int) valueOf (kParameter_Waveform);
    settings.synced = valueOf (kParameter_Sync) != 0.0f;
    settings.rateHz = settings.synced ? syncedRateHz (hostBpm, valueOf (kParameter_RateN), valueOf (kParameter_RateD))
                                      : valueOf (kParameter_Frequency);
    return settings;
}

/** Realigns the LFOs with the song whenever running on would have put them somewhere else. */
void TallowickTemplateAudioProcessor::followTransport (const Transport& transport,
                                                       float syncedRate,
                                                       int numSamples) noexcept
{
    const auto jumped = std::abs (transport.timeInSamples - (lastTimeInSamples + numSamples)) > 1.0;
    const auto needsResync = ! syncedOnce || jumped || syncedRate != lastSyncedRate;

    syncedOnce = true;
    lastTimeInSamples = transport.timeInSamples;
    lastSyncedRate = syncedRate;

    if (needsResync)
        leftLfo.syncPosition = rightLfo.syncPosition = transport.musicalPositionInSamples (leftLfo.sampleRate);
}

void TallowickTemplateAudioProcessor::processPiece (juce::AudioBuffer<float>& buffer,
                                                    int start,
                                                    int numSamples,
                                                    const Settings& settings) noexcept
{
    // clang-format off
    const Channel channels[] = {
        { leftLfo, leftLfoFilter, leftFlanger, nullptr,
          Scratch::dryLeft, Scratch::lfoLeft, Scratch::wetLeft, Scratch::outLeft },
        { rightLfo, rightLfoFilter, rightFlanger, scratch (Scratch::stereo),
          Scratch::dryRight, Scratch::lfoRight, Scratch::wetRight, Scratch::outRight },
    };
    // clang-format on

    smoothParameters (settings, numSamples);

    for (int channel = 0; channel < getTotalNumOutputChannels(); ++channel)
        processChannel (channels[channel], settings.shape, buffer.getWritePointer (channel) + start, numSamples);
}

void TallowickTemplateAudioProcessor::smoothParameters (const Settings& settings, int numSamples) noexcept
{
    const auto glide = [&] (Scratch buffer, float target)
    { smootherOf (buffer).process (target, scratch (buffer), numSamples); };

    glide (Scratch::centre, settings.centreSeconds);
    glide (Scratch::feedback, settings.feedback);
    glide (Scratch::rate, settings.rateHz);
    glide (Scratch::depth, settings.depth);
    glide (Scratch::stereo, settings.stereoCycles);
    glide (Scratch::level, settings.level);
    glide (Scratch::mix, settings.mix);

    if (settings.feedback == 0.0f)
        landFeedbackOnZero (smootherOf (Scratch::feedback), scratch (Scratch::feedback), numSamples);

    // A gliding rate would drift off the beat, so a synced one steps. Its smoother follows it all the same, to glide
    // away from there when Sync goes off. The LFOs need a first rate even in an empty block.
    if (settings.synced)
        std::fill_n (scratch (Scratch::rate), std::max (numSamples, 1), settings.rateHz);
    else if (numSamples == 0)
        *scratch (Scratch::rate) = smootherOf (Scratch::rate).current;
}

void TallowickTemplateAudioProcessor::processChannel (const Channel& channel,
                                                      int shape,
                                                      float* samples,
                                                      int numSamples) noexcept
{
    auto* const dry = scratch (channel.dry);
    auto* const modulation = scratch (channel.modulation);
    auto* const delay = scratch (Scratch::delay);
    auto* const wet = scratch (channel.wet);
    auto* const out = scratch (channel.out);

    std::copy_n (samples, numSamples, dry);
    channel.lfo.generateBlock (shape, scratch (Scratch::rate), channel.phaseOffset, modulation, numSamples);
    channel.lfoFilter.process (modulation, modulation, numSamples);
    computeDelayTimes (modulation, scratch (Scratch::depth), scratch (Scratch::centre), delay, numSamples);
    channel.flanger.processBlock (dry, delay, scratch (Scratch::feedback), wet, numSamples);
    mixDryAndWet (dry, wet, scratch (Scratch::level), scratch (Scratch::mix), out, numSamples);
    std::copy_n (out, numSamples, samples);
}

//==============================================================================
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new TallowickTemplateAudioProcessor();
}
