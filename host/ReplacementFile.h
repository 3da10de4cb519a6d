#pragma once

#include <juce_core/juce_core.h>

namespace host
{

/** A file that is written beside its target, and takes the target's place only when it is complete.
    Without commit(), it is deleted and the target stays as it was.
*/
class ReplacementFile
{
public:
    /** Fails if the target could not be replaced. */
    explicit ReplacementFile (const juce::File& target);

    /** The stream must be gone before commit(), which answers for any write that failed. */
    std::unique_ptr<juce::OutputStream> createStream();

    void commit();

    [[noreturn]] void failToWrite() const;

private:
    class Stream;

    juce::TemporaryFile temporary;
    bool writeFailed = false;

    JUCE_DECLARE_NON_COPYABLE (ReplacementFile)
};

} // namespace host
