#include "harness/desktop.h"

#include "platform/desktop.h"
#include "platform/failure.h"
#include "platform/places.h"
#include "platform/random.h"
#include "platform/windowing.h"
#include "support/dialogs.h"
#include "support/interlocutor.h"
#include "texts/localisation.h"

#include <QFileInfo>
#include <QSettings>

namespace {

class TimedPlayback : public platform::Playback {
public:
    explicit TimedPlayback(platform::Duration end) : end_(end) {}

    bool isPlaying() const override { return platform::eventLoop().now() < end_; }
    void stop() override { end_ = {}; }
    void setVolume(int) override {}

private:
    platform::Duration end_;
};

} // namespace

Desktop::Desktop()
{
    qputenv("HOME", home.root().path().toUtf8());
    qputenv("XDG_DATA_HOME", home.at("data").path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.folder("config").path().toUtf8());
    // Qt reads that once in a process, and would write the file dialogs' settings in an earlier test's home.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.at("config").path());
    Localisation::ChoisirLangue("en");
    platform::setRandomSeed(1);
    platform::setKeyboard(this);
    platform::setSoundOutput(&speakers_);
    platform::setOpener(this);
    // As the application does from its start.
    Fncts::ParlerA(Fncts::Joueur());
}

Desktop::~Desktop()
{
    EXPECT_THAT(loop.alerts, testing::IsEmpty());
    for (const auto& [name, playback] : playbacks_)
        playback->stop();
    platform::setKeyboard(nullptr);
    platform::setSoundOutput(nullptr);
    platform::setOpener(nullptr);
    platform::setProgramFolder({});
    platform::setMainScreen({});
    platform::setWindowingSystem({});
    // The toolkit's clipboard outlives the test.
    platform::setClipboardText({});
    // A test that ended the session would leave the next one speaking to nobody.
    Fncts::ParlerA(Fncts::Joueur());
}

bool Desktop::isPlaying(const QString& sound) const
{
    return playbacks_.contains(sound) && playbacks_.at(sound)->isPlaying();
}

std::shared_ptr<platform::Playback> Desktop::play(const QString& path, platform::Repeat repeat, int volume)
{
    played.append(QFileInfo(path).completeBaseName());
    lastVolume = volume;
    const auto end = repeat == platform::Repeat::Once ? loop.now() + soundLength : platform::Duration::max();
    return playbacks_[played.back()] = std::make_shared<TimedPlayback>(end);
}

bool Desktop::isDown(Key key) const
{
    if (broken)
        throw platform::Failure("out of order");
    if (buggy)
        throw std::logic_error("bug");
    return held.contains(key);
}

void Desktop::beep()
{
    if (broken)
        throw platform::Failure("out of order");
    ++beeps;
}

void Desktop::open(const QUrl& url, OrElse orElse)
{
    opened.append(url.toString());
    refuseLater(std::move(orElse));
}

void Desktop::reveal(const FileItem& item, OrElse orElse)
{
    opened.append("reveal " + item.path());
    refuseLater(std::move(orElse));
}

void Desktop::refuseLater(OrElse orElse)
{
    if (cannotOpen)
        loop.scheduleThroughHolds(1ms, [orElse = std::move(orElse)] { platform::guarded(orElse); });
}

bool Desktop::launch(const FileItem& program)
{
    opened.append("launch " + program.path());
    return QFileInfo(program.path()).isExecutable();
}
