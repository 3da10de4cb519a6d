/*
 * Counts the memory allocations and mutex locks made while audio is processed, and checks how a
 * decaying tail leaves the floating-point state. Wrappers around the C and C++ allocation
 * functions and the mutex lock raise a counter and then call the real function. The first test
 * proves that the counters work, then zeroes them right before each measured stretch and reads
 * them right after it.
 */
#include "tests/support/Rig.h"

#include <pthread.h>

namespace
{

// Separate counters for each thread keep the work of JUCE's or the system's other threads out of
// the measurement.
thread_local int numAllocations = 0;
thread_local int numLocks = 0;

} // namespace

// The linker sends every call that the plug-in or JUCE makes of these functions through the wrappers.
#define COUNT_CALLS(counter, Result, function, parameters, arguments)                                                  \
    extern "C" Result __real_##function parameters;                                                                    \
    extern "C" Result __wrap_##function parameters;                                                                    \
    extern "C" Result __wrap_##function parameters                                                                     \
    {                                                                                                                  \
        ++counter;                                                                                                     \
        return __real_##function arguments;                                                                            \
    }

// In this macro, `__wrap_` and `__real_` are the names that the GNU linker's wrap option expects.
// `_Znwm` and `_Znam` below are the mangled forms of operator new and new[] on 64-bit Linux.
COUNT_CALLS (numAllocations, void*, malloc, (size_t size), (size))
COUNT_CALLS (numAllocations, void*, calloc, (size_t count, size_t size), (count, size))
COUNT_CALLS (numAllocations, void*, realloc, (void* memory, size_t size), (memory, size))
COUNT_CALLS (numAllocations, void*, _Znwm, (size_t size), (size))
COUNT_CALLS (numAllocations, void*, _Znam, (size_t size), (size))
COUNT_CALLS (numLocks, int, pthread_mutex_lock, (pthread_mutex_t * mutex), (mutex))

TEST (RealTime, ProcessingNeitherAllocatesNorLocks)
{
    numAllocations = numLocks = 0;
    Rig rig ({}, 1, 2);
    // Building a rig has to allocate and lock. If both counts stayed at zero, the wrappers would
    // not be in use and the checks below would prove nothing.
    ASSERT_TRUE (numAllocations > 0 && numLocks > 0) << "the counters are not linked in";

    for (const auto blockSize : { 0, 1, Rig::kBlockSize, 10 * Rig::kBlockSize })
    {
        for (const auto sync : { 0.0f, 1.0f })
        {
            // The extra sample gives the next line an element to write to when the block size is
            // 0.
            auto left = noise (blockSize + 1), right = left;
            left[0] = kNaN; // so that the flangers clear themselves as well
            rig.set ("Sync", sync);
            rig.play (100.0, -3.0);

            // Cleared after the settings and the transport are in place, since preparing those may
            // allocate.
            numAllocations = numLocks = 0;
            rig.processBlock (left.data(), right.data(), blockSize);
            rig.processor.reset();

            EXPECT_EQ (std::pair (numAllocations, numLocks), std::pair (0, 0)) << blockSize;
        }
    }
}

TEST (RealTime, ATailDiesOutWithoutDenormals)
{
    Rig rig;
    // One impulse followed by nearly two seconds of silence lets the feedback decay towards zero,
    // where subnormal values would appear.
    const auto output = rig.process (impulse (2 * kSampleRate)).left;

    EXPECT_TRUE (
        std::none_of (output.begin(), output.end(), [] (float x) { return std::fpclassify (x) == FP_SUBNORMAL; }));
    // Processing may switch denormals off for itself, but has to give the calling thread its
    // former mode back.
    EXPECT_FALSE (juce::FloatVectorOperations::areDenormalsDisabled());
}
