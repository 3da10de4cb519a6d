#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tallowick
{

/** The preference that keeps the zoom factor from one window to the next. */
constexpr auto kPreference_EditorScale = "EditorScale";

/** The geometry that the editor shares with its layout: a fixed size in base units, and the factor that zooms it.
    It is used on the message thread.
*/
struct Tallowick_EditorInfo
{
    /** Keeps the factor within its limits, and gives the editor the size that goes with it. */
    void setScale (float newScale)
    {
        scale = std::isnan (newScale) ? 1.0f : juce::jlimit (minScale, maxScale, newScale);

        editor->setVisible (false);
        editor->setSize ((int) ((float) width * scale), (int) ((float) height * scale));
        editor->setVisible (true);
    }

    juce::Component* editor = nullptr;
    int width = 392;
    int height = 393;
    float scale = 1.0f;
    float scaleStep = 0.2f;
    float minScale = 0.8f;
    float maxScale = 2.0f;
};

} // namespace tallowick
