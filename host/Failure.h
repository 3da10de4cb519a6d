#pragma once

#include <juce_core/juce_core.h>

namespace host
{

/** Ends the run with one line on stderr and a non-zero exit. It throws, so that temporary files are cleared away. */
[[noreturn]] inline void fail (const juce::String& message)
{
    juce::ConsoleApplication::fail ("quenor-host: " + message);
    std::abort(); // Never reached, but JUCE does not tell the compiler so.
}

} // namespace host
