#include "harness/desktop.h"
#include "platform/failure.h"
#include "platform/picture_batch.h"

#include <QTest>

using platform::PictureBatch;
using platform::Thread;
using testing::ElementsAre;
using Batches = Desktop;

namespace {

constexpr QSize kPixels{2, 3};

/// Pictures whose red tells their rank.
std::vector<FileItem> pictures(const Sandbox& home, int count)
{
    std::vector<FileItem> files;
    for (int rank = 0; rank < count; ++rank)
        files.push_back(home.picture(QString("%1.png").arg(rank), {4, 4}, QColor(rank * 10, 0, 0)));
    return files;
}

void addAll(PictureBatch& batch, const std::vector<FileItem>& files)
{
    for (const FileItem& file : files)
        batch.add(file, kPixels);
}

} // namespace

TEST_F(Batches, DecodeNoMoreAtOnceThanAllowedAndGiveEachPictureToItsTaker)
{
    constexpr auto kDecoding = 100ms;
    loop.backgroundLength = kDecoding;
    const std::vector<FileItem> files = pictures(home, 8);
    std::vector<int> reds;
    platform::Duration took{};
    Thread thread;
    thread.start([&] {
        const platform::Duration start = loop.now();
        PictureBatch batch(3);
        addAll(batch, files);
        for (const FileItem& file : files) {
            const platform::LoadedImage picture = batch.take(file, thread);
            EXPECT_EQ(picture.image.size(), kPixels);
            reds.push_back(qRed(picture.image.pixel(1, 1)));
        }
        took = loop.now() - start;
    });
    loop.runFor(1h);
    EXPECT_THAT(reds, ElementsAre(0, 10, 20, 30, 40, 50, 60, 70));
    EXPECT_EQ(loop.mostInBackground, 3);
    EXPECT_EQ(took, 3 * kDecoding) << "Eight pictures, three at a time";
}

TEST_F(Batches, AFailureGoesToItsTakerAndAStopLeavesNothingDecoding)
{
    loop.backgroundLength = 100ms;
    std::vector<FileItem> files = pictures(home, 6);
    files[0] = home.file("junk.png", "junk");
    std::optional<QString> failure;
    Thread thread;
    thread.start([&] {
        PictureBatch batch(2);
        addAll(batch, files);
        failure = platform::failureOf([&] { batch.take(files[0], thread); });
        batch.stop(thread);
        EXPECT_EQ(loop.inBackground, 0);
    });
    loop.runFor(1h);
    EXPECT_THAT(failure.value_or(""), Says("junk.png"));
    EXPECT_EQ(loop.startedInBackground, 4) << "The two that followed the first two, and no more";
}

TEST_F(Batches, ABatchThatEndsStartsNothingMore)
{
    loop.backgroundLength = 100ms;
    {
        PictureBatch batch(2);
        addAll(batch, pictures(home, 6));
    }
    loop.runFor(1h);
    EXPECT_EQ(loop.startedInBackground, 2);
    EXPECT_EQ(loop.inBackground, 0);
}

TEST(RealLoop, PicturesDecodeOnOtherThreadsAndTheirFailuresComeBack)
{
    const Sandbox home;
    std::vector<FileItem> files = pictures(home, 24);
    files[5] = home.file("junk.png", "junk");
    std::vector<int> reds;
    Thread thread;
    thread.start([&] {
        PictureBatch batch;
        addAll(batch, files);
        for (const FileItem& file : files)
            platform::succeeds([&] { reds.push_back(qRed(batch.take(file, thread).image.pixel(0, 0))); });
        batch.stop(thread);
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return thread.state() == Thread::State::NotRunning; }));
    ASSERT_EQ(reds.size(), 23U);
    EXPECT_EQ(reds[4], 40);
    EXPECT_EQ(reds[5], 60);
}
