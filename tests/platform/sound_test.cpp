#include "platform/sound.h"
#include "platform/sound_files.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QTest>
#include <gmock/gmock.h>

#include <algorithm>
#include <sys/stat.h>

namespace platform {
namespace {

using audio::Frame;
using audio::kOutputRate;
using testing::Return;

constexpr int kPatienceMs = 20000;

class SoundTest : public SoundFilesTest {
protected:
    ~SoundTest() override { setSoundOutput(nullptr); }

    SoundPtr steady(float sample, double seconds)
    {
        return Sound::open(save(wav(std::vector(std::lround(seconds * kOutputRate), sample), kOutputRate)));
    }

    /// Has SDL write the mix to a file in place of a sound card.
    void record()
    {
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(recordingPath()));
    }

    /// Waits until the device has been opened and closed again.
    Frames finishRecording()
    {
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return QFile::exists(recordingPath()) && !holdsFiles(); }, kPatienceMs));
        const QByteArray bytes = contentOf(recordingPath());
        const auto* first = reinterpret_cast<const Frame*>(bytes.data());
        return {first, first + bytes.size() / sizeof(Frame)};
    }

    bool holdsFiles() const
    {
        return std::ranges::any_of(
            QDir("/proc/self/fd").entryInfoList(QDir::Files), [&](const QFileInfo& link) {
                return link.symLinkTarget().startsWith(QDir(folder_.path()).canonicalPath());
            });
    }

private:
    QString recordingPath() const { return folder_.filePath("mix.raw"); }
};

TEST_F(SoundTest, OnlySoundsOpenAndNoneKeepsItsFile)
{
    const QString pipe = folder_.filePath("pipe.wav");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe), 0600), 0);
    for (const QString& path :
         {QString(), folder_.path(), folder_.filePath("missing.wav"), pipe, QString("/dev/zero"), save(""),
          save("Not a sound at all."), save(wav({}, 8000)), save(wav({0, 0}, 1))})
        EXPECT_EQ(Sound::open(path), nullptr) << qPrintable(path);

    const SoundPtr sound = steady(0.5F, 1);
    EXPECT_NE(sound, nullptr);
    EXPECT_FALSE(holdsFiles());
}

TEST_F(SoundTest, EveryShippedSoundOpens)
{
    for (const char* folder : {":/sounds", PAIRLUME_SOURCE_DIR "/resources/ImpRsc"}) {
        QDirIterator files(folder, {"*.wav"}, QDir::Files, QDirIterator::Subdirectories);
        EXPECT_TRUE(files.hasNext()) << folder;
        while (files.hasNext())
            EXPECT_NE(Sound::open(files.next()), nullptr) << qPrintable(files.filePath());
    }
}

TEST_F(SoundTest, DeviceGetsTheWholeMixAndIsThenClosed)
{
    record();
    const SoundPtr sound = steady(0.5F, 1);
    sound->setVolume(50);
    sound->play();
    sound->clone()->play();

    const Frames mix = finishRecording();
    const auto framesAt = [&](double sample) {
        return std::ranges::count_if(mix, [&](Frame frame) {
            return std::abs(frame.left - sample) < 1e-4 && frame.right == frame.left;
        });
    };
    // The two need not start in the same block.
    EXPECT_GT(framesAt(0.5), 0);
    EXPECT_EQ(2 * framesAt(0.5) + framesAt(0.25), 2 * kOutputRate);
    EXPECT_EQ(framesAt(0.5) + framesAt(0.25) + framesAt(0), std::ssize(mix));
    EXPECT_FALSE(sound->isPlaying());
}

TEST_F(SoundTest, BeepIsHeardAfterTheDeviceHasRested)
{
    record();
    steady(0, 0.01)->play();
    finishRecording();

    beep();
    ASSERT_TRUE(QTest::qWaitFor([&] { return holdsFiles(); }, kPatienceMs));
    const auto audible =
        std::ranges::count_if(finishRecording(), [](Frame frame) { return frame.left > 0.05; });
    EXPECT_GT(audible, kOutputRate / 100);
}

TEST_F(SoundTest, WithoutADeviceSoundsStillTakeTheirTime)
{
    qputenv("SDL_AUDIODRIVER", "absent");
    const SoundPtr loop = steady(0.5F, 0.05);
    const SoundPtr sound = steady(0.5F, 0.4);
    const QString vanishing = save(wav({0, 0}, 8000));
    const SoundPtr vanished = Sound::open(vanishing);
    QFile::remove(vanishing);

    QElapsedTimer timer;
    timer.start();
    loop->playLooping();
    vanished->play();
    sound->play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sound->isPlaying(); }, kPatienceMs));
    EXPECT_GE(timer.elapsed(), 380);
    EXPECT_FALSE(vanished->isPlaying());
    EXPECT_TRUE(loop->isPlaying());

    loop->stop();
    EXPECT_FALSE(loop->isPlaying());
    // The program has to exit cleanly in the middle of this one.
    sound->play();
}

struct MockPlayback : Playback {
    MOCK_METHOD(bool, isPlaying, (), (const, override));
    MOCK_METHOD(void, stop, (), (override));
    MOCK_METHOD(void, setVolume, (int), (override));
};

struct MockOutput : SoundOutput {
    MOCK_METHOD(std::shared_ptr<Playback>, start, (const QString&, Repeat, int), (override));
    MOCK_METHOD(void, beep, (), (override));
};

TEST_F(SoundTest, PlayingAgainRestartsAndOnlyALoopDiesWithItsOwner)
{
    const QString path = save(wav({0, 0}, 8000));
    testing::StrictMock<MockOutput> output;
    const auto first = std::make_shared<testing::StrictMock<MockPlayback>>();
    const auto second = std::make_shared<testing::StrictMock<MockPlayback>>();
    const auto loop = std::make_shared<testing::StrictMock<MockPlayback>>();
    const testing::InSequence inOrder;
    EXPECT_CALL(output, start(path, Repeat::Once, 100)).WillOnce(Return(first));
    EXPECT_CALL(*first, setVolume(0));
    EXPECT_CALL(*first, stop());
    EXPECT_CALL(output, start(path, Repeat::Once, 0)).WillOnce(Return(second));
    EXPECT_CALL(output, start(path, Repeat::Forever, 0)).WillOnce(Return(loop));
    EXPECT_CALL(*loop, stop());
    setSoundOutput(&output);

    const SoundPtr sound = Sound::open(path);
    sound->play();
    sound->setVolume(-5);
    sound->play();
    sound->clone()->playLooping();
}

} // namespace
} // namespace platform
