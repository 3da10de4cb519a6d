/*
 * Draws one of six line glyphs, chosen by number, in a colour that depends on whether the mouse
 * button is down. setShape stores the number, and paint builds the path afresh from it and from
 * the current size.
 */
#include "editor/controls/Tallowick_ShapeButton.h"

#include "editor/controls/KitConventions.h"

namespace tallowick
{

Tallowick_ShapeButton::Tallowick_ShapeButton()
    : TextButton ("Shape")
{
    setTriggeredOnMouseDown (true);
    setColour (shapeColourId, juce::Colours::white);
    setColour (shapeDownColourId, juce::Colours::grey);
}

void Tallowick_ShapeButton::setShape (int newShape)
{
    // The exchange stores the new number and returns the old one, so setting the same shape again
    // costs no repaint.
    if (std::exchange (shape, newShape) != newShape)
        repaint();
}

void Tallowick_ShapeButton::paint (juce::Graphics& g)
{
    g.setColour (findColour (isMouseButtonDown() ? shapeDownColourId : shapeColourId));
    strokeLine (g, createGlyph());
}

juce::Path Tallowick_ShapeButton::createGlyph() const
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    juce::Path glyph;

    switch (shape)
    {
        case zoomOutShape: // a corner at the top left
            // At 20 by 20 this runs from (7, 12) up to (7, 7) and right to (12, 7).
            addPolyline (glyph, { { 7, h - 8 }, { 7, 7 }, { w - 8, 7 } });
            break;
        case zoomInShape: // a corner at the bottom right
            addPolyline (glyph, { { 8, h - 7 }, { w - 7, h - 7 }, { w - 7, 8 } });
            break;
        case previousShape:
            addPolyline (glyph, { { 12, 6 }, { 8, 10 }, { 12, 14 } });
            break;
        case nextShape:
            addPolyline (glyph, { { 8, 6 }, { 12, 10 }, { 8, 14 } });
            break;
        case saveShape: // a plus sign
            // Each call starts a sub-path of its own, so no line joins the two bars of the plus.
            addPolyline (glyph, { { 8, 6 }, { 8, 14 } });
            addPolyline (glyph, { { 4, 10 }, { 12, 10 } });
            break;
        case loadShape: // a folder
            glyph.addRoundedRectangle (5.0f, 6.0f, 10.0f, 8.0f, 1.5f);
            break;
        default:
            break;
    }

    return glyph;
}

} // namespace tallowick
