#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tallowick
{

/** A push button that shows a small line glyph. It fires when the mouse goes down, and lives on the message thread. */
class Tallowick_ShapeButton final : public juce::TextButton, public juce::Button::Listener
{
public:
    enum ColourIds
    {
        shapeColourId = 0x2000100,
        shapeDownColourId = 0x2000101
    };

    /** The two zoom glyphs follow the button's size. The others are laid out for 20 by 20. */
    enum Shape
    {
        zoomOutShape,
        zoomInShape,
        previousShape,
        nextShape,
        saveShape,
        loadShape
    };

    Tallowick_ShapeButton();

    /** A number that is not a Shape draws nothing. */
    void setShape (int newShape);

    void paint (juce::Graphics&) override;
    void buttonClicked (juce::Button*) override { repaint(); }

private:
    juce::Path createGlyph() const;

    int shape = zoomOutShape;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Tallowick_ShapeButton)
};

} // namespace tallowick
