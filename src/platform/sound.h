#pragma once

#include "platform/sound_output.h"

#include <QString>

#include <memory>

namespace platform {

/// A sound file that can be played. Opening only probes the file; it is decoded as it plays.
/// A sound that is playing goes on to its end when its last owner lets go of it, unless it loops.
class Sound {
public:
    static constexpr int kFullVolume = 100;

    /// Null when `path` (a file or a Qt resource) holds no sound that can be played.
    static std::shared_ptr<Sound> open(const QString& path);

    /// A sound compiled into the program, which is not read until it plays.
    static std::shared_ptr<Sound> builtIn(const QString& name);

    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;
    ~Sound();

    /// The same sound at the same volume, with a playback of its own.
    std::shared_ptr<Sound> clone() const;

    /// Both start from the beginning, also when the sound is playing.
    void play();
    void playLooping();
    void stop();
    bool isPlaying() const;

    /// 0 to 100; heard at once.
    void setVolume(int volume);
    int volume() const;

private:
    Sound(QString path, int volume);
    void start(Repeat repeat);

    QString path_;
    int volume_;
    Repeat repeat_ = Repeat::Once;
    std::shared_ptr<Playback> playback_;
};

using SoundPtr = std::shared_ptr<Sound>;

/// The system beep.
void beep();

} // namespace platform
