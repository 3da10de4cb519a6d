/*  A stand-in for a real host: just enough of one to hear the plug-in, see it, and render files through it. */

#include "host/EditorWindow.h"
#include "host/LivePlayer.h"
#include "host/Options.h"
#include "host/Render.h"
#include "host/TestSound.h"

#include <csignal>

namespace host
{

namespace
{
    /** Set by Ctrl-C, after which the run still has to save its state or clear away its unfinished output. */
    std::atomic<bool> interrupted { false };

    // A signal handler may do little more than set a flag, so a timer looks at it and quits from
    // the message thread.
    constexpr int kInterruptPollMs = 100;
} // namespace

// Runs in three stages: initialise() does the work of start(), the message loop runs only if that
// opened a window, and shutdown() takes everything down and saves the state.
class Application final : public juce::JUCEApplication, private juce::Timer
{
public:
    const juce::String getApplicationName() override { return "quenor-host"; }
    const juce::String getApplicationVersion() override { return JucePlugin_VersionString; }

    void initialise (const juce::String&) override
    {
        for (const auto signal : { SIGINT, SIGTERM, SIGHUP })
            std::signal (signal, [] (int) { interrupted = true; });

        reportingFailures ([this] { start(); });

        // The window is the last thing that start() makes. Without one, the run printed its help,
        // finished rendering or failed.
        if (window == nullptr)
            quit();
        else
            startTimer (kInterruptPollMs);
    }

    void shutdown() override
    {
        stopTimer();
        // The window and the player both use the insert, so they go first. The audio has then
        // stopped before the state is read.
        window.reset();
        player.reset();

        // After a failure the state file stays as it was. This matters when restoreState() has
        // just refused a foreign file, which saving would overwrite.
        if (insert != nullptr && options.stateFile && getApplicationReturnValue() == 0)
            reportingFailures ([this] { insert->saveState (*options.stateFile); });

        insert.reset();
    }

private:
    void start()
    {
        options = Options::parse ({ getApplicationName(), getCommandLineParameterArray() });

        // Like a real host, this one has the plug-in describe itself before it makes the instance that it runs.
        const auto description = Insert::describePlugin();

        if (options.help)
        {
            std::cout << Options::usage() << '\n' << description;
            return;
        }

        // With --mono-to-stereo, the test sound has one channel, to give the plug-in a mono input.
        sound =
            options.input ? openAudioFile (*options.input) : std::make_unique<TestSound> (options.monoToStereo ? 1 : 2);
        createInsert();

        if (options.output)
        {
            // Rendering happens within initialise(), before the timer starts, so render() has to
            // watch the flag itself.
            render (*sound, *insert, *options.output, interrupted);
        }
        else if (juce::Desktop::getInstance().isHeadless())
        {
            const auto output =
                juce::File::getSpecialLocation (juce::File::currentExecutableFile).getSiblingFile ("quenor-demo.wav");
            render (*sound, *insert, output, interrupted);
            std::cout << "There is no display, so the sound was rendered to " << output.getFullPathName() << std::endl;
        }
        else
        {
            player = std::make_unique<LivePlayer> (*sound, *insert);
            window = std::make_unique<EditorWindow> (insert->getProcessor());
        }
    }

    void createInsert()
    {
        const auto numInputs = (int) sound->numChannels;
        insert = std::make_unique<Insert> (numInputs, options.monoToStereo ? 2 : numInputs, options.bpm);

        // The state comes first, so that --set overrides what it restored. Of two settings for one
        // parameter, the later wins.
        if (options.stateFile)
            insert->restoreState (*options.stateFile);

        for (const auto& setting : options.settings)
            insert->applySetting (setting);
    }

    void reportingFailures (const std::function<void()>& work)
    {
        // A failure thrown by the work is printed here and becomes the exit code; success sets 0.
        // That could hide an earlier failure, so shutdown() calls this only while the code is
        // still 0.
        setApplicationReturnValue (juce::ConsoleApplication::invokeCatchingFailures (
            [&]
            {
                work();
                return 0;
            }));
    }

    void timerCallback() override
    {
        if (interrupted)
            quit();
    }

    Options options;
    // The player reads from this without owning it. It lasts until the application object goes,
    // well after shutdown() has destroyed the player.
    std::unique_ptr<juce::AudioFormatReader> sound;
    std::unique_ptr<Insert> insert;
    std::unique_ptr<LivePlayer> player;
    std::unique_ptr<EditorWindow> window;
};

} // namespace host

START_JUCE_APPLICATION (host::Application)
