#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace platform::audio {
namespace {

/// Per frame: the limiter gives back about 9 dB in a fifth of a second.
constexpr float kLimiterRelease = 0.9999F;

} // namespace

void Mixer::add(std::shared_ptr<Voice> voice, std::unique_ptr<Decoder> decoder)
{
    // The first read may wait for the disk, so it comes before the lock.
    Resampler sound(std::move(decoder));
    const float gain = voice->gain();

    const std::scoped_lock lock(mutex_);
    if (voice->isPlaying() && tracks_.size() < kMostVoices)
        tracks_.push_back({std::move(voice), std::move(sound), gain});
    else
        voice->stop();
}

void Mixer::render(std::span<Frame> output)
{
    const std::scoped_lock lock(mutex_);
    std::ranges::fill(output, Frame{});
    for (auto track = tracks_.begin(); track != tracks_.end();)
        track = mix(*track, output) ? std::next(track) : tracks_.erase(track);
    limit(output);
}

bool Mixer::isIdle() const
{
    const std::scoped_lock lock(mutex_);
    return tracks_.empty();
}

bool Mixer::mix(Track& track, std::span<Frame> output)
{
    scratch_.resize(output.size());
    const std::size_t count = track.sound.read(scratch_);

    // A stop or a new volume glides in over one block; a jump would click.
    const bool stopped = !track.voice->isPlaying();
    const float target = stopped ? 0 : track.voice->gain();
    const float slope = (target - track.gain) / static_cast<float>(output.size());
    for (std::size_t i = 0; i < count; ++i)
        output[i] += scratch_[i] * (track.gain + slope * static_cast<float>(i));
    track.gain = target;

    const bool ended = count < output.size();
    if (ended)
        track.voice->stop();
    return !stopped && !ended;
}

/// Turns a sum that is too loud down as a whole, which sounds far better than clipping it.
void Mixer::limit(std::span<Frame> output)
{
    for (Frame& frame : output) {
        overload_ =
            std::max({1.0F, overload_ * kLimiterRelease, std::abs(frame.left), std::abs(frame.right)});
        frame = {frame.left / overload_, frame.right / overload_};
    }
}

} // namespace platform::audio
