#include "platform/audio/aac_decoder.h"

#ifdef PAIRLUME_AAC

#include <QFile>
#include <neaacdec.h>

#include <array>

namespace platform::audio {
namespace {

constexpr int kHeaderSize = 7;
/// How much damage is stepped over before the sound is given up.
constexpr int kMostStrayBytes = 16384;
constexpr int kMostBadPackets = 16;

/// The length of the packet at the file's position, header included; 0 when none begins there.
int packetLength(QFile& file)
{
    std::array<unsigned char, kHeaderSize> header{};
    if (file.peek(reinterpret_cast<char*>(header.data()), kHeaderSize) != kHeaderSize)
        return 0;
    // Twelve set bits, then a layer of 0, which no MP3 has.
    if (header[0] != 0xFF || (header[1] & 0xF6) != 0xF0)
        return 0;
    const int length = (header[3] & 0x03) << 11 | header[4] << 3 | header[5] >> 5;
    return length > kHeaderSize ? length : 0;
}

unsigned char* bytesOf(QByteArray& packet)
{
    return reinterpret_cast<unsigned char*>(packet.data());
}

class AacDecoder final : public Decoder {
public:
    explicit AacDecoder(std::unique_ptr<QFile> file) : file_(std::move(file)) {}

    bool initialise()
    {
        NeAACDecConfiguration* configuration = NeAACDecGetCurrentConfiguration(handle_.get());
        configuration->outputFormat = FAAD_FMT_FLOAT;
        NeAACDecSetConfiguration(handle_.get(), configuration);

        QByteArray packet = file_->peek(packetLength(*file_));
        unsigned long rate = 0;
        unsigned char channels = 0;
        return NeAACDecInit(handle_.get(), bytesOf(packet), packet.size(), &rate, &channels) >= 0 && rate > 0;
    }

    Chunk read() override
    {
        // The first packet of a healthy stream gives no samples either.
        for (int attempt = 0; attempt < kMostBadPackets; ++attempt) {
            QByteArray packet = nextPacket();
            if (packet.isEmpty())
                break;
            if (Chunk chunk = decode(packet); !chunk.frames.empty())
                return chunk;
        }
        return {};
    }

private:
    QByteArray nextPacket()
    {
        for (int stray = 0; stray < kMostStrayBytes && !file_->atEnd(); ++stray) {
            if (const int length = packetLength(*file_))
                return file_->read(length);
            file_->skip(1);
        }
        return {};
    }

    Chunk decode(QByteArray& packet)
    {
        NeAACDecFrameInfo info{};
        const void* samples = NeAACDecDecode(handle_.get(), &info, bytesOf(packet), packet.size());
        if (!samples || info.error != 0)
            return {};
        return Chunk::fromSamples({static_cast<const float*>(samples), info.samples}, info.channels,
                                  static_cast<int>(info.samplerate));
    }

    std::unique_ptr<QFile> file_;
    std::unique_ptr<void, decltype(&NeAACDecClose)> handle_{NeAACDecOpen(), NeAACDecClose};
};

} // namespace

bool isAac(QFile& file)
{
    return packetLength(file) > 0;
}

std::unique_ptr<Decoder> openAacDecoder(std::unique_ptr<QFile> file)
{
    auto decoder = std::make_unique<AacDecoder>(std::move(file));
    return decoder->initialise() ? std::move(decoder) : nullptr;
}

} // namespace platform::audio

#endif
