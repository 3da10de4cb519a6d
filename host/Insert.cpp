/*
 * Wraps one plug-in instance for the host. Settings and saved state go in as text and bytes, and
 * audio passes through process(), which also counts the samples played. The constructor registers
 * the object as the plug-in's play head, so getPosition() can turn that count into beats.
 * prepare() must come before the first process(), since the position is divided by the sample rate
 * that it stores.
 */
#include "host/Insert.h"

#include "host/Failure.h"
#include "host/Options.h"
#include "host/ReplacementFile.h"

namespace host
{

namespace
{
    // Parameters without a range are left out. The pointers belong to the processor, so the list
    // must not outlive it.
    std::vector<juce::RangedAudioParameter*> parametersOf (const juce::AudioProcessor& processor)
    {
        std::vector<juce::RangedAudioParameter*> parameters;

        for (auto* parameter : processor.getParameters())
            if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
                parameters.push_back (ranged);

        return parameters;
    }

    juce::String describeValues (const juce::RangedAudioParameter& parameter)
    {
        return parameter.isDiscrete() ? parameter.getAllValueStrings().joinIntoString (", ")
                                      : describeRange (parameter.getNormalisableRange().getRange());
    }

    /** A number in the parameter's own units, or the name of one of its choices. */
    float parseValue (const juce::RangedAudioParameter& parameter, const juce::String& text)
    {
        // Digits alone are read as a number, so a choice can also be given by its index: 1 selects
        // the second. An empty text takes that path too, and parseNumber() refuses it.
        if (parameter.isDiscrete() && ! text.containsOnly ("0123456789"))
        {
            const auto choice = parameter.getAllValueStrings().indexOf (text, true);

            if (choice < 0)
                fail (parameter.paramID + " must be one of " + describeValues (parameter) + ", not " + text.quoted());

            return (float) choice;
        }

        const auto& range = parameter.getNormalisableRange();
        const auto value = (float) parseNumber (text, range.getRange(), parameter.paramID);

        // The value already lies within the range, so only the interval can move it. With whole
        // steps from 0, 2.5 would snap to 3, and is refused instead of rounded unasked.
        if (range.snapToLegalValue (value) != value)
            fail (parameter.paramID + " must be a whole number, not " + text);

        return value;
    }
} // namespace

//==============================================================================
Insert::Insert (int numInputs, int numOutputs, double tempo)
    : processor (createPluginFilter()),
      bpm (tempo)
{
    const juce::AudioProcessor::BusesLayout layout { { juce::AudioChannelSet::canonicalChannelSet (numInputs) },
                                                     { juce::AudioChannelSet::canonicalChannelSet (numOutputs) } };

    if (! processor->setBusesLayout (layout))
        fail ("the input has " + juce::String (numInputs) + " channels, but the plug-in takes only mono or stereo");

    // The plug-in keeps a bare pointer to this object, which is sound because the object cannot be
    // copied and owns the plug-in.
    processor->setPlayHead (this);
}

juce::String Insert::describePlugin()
{
    const std::unique_ptr<juce::AudioProcessor> specimen (createPluginFilter());
    auto text = "Parameters of " + specimen->getName() + ":\n";

    for (const auto* parameter : parametersOf (*specimen))
        text << "  " << parameter->paramID.paddedRight (' ', 18) << describeValues (*parameter) << " (default "
             << parameter->getCurrentValueAsText() << ")\n";

    return text;
}

void Insert::applySetting (const juce::String& setting)
{
    if (! setting.containsChar ('='))
        fail ("--set needs ID=VALUE, not " + setting.quoted());

    // Only the first equals sign divides the text: A=B=C sets A to B=C.
    const auto id = setting.upToFirstOccurrenceOf ("=", false, false);
    const auto text = setting.fromFirstOccurrenceOf ("=", false, false);

    // IDs must match in case. Parameters are set on a scale from 0 to 1, so on a linear range from
    // 0 to 10, the text 2.5 is passed on as 0.25.
    for (auto* parameter : parametersOf (*processor))
        if (parameter->paramID == id)
            return parameter->setValueNotifyingHost (parameter->convertTo0to1 (parseValue (*parameter, text)));

    fail ("unknown parameter " + id.quoted() + " (see --help)");
}

void Insert::restoreState (const juce::File& file)
{
    // Better to learn now than after an hour's work that the state cannot be saved.
    const ReplacementFile trial (file);

    // The size of a missing file is 0 as well, so a first run goes on with the plug-in's defaults.
    if (file.getSize() == 0)
        return;

    // The plug-in would ignore a foreign file, which saving would then destroy. Its chunks all begin alike.
    constexpr size_t signatureSize = 4;
    juce::MemoryBlock chunk;

    if (! file.loadFileAsData (chunk))
        fail ("cannot read " + file.getFullPathName());

    // The size is tested first, or memcmp could read past the end of a short file.
    if (chunk.getSize() < signatureSize || std::memcmp (chunk.getData(), getChunk().getData(), signatureSize) != 0)
        fail (file.getFullPathName() + " is not a state file");

    processor->setStateInformation (chunk.getData(), (int) chunk.getSize());
}

void Insert::saveState (const juce::File& file)
{
    const auto chunk = getChunk();

    ReplacementFile replacement (file);
    // The stream is a temporary that closes at the end of this statement, as commit() requires.
    // The result of write() can be dropped, because the stream notes a failure for commit() to
    // report.
    replacement.createStream()->write (chunk.getData(), chunk.getSize());
    replacement.commit();
}

void Insert::prepare (double sampleRate, int blockSize)
{
    // prepareToPlay() does not store these values itself, and process() and getPosition() read
    // them back from the processor.
    processor->setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor->prepareToPlay (sampleRate, blockSize);
}

void Insert::process (juce::AudioBuffer<float>& buffer)
{
    // A block longer than announced has the plug-in prepared again at the same rate. After 512, a
    // block of 1024 does so once; shorter ones just run.
    if (buffer.getNumSamples() > processor->getBlockSize())
        prepare (processor->getSampleRate(), buffer.getNumSamples());

    processor->processBlock (buffer, noMidi);
    // Counted only after the block, so that during processBlock() the position is that of the
    // block's first sample.
    timeInSamples += buffer.getNumSamples();
}

juce::Optional<juce::AudioPlayHead::PositionInfo> Insert::getPosition() const
{
    const auto seconds = (double) timeInSamples / processor->getSampleRate();

    PositionInfo position;
    position.setIsPlaying (true);
    position.setBpm (bpm);
    position.setTimeInSamples (timeInSamples);
    // At 48000 Hz and 120 BPM, sample 24000 is at 0.5 seconds, which is beat 1.
    position.setPpqPosition (seconds * bpm / 60.0);
    return position;
}

juce::MemoryBlock Insert::getChunk()
{
    juce::MemoryBlock chunk;
    processor->getStateInformation (chunk);
    return chunk;
}

} // namespace host
