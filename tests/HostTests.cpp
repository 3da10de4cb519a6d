// These tests run the host's executable, as a user does.

#include "tests/support/Documents.h"

using namespace std::string_literals;
using testing::HasSubstr;

namespace
{

/** A WAV file, read and written here so that the host is not checked against its own codec. */
struct Wave
{
    static Wave read (const char* name)
    {
        // The whole file is held in memory, and the chunks are then found by searching for their
        // names, which is enough for a small file with one format chunk ahead of its audio.
        const auto bytes = readFile (inHome (name));

        if (bytes.rfind ("RIFF", 0) != 0)
            throw std::runtime_error (std::string (name) + " is not a WAV file");

        // Eight bytes are skipped, the name of the chunk and its size, so the offsets below count
        // from the first field of the format.
        const auto* format = bytes.data() + bytes.find ("fmt ") + 8;
        const auto data = bytes.find ("data") + 8;

        // The size of the audio stands in the four bytes before it. Taking just that many bytes
        // keeps any chunk that follows out of the samples.
        return { juce::ByteOrder::littleEndianShort (format + 2), (int) juce::ByteOrder::littleEndianInt (format + 4),
                 juce::ByteOrder::littleEndianShort (format + 14),
                 bytes.substr (data, juce::ByteOrder::littleEndianInt (bytes.data() + data - 4)) };
    }

    // Copies the floats byte for byte as one channel of 32 bits, so a signal made in memory
    // reaches the host without rounding.
    static Wave ofFloats (const Signal& mono)
    {
        return { 1, kSampleRate, 32,
                 std::string (reinterpret_cast<const char*> (mono.data()), mono.size() * sizeof (float)) };
    }

    /** Random samples, all the way up to full scale. */
    static Wave ofIntegers (int numChannels, int sampleRate, int bits)
    {
        // The size is always 3000 frames: two channels of 16 bits take 12000 bytes, and one of 24
        // bits takes 9000.
        std::string samples ((size_t) (3000 * numChannels * bits / 8), '\0');
        // The fixed seed gives the same bytes in every run, so a failure can be repeated.
        juce::Random (1).fillBitsRandomly (samples.data(), samples.size());
        return { numChannels, sampleRate, bits, samples };
    }

    // Writes the plain 44-byte header and then the samples as they are. The size after RIFF leaves
    // out its own eight bytes, hence 36 plus the audio.
    void write (const char* name) const
    {
        const auto frameSize = numChannels * bits / 8;
        const auto size = (int) samples.size();
        // A depth of 32 bits stands for floating point throughout these tests, which WAV marks
        // with 3. Whole numbers are marked with 1.
        const auto encoding = bits == 32 ? 3 : 1;

        juce::MemoryOutputStream out;
        out << "RIFF";
        out.writeInt (36 + size);
        out << "WAVEfmt ";

        // Pairs of 16-bit fields share one little-endian word, the first of them in the low half.
        // Stereo at 16 bits has frames of 4 bytes, so the last word is 4 in its low half and 16 in
        // its high half.
        for (const auto word :
             { 16, encoding | numChannels << 16, sampleRate, sampleRate * frameSize, frameSize | bits << 16 })
            out.writeInt (word);

        out << "data";
        out.writeInt (size);
        writeFile (inHome (name), std::string (static_cast<const char*> (out.getData()), out.getDataSize()) + samples);
    }

    // Makes sense only for 32-bit files, and gives the channels interleaved. The number of bytes
    // must be a multiple of four, because all of them are copied into a signal whose length is
    // rounded down.
    Signal floats() const
    {
        Signal signal (samples.size() / sizeof (float));
        std::memcpy (signal.data(), samples.data(), samples.size());
        return signal;
    }

    auto format() const { return std::tuple (numChannels, sampleRate, bits); }

    // The order of these fields matters, as the functions above fill them by position.
    int numChannels, sampleRate, bits;
    std::string samples;
};

struct Outcome
{
    int exitCode;
    std::string out, err;
};

/** Runs a shell script in the home folder, with $host standing for the executable. ALSA is left without a device. */
Outcome runScript (const std::string& script)
{
    // The parentheses let the redirections cover every command of the script. Both captures go to
    // hidden files, which countFilesInHome passes over.
    const auto command =
        "cd && export ALSA_CONFIG_PATH=/dev/null && host='" QUENOR_HOST "' && (" + script + ") >.out 2>.err";
    const auto status = std::system (command.c_str());
    return { WEXITSTATUS (status), readFile (inHome (".out")), readFile (inHome (".err")) };
}

// Takes DISPLAY away so that the host finds no screen. The shell still parses the arguments, so a
// file name with a space needs its own quotes.
Outcome runHost (const std::string& arguments)
{
    return runScript ("env -u DISPLAY \"$host\" " + arguments);
}

// An empty stderr is part of success here, so a run that merely warns must be checked in another
// way.
void expectQuietSuccess (const Outcome& outcome)
{
    EXPECT_EQ (outcome.exitCode, 0);
    EXPECT_EQ (outcome.err, "");
}

// Counting line ends catches both a message without one and a failure that is reported twice.
void expectOneLineFailure (const Outcome& outcome, const std::string& clue)
{
    EXPECT_EQ (outcome.exitCode, 1) << clue;
    EXPECT_THAT (outcome.err, HasSubstr (clue));
    EXPECT_EQ (std::count (outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
}

// Folders and hidden files are left out. Tests compare the result with the files they expect,
// which exposes a temporary file left behind.
int countFilesInHome()
{
    return inHome (".").getNumberOfChildFiles (juce::File::findFiles | juce::File::ignoreHiddenFiles);
}

} // namespace

TEST (Host, ARenderHasItsNullsWhereTheTempoBringsTheTapsTogether)
{
    // Four seconds hold exactly one cycle of the modulation.
    Wave::ofFloats (noise (4 * kSampleRate)).write ("in.wav");

    // A cycle of one whole note at 60 BPM: the triangle passes zero after two seconds.
    expectQuietSuccess (runHost ("render in.wav out.wav --tempo 60 --set Sync=On --set RateNumerator=4 --set "
                                 "Waveform=triangle --set=Depth=10 --set Feedback=-80"));

    const auto output = Wave::read ("out.wav").floats();
    ASSERT_EQ (output.size(), 4u * kSampleRate);

    // Measures 200 samples around the given second. The window needs 100 samples on either side,
    // so neither the first nor the last moment of the output can be asked for.
    const auto levelAt = [&] (int second) {
        return rms ({ output.begin() + second * kSampleRate - 100, output.begin() + second * kSampleRate + 100 });
    };
    // The triangle stands at its two peaks after one and three seconds, which keeps the taps
    // apart. At its zero crossing after two seconds they meet, and the negative feedback makes
    // them cancel.
    EXPECT_GT (levelAt (1), 0.1);
    EXPECT_LT (levelAt (2), 0.01);
    EXPECT_GT (levelAt (3), 0.1);
}

TEST (Host, ADryRenderKeepsTheFormatAndEveryBitEvenInPlaceOrByWayOfFlac)
{
    for (const auto& wave : { Wave::ofIntegers (2, 44100, 16), Wave::ofIntegers (1, 96000, 24) })
    {
        wave.write ("a.wav");

        // The three runs form a chain: a.wav is rendered onto itself, then to FLAC, and the FLAC
        // back to WAV. A bit lost in any step would show in c.wav. The quoted name also tests a
        // space and a letter outside ASCII.
        for (const std::string files : { "a.wav a.wav", "a.wav 'b ü.flac'", "'b ü.flac' c.wav" })
            expectQuietSuccess (runHost ("--set Mix=0 render " + files));

        EXPECT_EQ (Wave::read ("c.wav").format(), wave.format());
        EXPECT_TRUE (Wave::read ("c.wav").samples == wave.samples);
        EXPECT_TRUE (inHome (juce::String::fromUTF8 ("b ü.flac")).exists());
        // These are a.wav, the FLAC file and c.wav. A temporary file left over from rendering in
        // place would make a fourth.
        EXPECT_EQ (countFilesInHome(), 3);
    }
}

TEST (Host, MonoToStereoGivesTwoDifferentChannels)
{
    Wave::ofFloats (noise (kSampleRate)).write ("in.wav");
    expectQuietSuccess (runHost ("render in.wav out.wav --mono-to-stereo --set Stereo=100"));

    const auto output = Wave::read ("out.wav");
    // The samples are interleaved, so the last two are the left and right of the final frame.
    const auto lastFrame = lastOf (output.floats(), 2);
    EXPECT_EQ (output.format(), std::tuple (2, kSampleRate, 32));
    EXPECT_NE (lastFrame[0], lastFrame[1]);
}

TEST (Host, WarnsWhenAnIntegerOutputClips)
{
    // Random 16-bit samples come close to full scale, so raising the level from its default of 50
    // % to 100 % pushes some of them over.
    Wave::ofIntegers (1, 8000, 16).write ("in.wav");
    const auto outcome = runHost ("render in.wav out.wav --set Level=100");

    // Clipping is a warning and not an error: the run still succeeds.
    EXPECT_EQ (outcome.exitCode, 0);
    EXPECT_THAT (outcome.err, HasSubstr ("clipped"));
}

TEST (Host, AStateFileCarriesTheSettingsToTheNextRun)
{
    Wave::ofFloats (noise (10000)).write ("in.wav");

    // The first run creates the state file, the second adds no settings of its own, and the third
    // gives --set before --state. The new waveform must win there, whatever the order of the
    // options.
    expectQuietSuccess (runHost ("render in.wav first.wav --state kept --set Feedback=-75 --set Waveform=2"));
    expectQuietSuccess (runHost ("render in.wav again.wav --state kept"));
    expectQuietSuccess (runHost ("render in.wav changed.wav --set Waveform=Sine --state kept"));

    EXPECT_TRUE (Wave::read ("again.wav").samples == Wave::read ("first.wav").samples);
    EXPECT_FALSE (Wave::read ("changed.wav").samples == Wave::read ("first.wav").samples);
    // The feedback dates from the first run and the waveform from the third, so saving again keeps
    // what was not changed. Sine is stored as its index, 0.
    EXPECT_THAT (readFile (inHome ("kept")),
                 testing::AllOf (HasSubstr (entry ("Feedback", "-75.0")), HasSubstr (entry ("Waveform", "0.0"))));
}

TEST (Host, BadInputGetsOneClearLineAndChangesNoFile)
{
    Wave::ofFloats (noise (1000)).write ("in.wav");
    // Six channels are more than the host accepts, both when rendering and when running live.
    Wave::ofIntegers (6, kSampleRate, 16).write ("surround.wav");
    writeFile (inHome ("text.wav"), "no audio");
    writeFile (inHome ("out.wav"), "precious");
    inHome ("folder.wav").createDirectory();

    // Each command line is paired with a piece of the message it must produce, so that the user
    // learns which argument was wrong.
    const std::pair<const char*, const char*> cases[] = {
        { "render missing.wav out.wav", "missing.wav" },
        { "render text.wav out.wav", "text.wav" },
        { "render surround.wav out.wav", "6 channels" },
        { "surround.wav --mono-to-stereo", "6 channels" },
        { "render in.wav", "render IN OUT" },
        { "render in.wav missing/out.wav", "cannot write" },
        { "render in.wav folder.wav", "cannot write" },
        { "render in.wav out.txt", ".wav" },
        { "render in.wav out.flac", "32-bit" },
        { "render in.wav out.wav --loud", "--loud" },
        { "render in.wav out.wav --tempo", "needs a value" },
        { "render in.wav out.wav --tempo 0", "1 to 999" },
        { "render in.wav out.wav --tempo=fast", "number" },
        { "render in.wav out.wav --set Mix", "ID=VALUE" },
        { "render in.wav out.wav --set Volume=1", "Volume" },
        { "render in.wav out.wav --set Mix=nan", "number" },
        { "render in.wav out.wav --set Mix=5x", "number" },
        { "render in.wav out.wav --set Frequency=0 --state new", "0.01 to 10" },
        { "render in.wav out.wav --set RateNumerator=2.5", "whole number" },
        { "render in.wav out.wav --set Waveform=Square", "Sine, Triangle" },
        { "render in.wav out.wav --state missing/state", "cannot write" },
        { "render in.wav out.wav --state text.wav", "not a state file" },
    };

    for (const auto& [arguments, clue] : cases)
    {
        SCOPED_TRACE (arguments);
        expectOneLineFailure (runHost (arguments), clue);
        EXPECT_EQ (readFile (inHome ("out.wav")), "precious");
        // The four are in.wav, surround.wav, text.wav and out.wav, since a folder is not counted.
        // An output or state file created before the error was noticed would raise the number.
        EXPECT_EQ (countFilesInHome(), 4);
    }
}

TEST (Host, AudioThatAFileOnlyClaimsToHoldIsNeverRenderedAsSilence)
{
    // Two bytes to a frame, 12000 frames, and real silence at the end.
    auto whole = Wave::ofIntegers (1, kSampleRate, 16);
    // Three times 6000 random bytes and 6000 zero bytes make 24000, or 12000 frames. The silence
    // belongs to the audio, so the host must not mistake it for a missing end.
    whole.samples = whole.samples + whole.samples + whole.samples + std::string (6000, '\0');
    whole.write ("whole.wav");

    for (const std::string name : { "whole.aiff", "whole.flac" })
        expectQuietSuccess (runHost ("--set Mix=0 render whole.wav " + name));

    const auto wav = readFile (inHome ("whole.wav"));
    const auto aiff = readFile (inHome ("whole.aiff"));
    const auto flac = readFile (inHome ("whole.flac"));

    // Drops bytes from the end, as an interrupted copy would.
    const auto without = [] (size_t numBytes, const std::string& file)
    { return file.substr (0, file.size() - numBytes); };
    // Overwrites bytes in place, so the length of the file and all later offsets stay the same.
    const auto patched = [] (std::string file, size_t offset, const std::string& bytes)
    { return file.replace (offset, bytes.size(), bytes); };

    // A writer that cannot seek back leaves huge sizes in the header. The one for the file exceeds
    // the one for the audio by 36, as in a normal header. The suffix s keeps the leading zero
    // byte, at which a plain literal would end.
    const auto piped = patched (patched (wav, 4, "\x24\xf0\xff\x7f"), 40, "\0\xf0\xff\x7f"s);
    // The extra chunk has a header of 8 bytes and a body of 4, so the size after RIFF grows by 12,
    // from 24036 to 24048.
    const auto tagged = patched (wav, 4, "\xf0\x5d") + "JUNK\4\0\0\0junk"s;

    struct Case
    {
        const char* what;
        std::string file;
        size_t numFrames; // none if the file is refused
        bool warns;
    };

    // A cut WAV or AIFF keeps its whole frames: 24000 less 10001 bytes leaves 13999, which is 6999
    // frames and an odd byte to drop. A cut FLAC is refused altogether. Offset 22 holds the low 32
    // bits of its sample count, where zero means unknown.
    const Case cases[] = {
        { "WAV with a chunk after the audio", tagged, 12000, false },
        { "WAV written to a pipe", piped, 12000, true },
        { "WAV cut within a frame", without (10001, wav), 6999, true },
        { "WAV cut after its header", without (24000, wav), 0, false },
        { "AIFF", aiff, 12000, false },
        { "AIFF cut by one frame", without (2, aiff), 11999, true },
        { "FLAC", flac, 12000, false },
        { "FLAC with a tag after the audio", flac + "TAG" + std::string (125, ' '), 12000, false },
        { "FLAC that states no length", patched (flac, 22, "\0\0\0\0"s), 12000, false },
        { "FLAC cut in half", without (flac.size() / 2, flac), 0, false },
        { "FLAC cut by one byte", without (1, flac), 0, false },
        { "FLAC cut within its header", flac.substr (0, 50), 0, false },
    };

    for (const auto& [what, file, numFrames, warns] : cases)
    {
        SCOPED_TRACE (what);
        // The name has no extension, so the host has to tell the format from the content.
        writeFile (inHome ("in"), file);
        writeFile (inHome ("out.wav"), "precious");

        // The limit keeps a failure from writing gigabytes.
        const auto outcome = runScript ("ulimit -f 1000; \"$host\" --set Mix=0 render in out.wav");

        // A refused file must also leave the earlier output as it was.
        if (numFrames == 0)
        {
            expectOneLineFailure (outcome, "cut short");
            EXPECT_TRUE (readFile (inHome ("out.wav")) == "precious");
            continue;
        }

        EXPECT_EQ (outcome.exitCode, 0);
        // The expression has to match all of stderr, so the empty one demands that nothing was
        // printed.
        EXPECT_THAT (outcome.err, testing::MatchesRegex (warns ? "quenor-host: warning: [^\n]*\n" : ""));
        // The comparison covers the length too, so silence added in place of lost frames would
        // fail it.
        EXPECT_TRUE (Wave::read ("out.wav").samples == whole.samples.substr (0, 2 * numFrames));
    }
}

TEST (Host, AWriteThatFailsHalfwayLeavesTheOldOutput)
{
    Wave::ofIntegers (1, kSampleRate, 16).write ("in.wav");

    // FLAC holds back so short a file until the writer is destroyed.
    for (const std::string output : { "out.wav", "out.flac" })
    {
        writeFile (inHome (output), "precious");
        // Ignoring XFSZ is inherited by the host, so a write beyond the limit returns an error
        // instead of killing the process. The audio takes 6000 bytes, well over the limit.
        expectOneLineFailure (runScript ("trap '' XFSZ; ulimit -f 2; \"$host\" render in.wav " + output),
                              "cannot write");
        EXPECT_EQ (readFile (inHome (output)), "precious");
    }

    // Only the input and the two old outputs remain, so nothing half-written stays behind.
    EXPECT_EQ (countFilesInHome(), 3);
}

TEST (Host, HelpListsTheOptionsAndTheParameters)
{
    const auto outcome = runHost ("--help");
    expectQuietSuccess (outcome);

    // These are regular expressions: a space and a plus sign stand for the run of spaces between
    // two columns.
    for (const auto* line :
         { "--mono-to-stereo", "Zero +-3 to 3", "RateDenominator +1 to 16", "Waveform +Sine, Triangle" })
        EXPECT_THAT (outcome.out, testing::ContainsRegex (line));
}

TEST (Host, WithoutADisplayItRendersTheTestSoundBesideItself)
{
    // The copy makes the home folder the place beside the executable, so the sound is written
    // where the test can find it.
    const auto outcome = runScript ("cp \"$host\" . && env -u DISPLAY ./quenor-host");

    expectQuietSuccess (outcome);
    ASSERT_THAT (outcome.out, HasSubstr (inHome ("quenor-demo.wav").getFullPathName().toStdString()));
    // Eight seconds of two channels, with three bytes to a sample.
    EXPECT_EQ (Wave::read ("quenor-demo.wav").samples.size(), 8u * kSampleRate * 2 * 3);
    // Looks for a byte other than zero from a sixth of a second onwards, so a silent file fails.
    EXPECT_NE (Wave::read ("quenor-demo.wav").samples.find_first_not_of ('\0', kSampleRate), std::string::npos);
}

TEST (Host, WithoutADeviceItRunsLiveAllTheSameAndSavesItsStateWhenStopped)
{
    // The loop waits up to 30 seconds for the host to report on its device, so that it is not
    // stopped while starting. The status of wait is that of the host, so a death by signal instead
    // of an orderly end would show in the exit code.
    const auto outcome = runScript ("\"$host\" --state kept --set Mix=50 & "
                                    "for try in $(seq 300); do grep -q device .out && break; sleep 0.1; done; "
                                    "sleep 0.5; kill $! && wait $!");

    // Without a window manager a debug build reports X errors, so stderr is left to CTest to search for assertions.
    std::cerr << outcome.err;
    EXPECT_EQ (outcome.exitCode, 0);
    EXPECT_THAT (outcome.out, HasSubstr ("no audio device"));
    EXPECT_THAT (readFile (inHome ("kept")), HasSubstr (entry ("Mix", "50.0")));
}
