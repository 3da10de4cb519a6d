#include "editor/Tallowick_Fonts.h"

#include <BinaryData.h>

namespace tallowick::Fonts
{

namespace
{
    /** Made on first use and deleted when JUCE shuts down, as often as the two happen in one process. */
    struct EmbeddedTypeface final : private juce::DeletedAtShutdown
    {
        ~EmbeddedTypeface() override { clearSingletonInstance(); }

        const juce::Typeface::Ptr typeface =
            juce::Typeface::createSystemTypefaceFor (BinaryData::RobotoCondensedRegular_ttf,
                                                     BinaryData::RobotoCondensedRegular_ttfSize);

        JUCE_DECLARE_SINGLETON_SINGLETHREADED_MINIMAL (EmbeddedTypeface)
    };

    JUCE_IMPLEMENT_SINGLETON (EmbeddedTypeface)
} // namespace

// clang-format off
juce::Font DINosaur() { return juce::Font (EmbeddedTypeface::getInstance()->typeface); }
juce::Font bigger()   { return DINosaur().withPointHeight (12.0f); }
juce::Font label()    { return DINosaur().withPointHeight (10.0f); }
juce::Font toggle()   { return DINosaur().withPointHeight (8.0f); }
juce::Font title()    { return DINosaur().withPointHeight (13.0f); }
juce::Font time()     { return DINosaur().withPointHeight (14.0f); }
juce::Font group()    { return DINosaur().withPointHeight (16.0f); }
// clang-format on

} // namespace tallowick::Fonts
