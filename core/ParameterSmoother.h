#pragma once

#include "core/SignalMaths.h"

/** Turns a parameter that changes once a block into a glide of one value a sample, so that it never clicks.
    It is a one-pole low-pass with a time constant of about 40 ms, and lives on the audio thread.
*/
struct ParameterSmoother
{
    static constexpr float kPeriodSeconds = 0.25f; // a corner at 4 Hz

    void process (float target, float* out, int numSamples) noexcept
    {
        auto value = snapMarker == tallowick::SnapMarker::pending ? target : current;
        int i = 0;

        // In single precision the glide stalls just short of its target. From there on, all outputs are the same.
        for (; i < numSamples; ++i)
        {
            const auto next = tallowick::onePoleStep (value, target, coefficient);

            if (next == value)
                break;

            out[i] = value = next;
        }

        std::fill (out + i, out + numSamples, value);

        current = value;
        snapMarker = tallowick::SnapMarker::none;
    }

    float coefficient = 0.0f;
    float current = 0.0f;
    tallowick::SnapMarker snapMarker = tallowick::SnapMarker::none;
};
