#include "core/UntrustedXml.h"

namespace tallowick
{

namespace
{
    /** A real document has five. */
    constexpr int kMaxEnclosingTags = 512;

    /** The parser recurses at a ">" that is not part of "/>", so the number of those bounds its depth. Pairing them
        with their end tags would give a closer bound, but one that comments and quotes could fool.
    */
    int countEnclosingTags (const juce::String& text)
    {
        int count = 0;
        juce::juce_wchar previous = 0;

        for (const auto character : text)
        {
            count += character == '>' && previous != '/' ? 1 : 0;
            previous = character;
        }

        return count;
    }

    bool isSafeToParse (const juce::String& text)
    {
        return countEnclosingTags (text) <= kMaxEnclosingTags
               && ! text.containsIgnoreCase ("<!ENTITY") // entities can expand to any depth
               && text.trimEnd().endsWithChar ('>');     // a text cut off inside "&#x41;" is read beyond its end
    }
} // namespace

std::unique_ptr<juce::XmlElement> readXmlFile (const juce::File& file)
{
    // Given the text and not the file, the parser cannot be made to open any other file.
    const auto text = file.loadFileAsString();
    return isSafeToParse (text) ? juce::parseXML (text) : nullptr;
}

std::unique_ptr<juce::XmlElement> readXmlChunk (const void* data, int sizeInBytes)
{
    // The text follows a magic number and its own length.
    constexpr int lengthOffset = 4, textOffset = 8;

    if (sizeInBytes <= textOffset)
        return nullptr;

    const auto* bytes = static_cast<const char*> (data);
    const auto* text = bytes + textOffset;
    const auto length =
        std::min ((int) juce::ByteOrder::littleEndianInt (bytes + lengthOffset), sizeInBytes - textOffset);

    if (length > 0 && juce::CharPointer_UTF8::isValidString (text, length)
        && isSafeToParse (juce::String::fromUTF8 (text, length)))
        return juce::AudioProcessor::getXmlFromBinary (data, sizeInBytes);

    return nullptr;
}

} // namespace tallowick
