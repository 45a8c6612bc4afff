#pragma once

#include "platform/audio/resampler.h"
#include "platform/sound.h"

#include <atomic>
#include <list>
#include <mutex>

namespace platform::audio {

/// All that the main thread shares with the mixer about one playback, so that it never waits for it.
class Voice final : public Playback {
public:
    explicit Voice(int volume) : volume_(volume) {}

    bool isPlaying() const override { return playing_; }
    void stop() override { playing_ = false; }
    void setVolume(int volume) override { volume_ = volume; }

    float gain() const { return static_cast<float>(volume_) / Sound::kFullVolume; }

private:
    std::atomic<bool> playing_ = true;
    std::atomic<int> volume_;
};

/// Adds up the sounds that are playing. Any thread may call it.
class Mixer {
public:
    /// A sound beyond this number ends unheard: it would only make all the others stutter.
    static constexpr std::size_t kMostVoices = 64;

    /// Stops `voice` when its sound ends; drops the sound when `voice` is stopped.
    void add(std::shared_ptr<Voice> voice, std::unique_ptr<Decoder> decoder);
    void render(std::span<Frame> output);
    bool isIdle() const;

private:
    struct Track {
        std::shared_ptr<Voice> voice;
        Resampler sound;
        float gain;
    };

    /// False when the track is over.
    bool mix(Track& track, std::span<Frame> output);
    void limit(std::span<Frame> output);

    mutable std::mutex mutex_;
    std::list<Track> tracks_;
    std::vector<Frame> scratch_;
    /// The recent peak of the sum, while that is above full scale.
    float overload_ = 1;
};

} // namespace platform::audio
