#include <gmock/gmock.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <X11/Xlib.h>

namespace
{

/** Gives every test an empty home folder of its own, so that none can touch the user's presets or settings. */
class TemporaryHome final : public testing::EmptyTestEventListener
{
public:
    TemporaryHome()
    {
        // The key to the user's display stays in the real home folder.
        setenv ("XAUTHORITY", juce::File ("~/.Xauthority").getFullPathName().toRawUTF8(), 0);
    }

private:
    void OnTestStart (const testing::TestInfo&) override
    {
        folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                     .getChildFile ("quenor-" + juce::Uuid().toString());

        if (folder.createDirectory().failed())
            std::abort();

        setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);
    }

    void OnTestEnd (const testing::TestInfo&) override { folder.deleteRecursively(); }

    juce::File folder;
};

/** JUCE looks once for a desktop's file dialog. Finding none, it uses its own, which tests can work. */
void useJucesOwnFileDialog()
{
    const auto path = juce::SystemStats::getEnvironmentVariable ("PATH", {});
    setenv ("PATH", "/nonexistent", 1);
    juce::FileChooser::isPlatformDialogAvailable();
    setenv ("PATH", path.toRawUTF8(), 1);
}

} // namespace

int main (int argc, char** argv)
{
    // Without a window manager JUCE provokes harmless X errors. It leaves it to the application to ignore them.
    XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });

    useJucesOwnFileDialog();

    testing::InitGoogleMock (&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append (new TemporaryHome());
    return RUN_ALL_TESTS();
}
