#pragma once

#include "core/SignalMaths.h"

/** Two one-pole low-passes in series that round off an LFO's corners and its jumps in phase, either of which
    would click in the delay line. It lives on the audio thread.
*/
struct LfoSmoothingFilter
{
    static constexpr float kPeriodSeconds = 0.002f; // a corner at 500 Hz

    /** `input` and `output` may be the same buffer. */
    void process (const float* input, float* output, int numSamples) noexcept
    {
        if (snapMarker == tallowick::SnapMarker::pending && numSamples > 0)
        {
            stage1 = stage2 = input[0];
            snapMarker = tallowick::SnapMarker::none;
        }

        const auto step = coefficient;
        auto first = stage1;
        auto second = stage2;

        for (int i = 0; i < numSamples; ++i)
        {
            first = tallowick::onePoleStep (first, input[i], step);
            second = tallowick::onePoleStep (second, first, step);
            output[i] = second;
        }

        stage1 = first;
        stage2 = second;
    }

    float coefficient = 0.0f;
    float stage1 = 0.0f;
    float stage2 = 0.0f;
    tallowick::SnapMarker snapMarker = tallowick::SnapMarker::none;
};
