/*
 * Tests how the plug-in's state is saved to a host's chunk and restored from it. A chunk is a
 * short header around an XML document that holds the preset's path and the parameters. The tests
 * restore one, then compare values, or save again and compare the bytes. Those about the document
 * wrap their text in a valid header first, while those about the header build it by hand.
 */
#include "tests/support/Documents.h"
#include "tests/support/MessageLoop.h"

using namespace std::string_literals;

namespace
{

// After the four characters come the text's length, 493, as a little-endian number, then the text
// and a closing zero that is not counted. Any edit to the text must change the length too. The
// suffix s keeps the zeros inside the string.
const auto kEditedChunk =
    "VC2!\xed\x01\0\0"
    R"(<?xml version="1.0" encoding="UTF-8"?> <Tallowick presetPath="/gone/My.Warm.tk"><Parameters>)"
    R"(<PARAM id="Depth" value="100.0"/><PARAM id="Feedback" value="-75.0"/>)"
    R"(<PARAM id="Frequency" value="10.0"/><PARAM id="Level" value="25.0"/>)"
    R"(<PARAM id="Mix" value="50.0"/><PARAM id="RateDenominator" value="16.0"/>)"
    R"(<PARAM id="RateNumerator" value="3.0"/><PARAM id="Stereo" value="6.25"/>)"
    R"(<PARAM id="Sync" value="1.0"/><PARAM id="Waveform" value="2.0"/>)"
    R"(<PARAM id="Zero" value="-1.5"/></Parameters></Tallowick>)"
    "\0"s;

struct HostState : testing::Test
{
    void restoreText (const std::string& text) { restoreState (rig.processor, chunkOf (text)); }

    Rig rig;
    tallowick::PresetManager& presets = rig.processor.getPresetManager();
};

} // namespace

TEST_F (HostState, TheChunkHoldsEditsMadeAnInstantBefore)
{
    presets.setCurrentPresetPath ("/gone/My.Warm.tk");
    rig.set (kEdited);

    // Nothing is waited for between the edits and this call, so saving has to collect the latest
    // values by itself.
    EXPECT_EQ (saveState (rig.processor), kEditedChunk);
}

TEST_F (HostState, AChunkRestoresEveryParameterAndThePresetPath)
{
    EXPECT_EQ (presets.getCurrentPresetPath(), "~/.local/share/Tallowick/Quenor v2/Presets/Factory/Default.tk");
    restoreState (rig.processor, kEditedChunk);

    expectValues (rig, kEdited);
    EXPECT_EQ (presets.getCurrentPresetName(), "My.Warm");
    EXPECT_EQ (saveState (rig.processor), kEditedChunk);
}

TEST_F (HostState, AnyPathSurvivesTheRoundTrip)
{
    // Covers characters beyond ASCII, those that XML must escape, backslashes, and a path without
    // any folder.
    for (const auto* path : { "/Klänge/<\"a\" & 'b'>/音.tk", "C:\\Presets\\Jet.tk", "nowhere" })
    {
        presets.setCurrentPresetPath (juce::String::fromUTF8 (path));

        Rig other;
        restoreState (other.processor, saveState (rig.processor));
        // With nothing to step to from such a path, the path must stay as it was restored.
        other.processor.getPresetManager().loadNextPreset();
        EXPECT_STREQ (other.processor.getPresetManager().getCurrentPresetPath().toRawUTF8(), path);
    }
}

TEST_F (HostState, AMalformedOrForeignChunkChangesNothing)
{
    // Starts from edited values, so that falling back to the defaults would show as a change.
    restoreState (rig.processor, kEditedChunk);

    const auto good = documentWith (entry ("Mix", "1"));

    // The first six have a bad header, length or size: empty, no text, a wrong mark, a length of
    // 0, one far too large, and a text cut short. The rest have a valid header around text that is
    // not XML, is unfinished, has its root in the wrong case, or lacks the parameters.
    const std::string chunks[] = {
        "",
        "VC2!\1\0\0\0"s,
        "VC3!" + chunkOf (good).substr (4),
        "VC2!\0\0\0\0"s + good,
        "VC2!\xff\xff\xff\xff" + good,
        chunkOf (good).substr (0, 60),
        chunkOf ("not XML"),
        chunkOf (R"(<Tallowick presetPath="/cut/off.tk")"),
        chunkOf (R"(<tallowick presetPath="/a.tk"><Parameters/></tallowick>)"),
        chunkOf (R"(<Tallowick presetPath=""><Settings/></Tallowick>)"),
    };

    for (const auto& chunk : chunks)
    {
        restoreState (rig.processor, chunk);
        EXPECT_EQ (saveState (rig.processor), kEditedChunk) << chunk;
    }
}

TEST_F (HostState, ThePathAndTheParametersAreRestoredIndependently)
{
    rig.set (kEdited);
    // Without a parameters element the values stay as edited, and just the path changes.
    restoreText (R"(<Tallowick presetPath="/a/Alone"/>)");
    expectValues (rig, kEdited);

    // The case of this element does not matter, unlike that of the root. With no path given, the
    // one from before is kept.
    restoreText ("<Tallowick><PARAMETERS>" + entry ("Mix", "10") + "</PARAMETERS></Tallowick>");
    EXPECT_EQ (rig.get ("Mix"), 10.0f);
    EXPECT_EQ (presets.getCurrentPresetName(), "Alone");
}

TEST_F (HostState, AnEntryThatIsMissingOrNotFiniteGivesTheDefault)
{
    rig.set (kEdited);
    // The value -1e999 overflows to minus infinity and so counts as not finite. 500 is finite and
    // is limited to 100 instead.
    restoreText (documentWith (entry ("Frequency", "nan") + entry ("Depth", "inf") + entry ("Level", "-1e999")
                               + R"(<PARAM id="Mix"/>)" + entry ("Stereo", "500")));

    // Feedback and Sync were not in the document at all, yet they go to their defaults and do not
    // keep the edited values.
    expectValues (rig, { { "Frequency", 0.25f },
                         { "Depth", 50 },
                         { "Level", 50 },
                         { "Mix", 100 },
                         { "Feedback", 50 },
                         { "Sync", 0 },
                         { "Stereo", 100 } });
}

TEST_F (HostState, TheNextChunkIsCompleteAndKeepsEntriesOfOtherVersions)
{
    restoreText (documentWith (entry ("Future", "7")));

    EXPECT_THAT (saveState (rig.processor), testing::HasSubstr (entry ("Future", "7")));
    // The restored document had no entry for Mix, so saving has to add it.
    EXPECT_THAT (saveState (rig.processor), testing::HasSubstr (entry ("Mix", "100.0")));
}

TEST_F (HostState, RestoringReturnsAHalfSetSwitchToItsSavedPosition)
{
    const auto chunk = saveState (rig.processor);
    // At 0.3 the switch still counts as off, the same as in the chunk. A restore that compared on
    // and off alone would see no change and leave 0.3 standing.
    rig.parameter ("Sync").setValueNotifyingHost (0.3f);
    restoreState (rig.processor, chunk);

    EXPECT_EQ (rig.parameter ("Sync").getValue(), 0.0f);
}
