#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// What makes the controls of the kit look and feel alike.
namespace tallowick
{

constexpr float kLineThickness = 2.0f;

/** The room that a control offers a parameter for its text: more than any needs. */
constexpr int kMaxTextLength = 100;

/** Draws a glyph or a graph in the current colour. */
inline void strokeLine (juce::Graphics& g, const juce::Path& path)
{
    g.strokePath (path, { kLineThickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });
}

/** Adds an open line through the points, as a sub-path of its own. */
inline void addPolyline (juce::Path& path, const std::vector<juce::Point<float>>& points)
{
    for (size_t i = 0; i < points.size(); ++i)
    {
        if (i == 0)
            path.startNewSubPath (points[i]);
        else
            path.lineTo (points[i]);
    }
}

/** The disc or the ring of a knob, which leaves room around it for the marks. */
inline juce::Rectangle<float> knobBody (const juce::Component& knob)
{
    return knob.getLocalBounds().toFloat().reduced (7.0f);
}

/** A double-click or an Alt-click asks for the default value. */
inline bool isResetPress (const juce::MouseEvent& event)
{
    return event.getNumberOfClicks() >= 2 || event.mods.isAltDown();
}

} // namespace tallowick
