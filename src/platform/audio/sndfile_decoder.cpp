#include "platform/audio/sndfile_decoder.h"

#include <QFile>
#include <sndfile.h>

#include <algorithm>
#include <cstdio>

namespace platform::audio {
namespace {

constexpr sf_count_t kChunkFrames = 1024;

/// Shows libsndfile the rest of a file as if it were a whole one.
class Input {
public:
    explicit Input(std::unique_ptr<QFile> file)
        : file_(std::move(file)), start_(file_->pos()), length_(file_->size() - start_)
    {
    }

    SNDFILE* open(SF_INFO& info)
    {
        SF_VIRTUAL_IO io{
            .get_filelen = [](void* self) { return from(self).length_; },
            .seek = [](sf_count_t offset, int whence, void* self) { return from(self).seek(offset, whence); },
            .read = [](void* data, sf_count_t size, void* self) { return from(self).read(data, size); },
            .write = nullptr,
            .tell = [](void* self) { return from(self).position(); },
        };
        return sf_open_virtual(&io, SFM_READ, &info, this);
    }

private:
    static Input& from(void* self) { return *static_cast<Input*>(self); }

    sf_count_t position() const { return file_->pos() - start_; }

    sf_count_t seek(sf_count_t offset, int whence)
    {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? position() : length_;
        if (offset < -origin)
            return -1;
        return file_->seek(start_ + origin + std::min(offset, length_ - origin)) ? position() : -1;
    }

    sf_count_t read(void* data, sf_count_t size)
    {
        return size > 0 ? std::max<sf_count_t>(file_->read(static_cast<char*>(data), size), 0) : 0;
    }

    std::unique_ptr<QFile> file_;
    sf_count_t start_;
    sf_count_t length_;
};

class SndfileDecoder final : public Decoder {
public:
    explicit SndfileDecoder(std::unique_ptr<QFile> file)
        : input_(std::move(file)), handle_(input_.open(info_), sf_close)
    {
    }

    /// MP3 is left to libmpg123: libsndfile cuts short one that does not state its length.
    bool isOpen() const { return handle_ && (info_.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_MPEG; }

    Chunk read() override
    {
        std::vector<float> samples(kChunkFrames * info_.channels);
        const sf_count_t frames = sf_readf_float(handle_.get(), samples.data(), kChunkFrames);
        samples.resize(std::max<sf_count_t>(frames, 0) * info_.channels);
        return Chunk::fromSamples(samples, info_.channels, info_.samplerate);
    }

private:
    Input input_;
    SF_INFO info_{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> handle_;
};

} // namespace

std::unique_ptr<Decoder> openSndfileDecoder(std::unique_ptr<QFile> file)
{
    auto decoder = std::make_unique<SndfileDecoder>(std::move(file));
    return decoder->isOpen() ? std::move(decoder) : nullptr;
}

} // namespace platform::audio
