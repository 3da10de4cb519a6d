/*
 * Exercises the preset manager on files in the test home: the exact bytes it saves, what it
 * accepts or refuses on loading, and the order in which it steps through a folder. The tests write
 * their own files, call the manager, and compare the file, the processor's state, the current path
 * and any alert. The stepping tests go through one helper that sets a starting path and collects
 * the name after each step.
 */
#include "tests/support/Documents.h"
#include "tests/support/MessageLoop.h"

namespace
{

// Serves both as the exact result expected from saving and as input for loading. The line ends are
// CRLF, the parameters are sorted by id, and whole numbers keep one decimal, so a change to any of
// these breaks the comparison.
const std::string kEditedPreset = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                  "\r\n"
                                  "<Tallowick product=\"Quenor v2\" version=\"2.1.2\">\r\n"
                                  "  <Parameters>\r\n"
                                  "    <PARAM id=\"Depth\" value=\"100.0\"/>\r\n"
                                  "    <PARAM id=\"Feedback\" value=\"-75.0\"/>\r\n"
                                  "    <PARAM id=\"Frequency\" value=\"10.0\"/>\r\n"
                                  "    <PARAM id=\"Level\" value=\"25.0\"/>\r\n"
                                  "    <PARAM id=\"Mix\" value=\"50.0\"/>\r\n"
                                  "    <PARAM id=\"RateDenominator\" value=\"16.0\"/>\r\n"
                                  "    <PARAM id=\"RateNumerator\" value=\"3.0\"/>\r\n"
                                  "    <PARAM id=\"Stereo\" value=\"6.25\"/>\r\n"
                                  "    <PARAM id=\"Sync\" value=\"1.0\"/>\r\n"
                                  "    <PARAM id=\"Waveform\" value=\"2.0\"/>\r\n"
                                  "    <PARAM id=\"Zero\" value=\"-1.5\"/>\r\n"
                                  "  </Parameters>\r\n"
                                  "</Tallowick>\r\n";

struct Presets : testing::Test
{
    void createPresets (std::initializer_list<const char*> paths)
    {
        // A step does not settle on an unreadable file, so these need to be real documents rather
        // than empty files.
        for (const auto* path : paths)
            writeFile (inHome (path), documentWith (""));
    }

    /** The names of the files that a number of steps from `start` pass through. A negative number steps back. */
    juce::String walk (const char* start, int numSteps)
    {
        // This sets the path without loading anything, so the starting file need not exist.
        presets.setCurrentPresetPath (inHome (start).getFullPathName());
        juce::StringArray names;

        while (names.size() < std::abs (numSteps))
        {
            numSteps > 0 ? presets.loadNextPreset() : presets.loadPreviousPreset();
            // The name is added even if the step failed and the current file stayed the same. That
            // ends the loop after the requested number of steps and makes a refused step visible
            // as a repeated name.
            names.add (presets.getCurrentPresetFile().getFileName());
        }

        return names.joinIntoString (" ");
    }

    Rig rig;
    // Refers into the processor owned by `rig`, and therefore has to be declared after it.
    tallowick::PresetManager& presets = rig.processor.getPresetManager();
};

} // namespace

TEST_F (Presets, SavingWritesTheLatestEditsUnderExactlyTheGivenName)
{
    // The old content is longer than the preset, so a save that overwrote without truncating would
    // leave a tail of x's. The name has no extension, and none may be added.
    const auto file = writeFile (inHome ("Mine"), std::string (5000, 'x'));
    rig.set (kEdited);
    presets.savePreset (file);

    EXPECT_EQ (readFile (file), kEditedPreset);
    EXPECT_EQ (presets.getCurrentPresetPath(), file.getFullPathName());
    // Finds a temporary file left behind, or a second file saved under an altered name.
    EXPECT_EQ (inHome (".").getNumberOfChildFiles (juce::File::findFiles), 1);
    EXPECT_EQ (dismissAlert(), "");
}

TEST_F (Presets, AFailedSaveWarnsAndChangesNothing)
{
    // Makes "Mine.tk" a folder with a file in it. The two targets thus fail for different reasons:
    // one has no parent folder, and the other's path is taken by a folder.
    const auto inTheWay = writeFile (inHome ("Taken/Mine.tk/kept"), "kept");

    for (const auto& file : { inHome ("Missing/Mine.tk"), inTheWay.getParentDirectory() })
    {
        presets.savePreset (file);

        EXPECT_EQ (dismissAlert(), "Tallowick Quenor v2. Unable to save preset \"Mine\". "
                                   "Please check that the folder exists and can be written to.");
        EXPECT_EQ (presets.getCurrentPresetName(), "Default");
    }

    EXPECT_EQ (readFile (inTheWay), "kept");
    EXPECT_FALSE (inHome ("Missing").exists());
}

TEST_F (Presets, LoadingReplacesEveryParameterEvenFromTheCurrentFile)
{
    const auto file = writeFile (inHome ("Edited.tk"), kEditedPreset);
    presets.loadPreset (file);
    // Without this edit, a manager that skips loading the file that is already current would pass.
    rig.set ("Mix", 1);
    presets.loadPreset (file);

    expectValues (rig, kEdited);
    EXPECT_EQ (presets.getCurrentPresetPath(), file.getFullPathName());
}

TEST_F (Presets, LayoutVersionAndFurtherContentDoNotMatter)
{
    // Starts with a UTF-8 byte order mark and departs from the saved layout in its quotes,
    // attribute order, comment, additional element, stray text and lower-case parameters tag.
    presets.loadPreset (
        writeFile (inHome ("Loose.tk"),
                   "\xef\xbb\xbf<Tallowick version='9' by='me' product='Quenor v2'><!-- hello --><Notes>warm</Notes>"
                   "<parameters>text<PARAM value='12.5' base64:x='-1.A' id='Mix'/></parameters></Tallowick>"));

    EXPECT_EQ (rig.get ("Mix"), 12.5f);
    EXPECT_EQ (presets.getCurrentPresetName(), "Loose");
}

TEST_F (Presets, AForeignFileIsRefusedWithAWarningAndAnUnreadableOneWithout)
{
    const auto* warning = "Tallowick Quenor v2. Unable to read data from preset \"Odd\": incompatible format. "
                          "Please remove this file from the preset folder.";

    // A well-formed document with the wrong root or product gets the warning, and both names are
    // compared with regard to case. With the right identity but no parameters, or with text that
    // does not parse, the load is dropped silently.
    const std::pair<const char*, const char*> cases[] = {
        { R"(<Other product="Quenor v2"><Parameters/></Other>)", warning },
        { R"(<TALLOWICK product="Quenor v2"><Parameters/></TALLOWICK>)", warning },
        { R"(<Tallowick product="quenor v2"><Parameters/></Tallowick>)", warning },
        { R"(<Tallowick><Parameters/></Tallowick>)", warning },
        { R"(<Tallowick product="Quenor v2"/>)", "" },
        { R"(<Tallowick product="Quenor v2"><Parameters>)", "" },
        { "not XML", "" },
        { "", "" },
    };

    rig.set (kEdited);
    // Taken before the missing file is loaded, so the comparisons in the loop cover that load too.
    const auto before = saveState (rig.processor);
    presets.loadPreset (inHome ("Missing.tk"));

    for (const auto& [text, alert] : cases)
    {
        presets.loadPreset (writeFile (inHome ("Odd.tk"), text));

        EXPECT_EQ (dismissAlert(), alert) << text;
        EXPECT_EQ (saveState (rig.processor), before) << text;
    }
}

TEST_F (Presets, SteppingGoesRoundOneFolderByNameIgnoringCase)
{
    // The extension matches in either case and hidden files count. Other extensions, the folder
    // named like a preset and the files inside it do not.
    createPresets (
        { "p/C.tk", "p/A.tk", "p/b.tk", "p/D.TK", "p/.hidden.tk", "p/notes.txt", "p/sub.tk/Deep.tk", "q/Only.tk" });

    EXPECT_EQ (walk ("p/A.tk", 5), "b.tk C.tk D.TK .hidden.tk A.tk");
    EXPECT_EQ (walk ("p/b.tk", -3), "A.tk .hidden.tk D.TK");
    // No file has exactly this name, but it matches "b.tk" when case is ignored, so the step
    // continues from there to "C.tk".
    EXPECT_EQ (walk ("p/B.tk", 1), "C.tk");
    EXPECT_EQ (walk ("q/Only.tk", 2), "Only.tk Only.tk");
}

TEST_F (Presets, SteppingReachesBothOfTwoNamesThatDifferOnlyInCase)
{
    // The two names tie when case is ignored. A position looked up that way alone could find
    // "Jet.tk" while "jet.tk" is current and step to "jet.tk" again, without ever reaching
    // "Wide.tk".
    createPresets ({ "p/jet.tk", "p/Jet.tk", "p/Wide.tk" });

    EXPECT_EQ (walk ("p/Wide.tk", 3), "Jet.tk jet.tk Wide.tk");
    EXPECT_EQ (walk ("p/Wide.tk", -3), "jet.tk Jet.tk Wide.tk");
}

TEST_F (Presets, SteppingStaysInAFolderWithASemicolonInItsName)
{
    // JUCE search paths use the semicolon as a separator. Split there, the folder's path would
    // begin with "rock", where "Wrong.tk" lies ready to be picked up by mistake.
    createPresets ({ "rock;pop/A.tk", "rock;pop/B.tk", "rock/Wrong.tk" });
    EXPECT_EQ (walk ("rock;pop/A.tk", 2), "B.tk A.tk");
}

TEST_F (Presets, SteppingStopsAtAnUnreadableFileAndFallsBackOnTheDefault)
{
    createPresets ({ "p/A.tk", "p/C.tk" });
    writeFile (inHome ("p/B.tk"), "");

    // The empty "B.tk" is next both times. The step neither skips it nor makes it current, so
    // "A.tk" stays.
    EXPECT_EQ (walk ("p/A.tk", 2), "A.tk A.tk");
    EXPECT_EQ (walk ("p/Deleted.tk", 1), "Deleted.tk");

    installFactoryPresets();
    // The current file is gone from its folder, so there is no place to step from and the factory
    // default is loaded. One line earlier, without that default, the path simply stayed.
    EXPECT_EQ (walk ("p/Deleted.tk", 1), "Default.tk");
    EXPECT_EQ (walk ("nowhere/A.tk", -1), "Default.tk");
}
