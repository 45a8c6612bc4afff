#pragma once

namespace platform::audio {

/// Frames per second from the resampler onwards.
constexpr int kOutputRate = 48000;

/// One instant of stereo sound; full scale is -1 to 1.
struct Frame {
    float left = 0;
    float right = 0;

    Frame operator*(float gain) const { return {left * gain, right * gain}; }

    Frame& operator+=(Frame other)
    {
        left += other.left;
        right += other.right;
        return *this;
    }
};

} // namespace platform::audio
