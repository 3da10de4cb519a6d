/*
 * Checks when PreferenceManager touches the settings file and what it does if it cannot. A new
 * manager is created wherever a test asks what was really stored, so the answer comes from the
 * file and not from memory.
 */
#include "tests/support/Documents.h"

using tallowick::PreferenceManager;

namespace
{

struct Preferences : testing::Test
{
    const juce::ScopedJuceInitialiser_GUI juceRuntime;
};

} // namespace

TEST_F (Preferences, ReadingCreatesNothing)
{
    EXPECT_EQ (PreferenceManager().getPreference ("EditorScale", 1.25), 1.25);
    // Folders are counted too, so not even an empty settings folder may appear.
    EXPECT_EQ (inHome (".").getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
}

TEST_F (Preferences, AChangeIsWrittenAtOnceAndOnlyAChange)
{
    PreferenceManager preferences;
    preferences.setPreference ("EditorScale", 1.5);

    EXPECT_EQ (readFile (settingsFile()), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<PROPERTIES>\r\n"
                                          "  <VALUE name=\"EditorScale\" val=\"1.5\"/>\r\n</PROPERTIES>\r\n");
    EXPECT_EQ (PreferenceManager().getPreference ("EditorScale", 1.0), 1.5);
    // Names are case-sensitive, so this one is unknown and gives the default.
    EXPECT_EQ (PreferenceManager().getPreference ("editorscale", 1.0), 1.0);

    // With the file gone, setting the same value again would bring it back if it were written.
    settingsFile().deleteFile();
    preferences.setPreference ("EditorScale", 1.5);
    EXPECT_FALSE (settingsFile().exists());
}

TEST_F (Preferences, AnUnreadableFileGivesDefaultsAndIsLeftAlone)
{
    writeFile (settingsFile(), "someone else's");

    {
        PreferenceManager preferences;
        preferences.setPreference ("EditorScale", 1.5);
        EXPECT_EQ (preferences.getPreference ("EditorScale", 1.0), 1.0);
    }

    EXPECT_EQ (readFile (settingsFile()), "someone else's");
}

TEST_F (Preferences, AFailedWriteIsMadeUpForOnDestruction)
{
    {
        // A plain file takes the place of the settings folder, so the first write fails.
        const auto inTheWay = writeFile (inHome ("Tallowick"), "");

        PreferenceManager preferences;
        preferences.setPreference ("EditorScale", 1.5);
        ASSERT_FALSE (settingsFile().exists());

        // The way is clear before the manager is destroyed at the end of this scope, where it
        // tries again.
        inTheWay.deleteFile();
    }

    EXPECT_EQ (PreferenceManager().getPreference ("EditorScale", 1.0), 1.5);
}
