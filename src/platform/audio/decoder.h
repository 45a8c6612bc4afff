#pragma once

#include "platform/audio/frame.h"

#include <QString>

#include <memory>
#include <span>
#include <vector>

namespace platform::audio {

/// A short stretch of decoded sound.
struct Chunk {
    /// From the interleaved samples of a file, which are not trusted: empty when they make no sense.
    static Chunk fromSamples(std::span<const float> samples, int channels, int rate);

    int rate = kOutputRate;
    std::vector<Frame> frames;
};

class Decoder {
public:
    virtual ~Decoder() = default;

    /// The next chunk. An empty one means the end of the sound, or damage beyond repair.
    virtual Chunk read() = 0;
};

/// Chooses by the content, whatever the file's name. Null when `path` is not a regular file of a known
/// format.
std::unique_ptr<Decoder> openDecoder(const QString& path);

/// Plays `path` again and again with nothing between the end and the beginning.
std::unique_ptr<Decoder> openLoopingDecoder(const QString& path);

} // namespace platform::audio
