/*
 * Drives the preset bar of an editor window with simulated mouse presses at fixed points, then
 * checks the shown name, the parameters and the files that result. Dialogs are reached through
 * JUCE's currently modal component, so a test opens one with a click, inspects or fills it, and
 * ends its modal state with a result code. Updates travel through the message queue, which is why
 * the helpers deliver messages before they read a name or after they close a dialog.
 */
#include "editor/controls/Tallowick_TextButton.h"
#include "tests/support/Documents.h"
#include "tests/support/Window.h"

namespace
{

constexpr Point kName { 196, 25 }, kPrevious { 291, 26 }, kNext { 316, 26 }, kLoad { 341, 26 }, kSave { 368, 26 };

struct PresetBar : testing::Test
{
    PresetBar() { root.getChildFile ("User").createDirectory(); }

    juce::String shownName()
    {
        deliverMessages();
        return findComponent<tallowick::Tallowick_TextButton> (*window.editor)->getDisplayText();
    }

    // The modal component is global to JUCE rather than part of the window, so this also finds a
    // dialog that has outlived its editor. It is null while nothing is modal.
    static juce::Component* dialog() { return juce::Component::getCurrentlyModalComponent(); }

    /** The open dialog's title, and what it proposes below the preset root. */
    juce::String describeDialog() const
    {
        if (dialog() == nullptr)
            return "none";

        const auto& browser = *findComponent<juce::FileBrowserComponent> (*dialog());
        // JUCE gives "." as the path of a folder relative to itself, so a description that ends in
        // "." means the preset root.
        return dialog()->getName() + ": " + browser.getSelectedFile (0).getRelativePathFrom (root);
    }

    static void choose (const juce::File& file)
    {
        // A fatal assertion returns from this helper alone. It prevents a null dereference here,
        // but the calling test runs on.
        ASSERT_NE (dialog(), nullptr);
        auto& browser = *findComponent<juce::FileBrowserComponent> (*dialog());
        browser.setRoot (file.getParentDirectory());
        browser.setFileName (file.getFileName());
        // A result of 1 confirms the dialog, whereas the default of 0 in closeDialog cancels it.
        closeDialog (1);
    }

    static void closeDialog (int result = 0)
    {
        ASSERT_NE (dialog(), nullptr);
        dialog()->exitModalState (result);
        deliverMessages();
    }

    // The order of these members matters: the factory presets are installed before the processor
    // is created, and the window is destroyed before the rig it was built from.
    const juce::File root = installFactoryPresets().getParentDirectory();
    Rig rig;
    Window window { rig };
};

} // namespace

TEST_F (PresetBar, TheArrowsStepOncePerPressAndTheNameFollows)
{
    EXPECT_EQ (shownName(), "Default");

    window.press (kNext);
    // Checked while the button is still held, because the step belongs to the press. The name
    // after the release then shows that letting go does not step again.
    EXPECT_EQ (rig.get ("Sync"), 1.0f);
    window.release();
    EXPECT_EQ (shownName(), "Eighth Pulse");

    window.click (kPrevious);
    window.click (kPrevious);
    // The first step back returns to "Default" and the second wraps round to the far end of the
    // folder.
    EXPECT_EQ (shownName(), "Wide Open");
}

TEST_F (PresetBar, ShowsARestoredNameWhetherItWasOpenOrNot)
{
    restoreState (rig.processor, chunkOf (R"(<Tallowick presetPath="/gone/Restored.tk"/>)"));
    EXPECT_EQ (shownName(), "Restored");

    window.closeEditor();
    restoreState (rig.processor, chunkOf (R"(<Tallowick presetPath="/gone/Later.tk"/>)"));
    // No editor existed during the second restore, so a new one has to take the name from the
    // processor. The temporary window lives until the end of the full expression, which keeps the
    // button valid for the call.
    EXPECT_EQ (findComponent<tallowick::Tallowick_TextButton> (*Window (rig).editor)->getDisplayText(), "Later");
}

TEST_F (PresetBar, EachDialogStartsInItsPlaceAndCancellingChangesNothing)
{
    const std::tuple<Point, int, const char*> cases[] = {
        { kSave, 0, "Save Preset: User/Default.tk" },
        { kName, 0, "Load Preset: Factory/Default.tk" },
        { kName, Keys::altModifier, "Load Preset: ." },
        { kLoad, 0, "Load Preset: ." },
    };

    // Edited values make a dialog that reloads or resets anything on cancelling show up as a
    // changed state.
    rig.set (kEdited);
    const auto before = saveState (rig.processor);

    for (const auto& [button, keys, description] : cases)
    {
        window.click (button, keys);
        EXPECT_EQ (describeDialog(), description);
        closeDialog();

        EXPECT_EQ (dismissAlert(), "");
        EXPECT_EQ (saveState (rig.processor), before);
    }
}

TEST_F (PresetBar, APresetSavedInOneDialogLoadsFromTheOther)
{
    const auto file = root.getChildFile ("User/Mine.tk");

    rig.set (kEdited);
    window.click (kSave);
    choose (file);
    EXPECT_EQ (shownName(), "Mine");

    // Moves one value away from what was saved, so that a load that does nothing cannot pass.
    rig.set ("Mix", 1);
    window.click (kLoad);
    choose (file);
    expectValues (rig, kEdited);
}

TEST_F (PresetBar, ClosingTheEditorTakesAnOpenDialogWithIt)
{
    window.click (kSave);
    ASSERT_NE (dialog(), nullptr);

    window.closeEditor();
    deliverMessages();
    EXPECT_EQ (dialog(), nullptr);
    EXPECT_FALSE (root.getChildFile ("User/Default.tk").exists());
}

TEST_F (PresetBar, ACommandClickRevealsTheFolderWithoutRunningItsName)
{
    // Stands in for the desktop's opener and records its argument. Writing to another name and
    // then renaming means that the file "opened" is complete as soon as it exists.
    const auto opener =
        writeFile (inHome ("bin/xdg-open"), "#!/bin/sh\nprintf %s \"$1\" > ~/partial && mv ~/partial ~/opened\n");
    opener.setExecutePermission (true);

    // The folder name contains a command substitution. A shell that expanded it would create
    // "hijacked", whereas the opener is expected to receive the name literally.
    const auto preset = writeFile (inHome ("$(cd; touch hijacked)/A.tk"), "");
    rig.processor.getPresetManager().setCurrentPresetPath (preset.getFullPathName());

    const auto path = juce::SystemStats::getEnvironmentVariable ("PATH", {});
    setenv ("PATH", (inHome ("bin").getFullPathName() + ":" + path).toRawUTF8(), 1);
    window.click (kName, Keys::commandModifier | Keys::altModifier);
    setenv ("PATH", path.toRawUTF8(), 1);

    // The opener runs as a separate process, so its result can arrive after the click has
    // returned.
    ASSERT_TRUE (waitUntil ([] { return inHome ("opened").exists(); }));
    EXPECT_EQ (inHome ("opened").loadFileAsString(), preset.getParentDirectory().getFullPathName());
    EXPECT_FALSE (inHome ("hijacked").exists());
    EXPECT_EQ (describeDialog(), "none");
}
