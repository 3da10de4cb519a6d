#include "host/Render.h"

#include "host/Failure.h"
#include "host/ReplacementFile.h"

namespace host
{

namespace
{
    constexpr int kBlockSize = 512;

    struct BasicFormats : juce::AudioFormatManager
    {
        BasicFormats() { registerBasicFormats(); }
    };

    /** How many frames a WAV or AIFF file really holds: unlike a reader, a memory map ends where the file does. */
    juce::int64 countFramesPresent (juce::AudioFormat&& format, const juce::File& file)
    {
        const auto mapped = juce::rawToUniquePtr (format.createMemoryMappedReader (file));

        if (mapped == nullptr || ! mapped->mapEntireFile())
            fail ("cannot read " + file.getFullPathName());

        return mapped->getMappedSection().getLength();
    }

    /** Notes when the FLAC decoder asks for more than the file holds, which JUCE's reader keeps to itself. */
    struct WatchedStream final : juce::FileInputStream
    {
        using FileInputStream::FileInputStream;

        bool isExhausted() override { return ranDry = FileInputStream::isExhausted(); }

        // A file that states no length is first read to its end, to count its frames, and then rewound.
        bool setPosition (juce::int64 position) override
        {
            ranDry = false;
            return FileInputStream::setPosition (position);
        }

        bool ranDry = false;
    };

    /** Decodes the file from the start, since a seek may touch the end of a whole one too. */
    bool flacIsCutShort (const juce::File& file)
    {
        auto* stream = new WatchedStream (file); // The reader owns it.
        const auto reader = juce::rawToUniquePtr (juce::FlacAudioFormat().createReaderFor (stream, true));

        if (reader == nullptr)
            fail ("cannot read " + file.getFullPathName());

        juce::AudioBuffer<float> block (1, kBlockSize);

        for (juce::int64 start = 0; start < reader->lengthInSamples && ! stream->ranDry; start += kBlockSize)
            reader->read (&block, 0, kBlockSize, start, true, false);

        return stream->ranDry;
    }

    /** JUCE's readers take a header at its word, and make up silence for the audio that is missing.
        Ogg Vorbis needs no care: its length is taken from the last page that is there.
    */
    void leaveOutMissingAudio (juce::AudioFormatReader& reader, const juce::File& file)
    {
        const auto isA = [&] (const juce::AudioFormat& format)
        { return reader.getFormatName() == format.getFormatName(); };

        const auto stated = reader.lengthInSamples;

        if (stated <= 0)
            return;

        if (isA (juce::WavAudioFormat()))
            reader.lengthInSamples = countFramesPresent (juce::WavAudioFormat(), file);
        else if (isA (juce::AiffAudioFormat()))
            reader.lengthInSamples = countFramesPresent (juce::AiffAudioFormat(), file);

        if (reader.lengthInSamples == 0 || (isA (juce::FlacAudioFormat()) && flacIsCutShort (file)))
            fail (file.getFullPathName() + " is cut short");

        if (reader.lengthInSamples < stated)
            std::cerr << "quenor-host: warning: " << file.getFullPathName() << " holds only " << reader.lengthInSamples
                      << " of the " << stated << " frames that it states; using those\n";
    }

    std::unique_ptr<juce::AudioFormatWriter> createWriter (ReplacementFile& file,
                                                           const juce::String& extension,
                                                           const juce::AudioFormatReader& input,
                                                           int numChannels)
    {
        const BasicFormats formats;
        auto* format = extension.isNotEmpty() ? formats.findFormatForFileExtension (extension) : nullptr;

        if (format == nullptr)
            fail ("the output's name must end in .wav, .aiff, .flac or .ogg");

        const auto bits = (int) input.bitsPerSample;
        const auto quality = format->getQualityOptions().size() * 2 / 3;

        auto stream = file.createStream();
        auto* writer =
            format->createWriterFor (stream.get(), input.sampleRate, (unsigned) numChannels, bits, {}, quality);

        if (writer == nullptr)
            fail ("cannot write " + juce::String (bits) + "-bit audio at " + juce::String (input.sampleRate) + " Hz as "
                  + extension);

        stream.release(); // The writer owns it now.
        return juce::rawToUniquePtr (writer);
    }

    /** Returns false if the write failed. */
    bool writeBlock (juce::AudioFormatWriter& writer, const juce::AudioBuffer<float>& block, juce::int64& numClipped)
    {
        if (writer.isFloatingPoint())
            return writer.writeFromAudioSampleBuffer (block, 0, block.getNumSamples());

        // JUCE's own conversion rounds down, which would change a sample that the plug-in left alone.
        const auto bits = writer.getBitsPerSample();
        const auto fullScale = std::ldexp (1.0, bits - 1);
        int integers[2][kBlockSize];

        for (int channel = 0; channel < block.getNumChannels(); ++channel)
        {
            for (int i = 0; i < block.getNumSamples(); ++i)
            {
                const auto steps = std::round (block.getSample (channel, i) * fullScale);
                const auto limited = std::min (fullScale - 1.0, std::max (-fullScale, steps));

                numClipped += limited != steps ? 1 : 0;
                integers[channel][i] = (int) std::ldexp (limited, 32 - bits);
            }
        }

        const int* channels[] = { integers[0], block.getNumChannels() > 1 ? integers[1] : nullptr, nullptr };
        return writer.write (channels, block.getNumSamples());
    }
} // namespace

std::unique_ptr<juce::AudioFormatReader> openAudioFile (const juce::File& file)
{
    auto stream = file.existsAsFile() ? file.createInputStream() : nullptr;

    if (stream == nullptr)
        fail ("cannot open " + file.getFullPathName());

    auto reader = juce::rawToUniquePtr (BasicFormats().createReaderFor (std::move (stream)));

    if (reader == nullptr)
        fail (file.getFullPathName() + " is not a WAV, AIFF, FLAC or Ogg Vorbis file that can be read");

    leaveOutMissingAudio (*reader, file);
    return reader;
}

void render (juce::AudioFormatReader& input,
             Insert& insert,
             const juce::File& output,
             const std::atomic<bool>& interrupted)
{
    ReplacementFile replacement (output);
    auto writer = createWriter (replacement, output.getFileExtension(), input, insert.getNumOutputs());

    insert.getProcessor().setNonRealtime (true);
    insert.prepare (input.sampleRate, kBlockSize);

    juce::AudioBuffer<float> block;
    juce::int64 numClipped = 0;

    for (juce::int64 start = 0; start < input.lengthInSamples; start += kBlockSize)
    {
        const auto length = (int) std::min<juce::int64> (kBlockSize, input.lengthInSamples - start);
        block.setSize (insert.getNumOutputs(), length);

        if (interrupted)
            fail ("interrupted");

        if (! input.read (&block, 0, length, start, true, true))
            fail ("cannot read the input to its end");

        insert.process (block);

        if (! writeBlock (*writer, block, numClipped))
            replacement.failToWrite();
    }

    writer.reset();
    replacement.commit();

    if (numClipped > 0)
        std::cerr << "quenor-host: warning: " << numClipped << " samples clipped; try a lower Level\n";
}

} // namespace host
