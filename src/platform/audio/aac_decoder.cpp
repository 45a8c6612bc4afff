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

/// What a packet's header says of the sound in it. Recordings joined end to end change it from one packet to
/// the next, and libfaad decodes only in the format that it was set up with.
struct Format {
    int profile = -1;
    int rateIndex = -1;
    int channels = -1;

    bool operator==(const Format&) const = default;
};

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

/// `packet` holds at least a header.
Format formatOf(const QByteArray& packet)
{
    const auto byte = [&](int i) { return static_cast<unsigned char>(packet[i]); };
    return {byte(2) >> 6, byte(2) >> 2 & 0x0F, (byte(2) & 0x01) << 2 | byte(3) >> 6};
}

unsigned char* bytesOf(QByteArray& packet)
{
    return reinterpret_cast<unsigned char*>(packet.data());
}

class AacDecoder final : public Decoder {
    using Handle = std::unique_ptr<void, decltype(&NeAACDecClose)>;

public:
    explicit AacDecoder(std::unique_ptr<QFile> file) : file_(std::move(file)) {}

    bool initialise()
    {
        QByteArray packet = file_->peek(packetLength(*file_));
        return !packet.isEmpty() && start(packet);
    }

    Chunk read() override
    {
        // The first packet of a healthy stream gives no samples either, nor does the first of each part.
        for (int attempt = 0; attempt < kMostBadPackets; ++attempt) {
            QByteArray packet = nextPacket();
            if (packet.isEmpty())
                break;
            if (formatOf(packet) != format_ && !start(packet))
                continue;
            if (Chunk chunk = decode(packet); !chunk.frames.empty())
                return chunk;
        }
        return {};
    }

private:
    /// Sets libfaad up afresh for the part that `packet` begins; the last part's handle stays when it cannot.
    bool start(QByteArray& packet)
    {
        Handle handle{NeAACDecOpen(), NeAACDecClose};
        NeAACDecConfiguration* configuration = NeAACDecGetCurrentConfiguration(handle.get());
        configuration->outputFormat = FAAD_FMT_FLOAT;
        NeAACDecSetConfiguration(handle.get(), configuration);

        unsigned long rate = 0;
        unsigned char channels = 0;
        if (NeAACDecInit(handle.get(), bytesOf(packet), packet.size(), &rate, &channels) < 0 || rate == 0)
            return false;
        handle_ = std::move(handle);
        format_ = formatOf(packet);
        return true;
    }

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
    Handle handle_{nullptr, NeAACDecClose};
    Format format_;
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
