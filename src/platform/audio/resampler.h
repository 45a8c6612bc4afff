#pragma once

#include "platform/audio/decoder.h"

#include <cstddef>

namespace platform::audio {

/// Gives a decoder's sound at the output rate, decoding only as far as is needed. Where the rate changes, as
/// in two recordings joined end to end, each part is played to its end at its own rate.
/// SDL's converters either click between chunks or lose the end of the sound.
class Resampler {
public:
    explicit Resampler(std::unique_ptr<Decoder> decoder);

    /// Returns how many frames it wrote: fewer than asked for when the sound has ended.
    std::size_t read(std::span<Frame> output);

private:
    /// A part at the rate of `chunk`, which it starts.
    void begin(Chunk chunk);
    void decodeAhead();
    void advance();
    Frame interpolate() const;

    /// Null once it has given everything.
    std::unique_ptr<Decoder> decoder_;
    std::vector<Frame> input_;
    /// The first chunk of the next part, which waits until this one has been played.
    Chunk next_{};
    int rate_;
    /// The share of the input's band that the output can carry.
    float bandwidth_;
    /// How many input frames on each side weigh on an output frame.
    std::ptrdiff_t reach_;
    /// The next output frame lies at `index_ + remainder_ / kOutputRate` in `input_`; integers never drift.
    std::ptrdiff_t index_ = 0;
    int remainder_ = 0;
};

} // namespace platform::audio
