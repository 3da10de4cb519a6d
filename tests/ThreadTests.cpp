// CI runs the Threads suite under ThreadSanitizer as well.

#include "tests/support/Documents.h"
#include "tests/support/Window.h"

#include <thread>

// Two complete states alternate while one thread saves, one restores, one processes audio and the
// message thread loads presets. A saved chunk that equals neither state is a mixture of both and
// counts as torn.
TEST (Threads, StateSavedDuringRestoresAndLoadsIsAlwaysWhole)
{
    Rig rig;
    auto& presets = rig.processor.getPresetManager();

    const auto plainFile = inHome ("Plain.tk");
    rig.set ({ { "Level", 100 }, { "Frequency", 10 } });
    // Saving also makes this file the current preset, so loading it later reproduces `plain`
    // including its path. The edited state gets a different path, so that a mix of path and values
    // is noticed too.
    presets.savePreset (plainFile);
    const auto plain = saveState (rig.processor);

    rig.set (kEdited);
    presets.setCurrentPresetPath ("/elsewhere/Edited.tk");
    const auto edited = saveState (rig.processor);

    std::atomic<bool> finished { false };
    std::atomic<int> numSaved { 0 }, numTorn { 0 };

    const auto repeat = [&] (auto work)
    {
        // The work is copied into the thread, while `finished` is shared by reference and has to
        // outlive it.
        return std::thread (
            [&finished, work]
            {
                while (! finished)
                {
                    work();
                    std::this_thread::yield();
                }
            });
    };

    const auto saveAndCompare = [&]
    {
        const auto chunk = saveState (rig.processor);
        numTorn += chunk != plain && chunk != edited ? 1 : 0;
        ++numSaved;
    };

    std::thread threads[] = {
        repeat (saveAndCompare),
        repeat ([&] { restoreState (rig.processor, edited); }),
        repeat ([&] { rig.process (noise (64)); }),
    };

    // The second condition keeps the loads going until the saving thread has also had 300 turns,
    // however slowly it is scheduled.
    for (int round = 0; round < 300 || numSaved < 300; ++round)
    {
        presets.loadPreset (plainFile);
        EXPECT_THAT (presets.getCurrentPresetName().toStdString(), testing::AnyOf ("Plain", "Edited"));
        deliverMessages();
    }

    finished = true;

    // Joining comes before the final count is read and before the rig that the threads use is
    // destroyed.
    for (auto& thread : threads)
        thread.join();

    EXPECT_EQ (numTorn, 0);
}

TEST (Threads, TheRateControlsFollowSyncOnTheMessageThreadOnly)
{
    Rig rig;
    Window window (rig);

    for (const auto last : { 1.0f, 0.0f })
    {
        const auto before = window.textsAt (kRatePlace);
        // The detour through the opposite value checks that the controls end up at the last
        // change. Joining at once means that the changes are complete but still undelivered when
        // the texts are compared.
        std::thread ([&] { rig.set ({ { "Sync", last }, { "Sync", 1.0f - last }, { "Sync", last } }); }).join();
        EXPECT_EQ (window.textsAt (kRatePlace), before);

        deliverMessages();
        EXPECT_TRUE (window.textsAt (kRatePlace).startsWith (last == 1.0f ? "Rate" : "Frequency"));
    }
}

TEST (Threads, AnEditorCanCloseWithChangesStillOnTheirWay)
{
    Rig rig (kEdited);
    const auto chunk = saveState (rig.processor);

    {
        Window window (rig);
        rig.set ({ { "Sync", 0 }, { "Mix", 1 } });
        // The window closes at the end of this scope without any messages delivered, so updates
        // from both threads may still be queued. Delivering them afterwards must not reach the
        // destroyed editor.
        std::thread ([&] { restoreState (rig.processor, chunk); }).join();
    }

    deliverMessages();
    rig.set ("Sync", 0);
    EXPECT_EQ (Window (rig).textsAt (kRatePlace), "Frequency|10.0 Hz");
}
