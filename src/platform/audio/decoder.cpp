#include "platform/audio/decoder.h"

#include "platform/audio/aac_decoder.h"
#include "platform/audio/mpeg_decoder.h"
#include "platform/audio/sndfile_decoder.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace platform::audio {
namespace {

constexpr int kLowestRate = 1000;
constexpr int kHighestRate = 384000;
/// Lossy formats overshoot full scale a little; anything far beyond it is damage.
constexpr float kLoudestSample = 2;

float tamed(float sample)
{
    return std::isnan(sample) ? 0 : std::clamp(sample, -kLoudestSample, kLoudestSample);
}

/// Formats disagree on the order of surround channels, so those are all heard in the middle.
Frame toStereo(std::span<const float> channels)
{
    if (channels.size() == 2)
        return {tamed(channels[0]), tamed(channels[1])};
    const float sum = std::accumulate(channels.begin(), channels.end(), 0.0F);
    const float middle = tamed(sum / static_cast<float>(channels.size()));
    return {middle, middle};
}

/// The length of the ID3v2 tag at the file's position, 0 when there is none.
qint64 tagLength(QFile& file)
{
    constexpr int kHeaderSize = 10;
    constexpr int kFlagsOffset = 5;
    constexpr int kHasFooter = 0x10;
    const QByteArray header = file.peek(kHeaderSize);
    if (header.size() < kHeaderSize || !header.startsWith("ID3"))
        return 0;
    qint64 length = 0;
    for (const char sevenBits : header.last(4))
        length = length << 7 | (sevenBits & 0x7F);
    return kHeaderSize + length + (header[kFlagsOffset] & kHasFooter ? kHeaderSize : 0);
}

/// Tag editors leave tags and zeros in front of MP3 and AAC data, where they hide the format.
void skipTags(QFile& file)
{
    constexpr int kMostTags = 8;
    constexpr int kMostPadding = 16384;
    for (int tag = 0; tag < kMostTags; ++tag)
        file.skip(tagLength(file));
    const QByteArray ahead = file.peek(kMostPadding);
    file.skip(std::ranges::find_if(ahead, [](char byte) { return byte != 0; }) - ahead.begin());
}

class LoopingDecoder final : public Decoder {
public:
    explicit LoopingDecoder(QString path) : path_(std::move(path)) {}

    Chunk read() override
    {
        if (Chunk chunk = readRound(); !chunk.frames.empty())
            return chunk;
        round_ = openDecoder(path_);
        return readRound();
    }

private:
    Chunk readRound() { return round_ ? round_->read() : Chunk{}; }

    QString path_;
    std::unique_ptr<Decoder> round_;
};

} // namespace

Chunk Chunk::fromSamples(std::span<const float> samples, int channels, int rate)
{
    if (channels < 1 || rate < kLowestRate || rate > kHighestRate)
        return {};
    const auto width = static_cast<std::size_t>(channels);
    std::vector<Frame> frames(samples.size() / width);
    for (std::size_t i = 0; i < frames.size(); ++i)
        frames[i] = toStereo(samples.subspan(i * width, width));
    return {rate, std::move(frames)};
}

std::unique_ptr<Decoder> openDecoder(const QString& path)
{
    // Merely opening a pipe or a device can block for ever.
    if (!QFileInfo(path).isFile())
        return nullptr;
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return nullptr;
    skipTags(*file);
#ifdef PAIRLUME_AAC
    if (isAac(*file))
        return openAacDecoder(std::move(file));
#endif
    if (isMpeg(*file))
        return openMpegDecoder(std::move(file));
    return openSndfileDecoder(std::move(file));
}

std::unique_ptr<Decoder> openLoopingDecoder(const QString& path)
{
    return std::make_unique<LoopingDecoder>(path);
}

} // namespace platform::audio
