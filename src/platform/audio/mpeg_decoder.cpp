#include "platform/audio/mpeg_decoder.h"

#include <QFile>
#include <mpg123.h>

#include <array>

namespace platform::audio {
namespace {

constexpr int kHeaderSize = 4;
constexpr int kReservedVersion = 1;
constexpr int kReservedLayer = 0;
constexpr int kBadBitRate = 0x0F;
constexpr int kReservedRate = 3;
constexpr qint64 kFeedBytes = 16384;
constexpr std::size_t kChunkSamples = 2048;

/// libmpg123 is fed the file a piece at a time and decodes every frame that comes, so neither a header nor a
/// length guessed from the first frames' bit rate can end the sound early.
class MpegDecoder final : public Decoder {
public:
    explicit MpegDecoder(std::unique_ptr<QFile> file) : file_(std::move(file)) {}

    bool initialise()
    {
        // Floats at any rate, in mono or stereo; `Chunk` and the resampler take them from there.
        return handle_ && mpg123_param2(handle_.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0) == MPG123_OK &&
               mpg123_format_none(handle_.get()) == MPG123_OK &&
               mpg123_format2(handle_.get(), 0, MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32) ==
                   MPG123_OK &&
               mpg123_open_feed(handle_.get()) == MPG123_OK;
    }

    Chunk read() override
    {
        std::vector<float> samples(kChunkSamples);
        while (!ended_) {
            std::size_t bytes = 0;
            const int status =
                mpg123_read(handle_.get(), samples.data(), samples.size() * sizeof(float), &bytes);
            // Samples are in the format that was in force. Where two streams are joined, the last ones of
            // the first can come with the news of the next format, which is not told again.
            Chunk chunk = Chunk::fromSamples(std::span(samples).first(bytes / sizeof(float)), channels_,
                                             static_cast<int>(rate_));
            ended_ = !goesOn(status);
            if (bytes > 0)
                return chunk;
        }
        return {};
    }

private:
    bool goesOn(int status)
    {
        return status == MPG123_OK || (status == MPG123_NEW_FORMAT && takeFormat()) ||
               (status == MPG123_NEED_MORE && feed());
    }

    bool takeFormat()
    {
        int encoding = 0;
        return mpg123_getformat(handle_.get(), &rate_, &channels_, &encoding) == MPG123_OK &&
               encoding == MPG123_ENC_FLOAT_32;
    }

    /// False at the end of the file.
    bool feed()
    {
        const QByteArray piece = file_->read(kFeedBytes);
        return !piece.isEmpty() &&
               mpg123_feed(handle_.get(), reinterpret_cast<const unsigned char*>(piece.constData()),
                           piece.size()) == MPG123_OK;
    }

    std::unique_ptr<QFile> file_;
    std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> handle_{mpg123_new(nullptr, nullptr),
                                                                     mpg123_delete};
    long rate_ = 0;
    int channels_ = 0;
    bool ended_ = false;
};

} // namespace

bool isMpeg(QFile& file)
{
    std::array<unsigned char, kHeaderSize> header{};
    if (file.peek(reinterpret_cast<char*>(header.data()), kHeaderSize) != kHeaderSize)
        return false;
    // Eleven set bits, then fields none of which holds a value that the format sets aside.
    return header[0] == 0xFF && (header[1] & 0xE0) == 0xE0 && (header[1] >> 3 & 0x03) != kReservedVersion &&
           (header[1] >> 1 & 0x03) != kReservedLayer && header[2] >> 4 != kBadBitRate &&
           (header[2] >> 2 & 0x03) != kReservedRate;
}

std::unique_ptr<Decoder> openMpegDecoder(std::unique_ptr<QFile> file)
{
    auto decoder = std::make_unique<MpegDecoder>(std::move(file));
    return decoder->initialise() ? std::move(decoder) : nullptr;
}

} // namespace platform::audio
