#pragma once

#include "harness/files.h"
#include "harness/test_loop.h"
#include "platform/keyboard.h"
#include "platform/opener.h"
#include "platform/sound_output.h"

#include <QPoint>
#include <QRect>

#include <gmock/gmock.h>

#include <set>

using namespace std::chrono_literals;
using platform::Key;

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QPoint& point, std::ostream* out)
{
    *out << '(' << point.x() << ", " << point.y() << ')';
}

inline void PrintTo(const QRect& rect, std::ostream* out)
{
    PrintTo(rect.topLeft(), out);
    *out << ' ' << rect.width() << 'x' << rect.height();
}

MATCHER_P(Says, part, "")
{
    return arg.contains(part);
}

/// A test on a desktop of its own: the test clock, an empty home, and stand-ins for keys, speakers and
/// opener. It fails if it leaves a developer alert unread.
class Desktop : public testing::Test, platform::Keyboard, platform::Opener {
protected:
    Desktop();
    ~Desktop() override;

    /// Takes the alerts that have been shown.
    QStringList alerts() { return std::exchange(loop.alerts, {}); }
    bool isPlaying(const QString& sound) const;

    TestLoop loop;
    Sandbox home;
    std::set<Key> held;
    /// Asking for a key, or beeping, throws.
    bool broken = false;
    /// Asking for a key throws what a bug would, rather than a refusal of the system.
    bool buggy = false;
    int beeps = 0;
    /// The names, without extension, of the sounds that were started.
    QStringList played;
    int lastVolume = -1;
    platform::Duration soundLength = 300ms;
    /// URLs, and paths behind "reveal " or "launch ".
    QStringList opened;
    /// Nothing on the desktop can open what it is handed, and says so as the real one does: a little later.
    bool cannotOpen = false;

private:
    /// The speakers' stand-in is a member, not a base, so that the tests' own `start` hides nothing of it.
    class Speakers final : public platform::SoundOutput {
    public:
        explicit Speakers(Desktop& desktop) : desktop_(desktop) {}

        std::shared_ptr<platform::Playback> start(const QString& path, platform::Repeat repeat,
                                                  int volume) override
        {
            return desktop_.play(path, repeat, volume);
        }
        void beep() override { desktop_.beep(); }

    private:
        Desktop& desktop_;
    };

    bool isDown(Key key) const override;
    std::shared_ptr<platform::Playback> play(const QString& path, platform::Repeat repeat, int volume);
    void beep();
    void open(const QUrl& url, OrElse orElse) override;
    void reveal(const FileItem& item, OrElse orElse) override;
    void refuseLater(OrElse orElse);
    bool launch(const FileItem& program) override;

    std::map<QString, std::shared_ptr<platform::Playback>> playbacks_;
    Speakers speakers_{*this};
};
