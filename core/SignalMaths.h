#pragma once

#include <algorithm>
#include <cmath>

// The few formulas that the signal units share.
namespace tallowick
{

constexpr double kTwoPi = 6.283185307179586;

/** Clamps a value to a range. Unlike std::clamp it lets no NaN through: that comes out as `lowest`. */
inline float limit (float value, float lowest, float highest) noexcept
{
    const auto raised = value > lowest ? value : lowest;
    return raised < highest ? raised : highest;
}

/** Per-sample step of a one-pole low-pass with its corner at `cutoffHz`. */
inline float onePoleCoefficient (float cutoffHz, float sampleRate) noexcept
{
    return 1.0f - std::exp (-cutoffHz * ((float) kTwoPi / sampleRate));
}

/** The same, for a corner given by its period. The two can round differently, and so are not interchangeable. */
inline float onePoleCoefficientForPeriod (float periodSeconds, float sampleRate) noexcept
{
    return 1.0f - std::exp (-(float) kTwoPi / (periodSeconds * sampleRate));
}

/** The state of a one-pole low-pass one sample later. */
inline float onePoleStep (float state, float input, float coefficient) noexcept
{
    return state + (input - state) * coefficient;
}

/** Whether a smoothing filter jumps straight to its input at the start of its next block. */
enum class SnapMarker
{
    none = -1,
    pending = 0
};

} // namespace tallowick
