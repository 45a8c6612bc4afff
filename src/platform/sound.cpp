#include "platform/sound.h"

#include "platform/audio/decoder.h"
#include "platform/audio/speakers.h"

#include <QFile>

#include <algorithm>
#include <utility>

namespace platform {
namespace {

SoundOutput* replacement = nullptr;

SoundOutput& output()
{
    if (replacement)
        return *replacement;
    static audio::Speakers speakers;
    return speakers;
}

bool holdsSound(const QString& path)
{
    const auto decoder = audio::openDecoder(path);
    return decoder && !decoder->read().frames.empty();
}

} // namespace

void setSoundOutput(SoundOutput* output)
{
    replacement = output;
}

Sound::Sound(QString path, int volume) : path_(std::move(path)), volume_(volume) {}

Sound::~Sound()
{
    // Nobody would be left to stop it.
    if (repeat_ == Repeat::Forever)
        stop();
}

SoundPtr Sound::open(const QString& path)
{
    return holdsSound(path) ? SoundPtr(new Sound(path, kFullVolume)) : nullptr;
}

SoundPtr Sound::builtIn(const QString& name)
{
    const QString path = ":/sounds/" + name + ".wav";
    return QFile::exists(path) ? SoundPtr(new Sound(path, kFullVolume)) : nullptr;
}

SoundPtr Sound::clone() const
{
    return SoundPtr(new Sound(path_, volume_));
}

void Sound::play()
{
    start(Repeat::Once);
}

void Sound::playLooping()
{
    start(Repeat::Forever);
}

void Sound::start(Repeat repeat)
{
    stop();
    repeat_ = repeat;
    playback_ = output().start(path_, repeat, volume_);
}

void Sound::stop()
{
    if (const auto playback = std::exchange(playback_, nullptr))
        playback->stop();
}

bool Sound::isPlaying() const
{
    return playback_ && playback_->isPlaying();
}

void Sound::setVolume(int volume)
{
    volume_ = std::clamp(volume, 0, kFullVolume);
    if (playback_)
        playback_->setVolume(volume_);
}

int Sound::volume() const
{
    return volume_;
}

void beep()
{
    output().beep();
}

} // namespace platform
