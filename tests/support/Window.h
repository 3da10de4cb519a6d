#pragma once

#include "tests/support/MessageLoop.h"
#include "tests/support/Rig.h"

using Point = juce::Point<int>;
using Area = juce::Rectangle<int>;
using Keys = juce::ModifierKeys;

// Places on the control surface, in base units.
constexpr Point kZeroKnob { 64, 217 }, kFeedbackKnob { 152, 217 }, kWaveformKnob { 240, 311 }, kRateKnob { 152, 311 };
constexpr Point kSyncButton { 152, 379 }, kZoomOutButton { 10, 10 }, kZoomInButton { 382, 383 };
const Area kRatePlace { 119, 278, 66, 95 };

/** The first component of a type at or below `root`, or null. */
template <typename Type>
Type* findComponent (juce::Component& root)
{
    if (auto* match = dynamic_cast<Type*> (&root))
        return match;

    for (auto* child : root.getChildren())
        if (auto* match = findComponent<Type> (*child))
            return match;

    return nullptr;
}

/** The editor in a real window. Mouse events enter it where the system's would, so that JUCE finds the control under
    the pointer and counts the clicks. Positions are in base units.
*/
class Window
{
public:
    explicit Window (Rig& rig)
        : editor (rig.processor.createEditorIfNeeded())
    {
        frame.setOpaque (true);
        frame.setBounds (0, 0, 800, 800);
        frame.addAndMakeVisible (*editor);
        frame.addToDesktop (juce::ComponentPeer::windowIsTemporary);
        frame.setVisible (true);
    }

    ~Window()
    {
        closeEditor();
        release();
    }

    void closeEditor()
    {
        if (editor != nullptr)
            editor->processor.editorBeingDeleted (editor.get());

        editor.reset();
    }

    juce::Component& surface() { return *editor->getChildComponent (0); }

    /** Comes long enough after the last press not to make a double-click. */
    void press (Point position, int keys = 0, int button = Keys::leftButtonModifier)
    {
        now += juce::RelativeTime::seconds (10.0);
        frame.toFront (false);
        pointer = frame.getLocalPoint (&surface(), position.toFloat());
        send (keys);
        send (keys | button);
    }

    void dragUp (int pixels, int keys = 0)
    {
        pointer.y -= (float) pixels * surface().getTransform().mat11;
        send (keys | Keys::leftButtonModifier);
    }

    void release() { send (0); }

    void click (Point position, int keys = 0)
    {
        press (position, keys);
        release();
    }

    /** Leaves the button down after the second press. */
    void pressTwice (Point position)
    {
        click (position);
        send (Keys::leftButtonModifier);
    }

    /** The visible labels within an area, joined by "|". */
    juce::String textsAt (Area area)
    {
        juce::StringArray texts;

        for (auto* child : surface().getChildren())
            if (auto* label = dynamic_cast<juce::Label*> (child);
                label != nullptr && label->isVisible() && area.contains (label->getBounds()))
                texts.add (label->getText());

        return texts.joinIntoString ("|");
    }

    juce::Image snapshot() { return editor->createComponentSnapshot (editor->getLocalBounds()); }
    juce::uint32 colourAt (Point pixel) { return snapshot().getPixelAt (pixel.x, pixel.y).getARGB(); }

    std::unique_ptr<juce::AudioProcessorEditor> editor;

private:
    struct Frame final : juce::Component
    {
        void paint (juce::Graphics& g) override { g.fillAll(); }
    };

    void send (int flags)
    {
        now += juce::RelativeTime::milliseconds (10);
        Keys::currentModifiers = Keys (flags);
        frame.getPeer()->handleMouseEvent (juce::MouseInputSource::mouse, pointer, Keys (flags), 0.0f, 0.0f,
                                           now.toMilliseconds());
    }

    /** Shared, since JUCE has one mouse for all windows. */
    static inline juce::Time now = juce::Time::getCurrentTime();

    Frame frame;
    juce::Point<float> pointer;
};
