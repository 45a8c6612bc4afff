#pragma once

#include <QString>

#include <memory>

namespace platform {

enum class Repeat { Once, Forever };

/// One playing of a sound. Letting go of it does not stop it, and it may outlive its output.
class Playback {
public:
    virtual ~Playback() = default;

    /// True from the start until the sound has ended or has been stopped.
    virtual bool isPlaying() const = 0;
    /// Harmless when the sound has already ended.
    virtual void stop() = 0;
    virtual void setVolume(int volume) = 0;
};

/// Where sounds go: the computer's speakers, unless a test puts something else in their place.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    /// Starts the sound file `path` at a volume from 0 to 100. Never null.
    virtual std::shared_ptr<Playback> start(const QString& path, Repeat repeat, int volume) = 0;
    virtual void beep() = 0;
};

/// Sends later sounds to `output`, which stays the caller's; null brings the speakers back.
void setSoundOutput(SoundOutput* output);

} // namespace platform
