/*
 * Feeds malformed and damaged documents to the processor by its two ways in, a host's chunk and a
 * preset file. Some tests build a document of a certain shape and count how many of the two ways
 * accept it. The last one damages valid data thousands of times with a seeded generator and plays
 * audio after every round, so the state left by one round is the start of the next.
 */
#include "tests/support/Documents.h"
#include "tests/support/MessageLoop.h"

namespace
{

/** JUCE's XML parser asserts that names and encodings are valid, which in damaged text they are not meant to be.
    While this exists, the parser's assertions are dropped. Any other is still printed, and so fails the test.
*/
struct ParserAssertionFilter final : juce::Logger
{
    ParserAssertionFilter() { setCurrentLogger (this); }
    // JUCE holds a plain pointer to the current logger, so it must be reset before this object
    // goes.
    ~ParserAssertionFilter() override { setCurrentLogger (nullptr); }

    void logMessage (const juce::String& message) override
    {
        if (! message.contains ("juce_XmlDocument.cpp") && ! message.contains ("juce_XmlElement.cpp"))
            outputDebugString (message);
    }
};

std::string damage (std::string bytes, juce::Random& random)
{
    const std::string pieces[] = { "<",    ">",         "/>",  "\"",  "&",    "&#x", "&#", ";",
                                   "<!--", "<![CDATA[", "<a>", "nan", "-inf", "e99", "-",  "9999" };

    // Makes one to three faults. A cut at position 0 empties the text, and the loop then stops,
    // since a random position needs at least one byte to choose from.
    for (auto numFaults = 1 + random.nextInt (3); numFaults > 0 && ! bytes.empty(); --numFaults)
    {
        const auto at = (size_t) random.nextInt ((int) bytes.size());
        const auto& piece = pieces[random.nextInt ((int) std::size (pieces))];

        switch (random.nextInt (6))
        {
            case 0:
                bytes.resize (at);
                break;
            case 1:
                bytes[at] = (char) random.nextInt (256);
                break;
            case 2:
                // The count may be 0, which changes nothing, or run past the end, where erase
                // stops by itself.
                bytes.erase (at, (size_t) random.nextInt (40));
                break;
            case 3:
                bytes.insert (at, piece);
                break;
            default: // in a value, where the damage gets past the parser
                // The search starts at the random position, and 7 is the length of the text
                // searched for, so the piece lands just after the opening quote. If no value
                // follows, this round adds nothing.
                if (const auto value = bytes.find ("value=\"", at); value != std::string::npos)
                    bytes.insert (value + 7, piece);
        }
    }

    return bytes;
}

std::string repeated (const char* text, int count)
{
    return juce::String::repeatedString (text, count).toStdString();
}

struct DamagedInput : testing::Test
{
    /** Offers the text both as a chunk and as a preset, and returns how many of the two were taken. */
    int countAcceptances (const std::string& text)
    {
        int count = 0;

        for (const auto asChunk : { true, false })
        {
            // The documents offered here have no entry for Mix, and a missing entry gives the
            // default of 100. Mix therefore leaves 50 exactly when a document is taken.
            rig.set ("Mix", 50);
            asChunk ? restoreState (rig.processor, chunkOf (text))
                    : presets.loadPreset (writeFile (inHome ("a.tk"), text));
            count += rig.get ("Mix") != 50.0f ? 1 : 0;
        }

        return count;
    }

    Rig rig { kEdited };
    tallowick::PresetManager& presets = rig.processor.getPresetManager();
};

} // namespace

TEST_F (DamagedInput, DeepNestingIsRefusedHoweverItIsDisguised)
{
    // The last three levels hold something that looks like an end: in an attribute, in a comment,
    // and between an ampersand and a semicolon. A depth count that believed it would stay low.
    for (const auto* level : { "<a>", "<a b='/>'>", "<a><!-- </a> -->", "<a>&</a>;" })
        EXPECT_EQ (countAcceptances (documentWith (repeated (level, 100000))), 0) << level;

    // Every element is closed properly here, so depth alone is the reason to refuse.
    EXPECT_EQ (countAcceptances (documentWith (repeated ("<a>", 2000) + repeated ("</a>", 2000))), 0);
    // The entity contains itself, so expanding it would have no end.
    EXPECT_EQ (countAcceptances ("<!DOCTYPE a [ <!ENTITY e \"x&e;\"> ]>" + documentWith ("&e;")), 0);
}

TEST_F (DamagedInput, ALargeButShallowDocumentIsAccepted)
{
    // The 5000 siblings add no depth, and 100 levels are within what is allowed.
    EXPECT_EQ (
        countAcceptances (documentWith (repeated ("<a/>", 5000) + repeated ("<a>", 100) + repeated ("</a>", 100))), 2);
}

TEST_F (DamagedInput, ThousandsOfDamagedChunksAndPresetsLeaveTheAudioFinite)
{
    // Has to exist before the first damaged document is parsed.
    const ParserAssertionFilter filter;
    const auto file = inHome ("a.tk");
    presets.savePreset (file);

    const auto preset = readFile (file);
    const auto text = presets.createStateXml().toString (juce::XmlElement::TextFormat().singleLine()).toStdString();

    // The fixed seed makes a failing round repeatable.
    juce::Random random (20102);
    std::set<std::string> statesReached;
    rig.play (120.0, 0.0);

    for (int round = 0; round < 6000; ++round)
    {
        // The first way can also hit the chunk's header. The second damages the text before it is
        // wrapped, so the header is right and the damage reaches the parser.
        if (round % 3 == 0)
            restoreState (rig.processor, damage (chunkOf (text), random));
        else if (round % 3 == 1)
            restoreState (rig.processor, chunkOf (damage (text, random)));
        else
            presets.loadPreset (writeFile (file, damage (preset, random)));

        // The name is not checked; the call just has to cope with whatever path the damage left.
        presets.getCurrentPresetName();
        statesReached.insert (saveState (rig.processor));
        ASSERT_LT (peak (rig.process (noise (64)).right), kInfinity) << round;

        // Loading a preset can leave an alert open, which would otherwise stay for the following
        // rounds.
        if (juce::Component::getNumCurrentlyModalComponents() > 0)
            dismissAlert();
    }

    // Guards against a test that passes because every document was refused and the state stood
    // still.
    EXPECT_GT (statesReached.size(), 200u) << "hardly any of the damage got past the parser";
}
