#include "harness/desktop.h"
#include "harness/pixels.h"
#include "platform/appearance.h"
#include "platform/desktop.h"
#include "platform/dots.h"
#include "platform/failure.h"
#include "platform/file_lock.h"
#include "platform/picture.h"
#include "platform/style.h"
#include "support/striped_list.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>
#include <QWindow>

#include <atomic>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::Failure;
using testing::ElementsAre;

TEST(FileItems, ChildrenAreFoundAsOnOtherSystemsButNeverOutsideTheFolder)
{
    const Sandbox box;
    const FileItem decomposed = box.file("deck/E\u0301te\u0301");
    const FileItem lower = box.file("deck/dos");
    const FileItem upper = box.file("deck/DOS");
    const FileItem deck = box.at("deck");
    EXPECT_EQ(deck.child("été"), decomposed);
    EXPECT_EQ(deck.child("dos"), lower);
    EXPECT_EQ(deck.child("DOS"), upper);
    EXPECT_FALSE(deck.child("missing").exists());
    for (const QString name : {"", ".", "..", "../deck", "/etc"})
        EXPECT_FALSE(deck.child(name)) << name.toStdString();
    EXPECT_FALSE(FileItem().child("etc"));
}

TEST(FileItems, OnlyRegularFilesAreRead)
{
    const Sandbox box;
    EXPECT_EQ(box.link("link", box.file("file", "content").path()).read(4), "cont");
    for (const FileItem& item :
         {box.pipe("pipe"), box.link("device", "/dev/zero"), box.link("loop", "loop"), box.root()})
        EXPECT_THROW(item.read(4), Failure) << item.name().toStdString();
}

TEST(FileItems, ACopyRefusesAPipeRatherThanWaitForAWriter)
{
    const Sandbox box;
    box.file("deck/card", "card");
    box.pipe("deck/pipe");
    EXPECT_THROW(box.at("deck").copyTo(box.at("copy")), Failure);
    EXPECT_THROW(box.pipe("pipe").copyTo(box.at("copied pipe")), Failure);
}

TEST(FileItems, ASecondNameGivenByACopyCutShortIsNeverTaken)
{
    const Sandbox box;
    const FileItem file = box.file("Prefs.txt", QByteArray(500, 'x'));
    const DiskWithoutHardLinks noLinks;
    ASSERT_EQ(killedIn([&] { file.duplicateTo(box.at("Prefs.txt.damaged")); }), SIGXFSZ);
    EXPECT_FALSE(box.at("Prefs.txt.damaged").exists());
    EXPECT_EQ(contentOf(file), QByteArray(500, 'x'));

    file.duplicateTo(box.at("Prefs.txt.damaged"));
    EXPECT_EQ(contentOf(box.at("Prefs.txt.damaged")), QByteArray(500, 'x'));
}

TEST(FileItems, AFailedWriteLeavesTheOldFileWhole)
{
    const Sandbox box;
    const FileItem file = box.file("scores", "old");
    {
        const FullDisk full;
        EXPECT_THROW(file.write(QByteArray(500, 'x')), Failure);
    }
    EXPECT_EQ(contentOf(file), "old");
    EXPECT_THAT(namesIn(box.root()), ElementsAre("scores"));
}

TEST(FileItems, AWriteWhereNoFileCanBeMadeFailsAtOnce)
{
    const Sandbox box;
    const FileItem folder = box.at("data");
    // Permissions would not stop root. Removed first, then made a plain file, in which nothing can be made.
    for (const bool plainFile : {false, true}) {
        SCOPED_TRACE(plainFile ? "a plain file" : "removed");
        if (plainFile) {
            ASSERT_TRUE(box.file("data").isRegularFile());
        }
        // A write that tries again and again gets a folder in the end, and succeeds.
        const Rescue rescue(kHangs, [&] {
            QFile::remove(folder.path());
            QDir().mkdir(folder.path());
        });
        EXPECT_THROW(folder.child("table").write("scores"), Failure);
    }
}

TEST(FileItems, AreReplacedGameAfterGameWhateverTheLengthOfTheirNames)
{
    const Sandbox box;
    const FileItem folder = box.folder("data");
    QStringList names;
    for (int bytes = 248; bytes <= 255; ++bytes)
        names << QString(bytes, u'a');
    names << QString(127, u'é') + u'e' << QString(85, u'日');
    for (const QString& name : names) {
        const FileItem file = folder.child(name);
        for (const QByteArray content : {"first", "second", "third"}) {
            file.write(content);
            EXPECT_EQ(contentOf(file), content) << name.toUtf8().size();
        }
    }
    names.sort();
    EXPECT_EQ(namesIn(folder), names) << "Nothing is left beside them";
}

TEST(FileItems, AWriteGoesWhereAnAliasLeadsAndKeepsThePermissions)
{
    const Sandbox box;
    const FileItem target = box.file("elsewhere/scores", "old");
    const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QFile::setPermissions(target.path(), permissions);
    const FileItem alias = box.link("data/scores", target.path());
    alias.write("new");
    alias.write("newer");
    EXPECT_TRUE(alias.isAlias());
    EXPECT_EQ(contentOf(target), "newer");
    const auto theUsers = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    EXPECT_EQ(QFile::permissions(target.path()) & ~theUsers, permissions);
    EXPECT_THAT(namesIn(box.at("elsewhere")), ElementsAre("scores"));
}

TEST(FileItems, AWriteUnderWayIsNeverClearedAwayButOneCutShortIs)
{
    const Sandbox box;
    const FileItem folder = box.folder("data");
    const FileItem file = folder.child("table");
    const QByteArray content(64 << 20, 'x');
    // Another instance starts while this one writes, and clears away what it takes for leftovers. It may
    // take a temporary file in the moment between its making and its locking, before it holds anything:
    // the write then makes another.
    int seen = 0;
    for (int write = 0; write < 20 && seen == 0; ++write) {
        std::atomic<bool> done = false;
        std::thread other([&] {
            while (!done)
                for (const FileItem& item : folder.children()) {
                    if (item.name() == "table")
                        continue;
                    ++seen;
                    // Open, so that what it held can still be told once it is removed.
                    const int taken = ::open(QFile::encodeName(item.path()), O_RDONLY | O_CLOEXEC);
                    struct stat status {};
                    if (taken >= 0 && item.removeLeftover() && ::fstat(taken, &status) == 0) {
                        EXPECT_EQ(status.st_size, 0) << "Only one that had not begun to be written";
                    }
                    if (taken >= 0)
                        ::close(taken);
                }
        });
        EXPECT_NO_THROW(file.write(content));
        done = true;
        other.join();
    }
    ASSERT_GT(seen, 0) << "The write was never caught under way";
    EXPECT_EQ(contentOf(file).size(), content.size());
    EXPECT_THAT(namesIn(folder), ElementsAre("table"));

    // What a killed write left: its lock went with it. The shell says so once flock, which shares the lock
    // with it, has ended, so that the shell alone holds it.
    const FileItem leftover = box.file("data/.Pairlume-save-0123456789abcdef", "half");
    QProcess holder;
    holder.start("sh", {"-c", "exec 9<>\"$0\" && flock 9 && echo held && exec sleep 60", leftover.path()});
    ASSERT_TRUE(holder.waitForReadyRead());
    ASSERT_EQ(platform::FileLock(leftover, 0ms).state(), platform::FileLock::State::busy);
    EXPECT_FALSE(leftover.removeLeftover());
    holder.kill();
    ASSERT_TRUE(holder.waitForFinished());
    EXPECT_TRUE(leftover.removeLeftover());
    EXPECT_FALSE(leftover.exists());
}

TEST(FileItems, AMoveNeverGoesOverAnItemEvenOneMadeInItsPlaceMeanwhile)
{
    const Sandbox box;
    const FileItem from = box.at("from");
    const FileItem to = box.at("to");
    const auto kind = [](const FileItem& item) {
        return item.isAlias() ? "alias" : item.isFolder() ? "folder" : "file " + contentOf(item);
    };
    const auto aFile = [&](const QString& name) { return [&, name] { box.file(name, name.toUtf8()); }; };
    const auto aFolder = [&](const QString& name) { return [&, name] { box.folder(name); }; };
    // Where a plain rename would replace what is there.
    const std::tuple<const char*, std::function<void()>, std::function<void()>> cases[] = {
        {"a file over a file", aFile("from"), aFile("to")},
        {"a file over an alias", aFile("from"), [&] { box.link("to", "nowhere"); }},
        {"a folder over an empty folder", aFolder("from"), aFolder("to")}};
    enum class Disk { withTheFlag, withoutTheFlag, withoutTheFlagOrHardLinks };
    for (const Disk place : {Disk::withTheFlag, Disk::withoutTheFlag, Disk::withoutTheFlagOrHardLinks}) {
        SCOPED_TRACE(place == Disk::withTheFlag      ? "on a disk with RENAME_NOREPLACE"
                     : place == Disk::withoutTheFlag ? "on a disk without it"
                                                     : "on a disk without it or hard links");
        std::optional<DiskWithoutNoReplace> disk;
        if (place != Disk::withTheFlag)
            disk.emplace(nullptr, place == Disk::withoutTheFlag ? HardLinks::work : HardLinks::none);
        for (const auto& [what, makeFrom, makeTo] : cases) {
            SCOPED_TRACE(what);
            makeFrom();
            makeTo();
            const auto before = std::pair(kind(from), kind(to));
            EXPECT_THROW(from.moveTo(to), Failure);
            EXPECT_EQ(std::pair(kind(from), kind(to)), before);
            from.remove();
            to.remove();
        }

        // Another program makes the same name at the same moment: one of the two has it, never both. Without
        // hard links, a check just before the rename is the best that can be done.
        for (int round = 0; round < 2000 && !HasFailure() && place != Disk::withoutTheFlagOrHardLinks;
             ++round) {
            box.file("from", "moved");
            std::atomic<bool> go = false;
            bool made = false;
            std::thread other([&] {
                while (!go)
                    std::this_thread::yield();
                const int file =
                    ::open(QFile::encodeName(to.path()), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
                made = file >= 0 && ::write(file, "made", 4) == 4;
                if (file >= 0)
                    ::close(file);
            });
            go = true;
            const bool moved = platform::succeeds([&] { from.moveTo(to); });
            other.join();
            EXPECT_NE(moved, made) << "in round " << round;
            EXPECT_EQ(contentOf(to), moved ? "moved" : "made");
            EXPECT_NE(from.exists(), moved) << "Under one name only, in round " << round;
            to.remove();
            if (from.exists())
                from.remove();
        }
    }
}

TEST(FileItems, OnADiskWithoutRenameNoReplaceAMovedItemEndsUnderOneNameAndNeverOverAnother)
{
    const Sandbox box;
    const FileItem from = box.at("from");
    const FileItem to = box.at("to");
    const auto kind = [](const FileItem& item) {
        if (item.isAlias())
            return "alias to " + QFile::symLinkTarget(item.path()).toUtf8();
        return item.isFolder() ? "folder of " + contentOf(item.child("inside")) : "file " + contentOf(item);
    };
    const std::pair<const char*, std::function<void()>> items[] = {
        {"a file", [&] { box.file("from", "moved"); }},
        {"an alias", [&] { box.link("from", box.file("target").path()); }},
        // Which has no hard links.
        {"a folder", [&] { box.file("from/inside", "moved"); }}};
    for (const auto& [what, make] : items)
        for (const bool another : {false, true}) {
            SCOPED_TRACE(std::string(what) + (another ? ", and another item made in its place" : ""));
            make();
            const QByteArray before = kind(from);
            // At the last moment, once the move has looked for the name and not found it.
            bool made = false;
            const DiskWithoutNoReplace disk([&](const char* destination) {
                if (another && !made && QFile::decodeName(destination) == to.path())
                    made = box.file("to", "made").exists();
            });
            const bool moved = platform::succeeds([&] { from.moveTo(to); });
            EXPECT_NE(moved, made);
            EXPECT_NE(from.exists(), moved) << "Under one name only";
            EXPECT_EQ(kind(moved ? to : from), before);
            if (made) {
                EXPECT_EQ(contentOf(to), "made");
            }
            for (const FileItem& item : {from, to})
                std::filesystem::remove_all(QFile::encodeName(item.path()).toStdString());
        }
}

TEST(FileLocks, AreHeldInTurnAndABusyOneIsWaitedForBriefly)
{
    using State = platform::FileLock::State;
    constexpr auto kPatience = 50ms;
    const Sandbox box;
    const FileItem file = box.at("lock");
    TestLoop loop;
    // How a lock asked for on the program's thread turns out, and how long it took on the program's clock.
    const auto ask = [&] {
        std::pair<State, platform::Duration> outcome;
        loop.act([&] {
            const platform::Duration before = loop.now();
            outcome = {platform::FileLock(file, kPatience).state(), loop.now() - before};
        });
        return outcome;
    };
    std::optional<platform::FileLock> first(std::in_place, file, 0ms);
    ASSERT_EQ(first->state(), State::held);
    const auto [busy, waited] = ask();
    EXPECT_EQ(busy, State::busy);
    EXPECT_GE(waited, kPatience);

    loop.scheduleThroughHolds(kPatience / 2, [&] { first.reset(); });
    const auto [held, waitedForIt] = ask();
    EXPECT_EQ(held, State::held) << "Taken as soon as the other holder lets go";
    EXPECT_GE(waitedForIt, kPatience / 2);
    EXPECT_LT(waitedForIt, kPatience);
    EXPECT_EQ(platform::FileLock(file, 0ms).state(), State::held);
}

TEST(FileLocks, AreNotHadWhereAnythingButAPlainFileIsAndNeverFollowAnAlias)
{
    const Sandbox box;
    const FileItem planted = box.folder("elsewhere").child("planted");
    const FileItem kept = box.file("elsewhere/kept", "kept");
    for (const FileItem& lock :
         {box.link("data/dangling", planted.path()), box.link("data/kept", kept.path()),
          box.pipe("data/pipe"), box.folder("data/folder"), box.at("missing/lock")})
        EXPECT_EQ(platform::FileLock(lock, 0ms).state(), platform::FileLock::State::unavailable)
            << lock.name().toStdString();
    EXPECT_THAT(namesIn(box.at("elsewhere")), ElementsAre("kept"));
    EXPECT_EQ(contentOf(kept), "kept");
    EXPECT_EQ(platform::FileLock(box.at("data/lock"), 0ms).state(), platform::FileLock::State::held);
}

TEST(Pictures, APhotoIsTurnedUprightAndReduced)
{
    const Sandbox box;
    QImage photo(2400, 1600, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    for (int y = 0; y < photo.height(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(photo.scanLine(y)), 1200, qRgb(255, 0, 0));
    QBuffer jpeg;
    photo.save(&jpeg, "jpeg");
    // An EXIF block that says: turn a quarter clockwise.
    const auto exif =
        QByteArray::fromHex("ffe100224578696600004d4d002a00000008000101120003000000010006000000000000");
    const auto loaded = platform::loadImage(box.file("photo.png", jpeg.buffer().insert(2, exif)), {100, 142});

    EXPECT_EQ(loaded.originalSize, QSize(1600, 2400));
    EXPECT_EQ(loaded.image.size(), QSize(100, 142));
    EXPECT_GT(qRed(loaded.image.pixel(90, 10)), 200);
    EXPECT_GT(qBlue(loaded.image.pixel(10, 130)), 200);
}

TEST(Keyboard, FollowsTheKeysThatHurryAnAnimation)
{
    platform::watchKeyboard();
    QWidget window;
    QTest::keyPress(&window, Qt::Key_Tab);
    QTest::keyPress(&window, Qt::Key_Escape);
    QTest::keyRelease(&window, Qt::Key_Escape);
    EXPECT_TRUE(isDown(Key::Tab));
    EXPECT_FALSE(isDown(Key::Escape));
    QEvent leaving(QEvent::ApplicationDeactivate);
    QCoreApplication::sendEvent(qApp, &leaving);
    EXPECT_FALSE(isDown(Key::Tab));
}

TEST(Keyboard, AHeldKeyOnlyRepeatsInTheWindowWhereItWentDown)
{
    platform::watchKeyboard();
    QLineEdit first;
    QLineEdit second;
    const auto press = [](QLineEdit& field, bool repeated) {
        field.show();
        QKeyEvent event(QEvent::KeyPress, Qt::Key_A, {}, "a", repeated);
        QCoreApplication::sendEvent(field.windowHandle(), &event);
    };
    press(first, false);
    press(first, true);
    press(second, true);
    EXPECT_EQ(first.text(), "aa");
    EXPECT_EQ(second.text(), "");
}

TEST(Keyboard, LetsGoOfAKeyWhoseReleaseWillNotCome)
{
    platform::watchKeyboard();
    struct Way {
        const char* name;
        std::function<void(QWidget& window, QDialog& dialog)> away;
    };
    // The system drops a release meant for a window that has gone, or that a modal one blocks.
    const Way ways[] = {
        {"the press closed its window", [](QWidget& window, QDialog&) { window.hide(); }},
        {"a modal dialog opened over its window",
         [](QWidget& window, QDialog& dialog) {
             dialog.setModal(true);
             dialog.show();
             QTest::keyRelease(window.windowHandle(), Qt::Key_Space);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        QWidget window;
        QDialog dialog;
        window.show();
        QTest::keyPress(window.windowHandle(), Qt::Key_Space);
        ASSERT_TRUE(isDown(Key::Space));
        way.away(window, dialog);
        EXPECT_FALSE(isDown(Key::Space));

        dialog.show();
        QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Space, {}, " ", true);
        QCoreApplication::sendEvent(dialog.windowHandle(), &repeated);
        EXPECT_TRUE(isDown(Key::Space)) << "A key still held comes back with its next repeat";
        QTest::keyRelease(dialog.windowHandle(), Qt::Key_Space);
    }
}

/// On the session bus of the test run.
class Bus : public testing::Test {
protected:
    /// What the desktop portal says of the colour scheme: 1 for dark, 2 for light.
    static void announce(uint scheme)
    {
        QDBusConnection::sessionBus().send(QDBusMessage::createSignal("/org/freedesktop/portal/desktop",
                                                                      "org.freedesktop.portal.Settings",
                                                                      "SettingChanged")
                                           << "org.freedesktop.appearance"
                                           << "color-scheme" << QVariant::fromValue(QDBusVariant(scheme)));
    }

    /// Runs `check` in the game's style, in the dark appearance and then in the light one.
    static void inEachAppearance(const std::function<void(bool dark)>& check)
    {
        QApplication::setStyle(new platform::Style);
        const platform::Appearance appearance;
        for (const bool dark : {true, false}) {
            SCOPED_TRACE(dark ? "dark" : "light");
            announce(dark ? 1 : 2);
            ASSERT_TRUE(QTest::qWaitFor([&] { return platform::isDarkAppearance() == dark; }));
            check(dark);
        }
    }
};

TEST_F(Bus, TheAppearanceFollowsThePortalAndGoesBackToTheDesktopsPalette)
{
    const platform::Appearance appearance;
    announce(1);
    EXPECT_TRUE(QTest::qWaitFor(platform::isDarkAppearance));
    announce(0);
    EXPECT_TRUE(QTest::qWaitFor(std::not_fn(platform::isDarkAppearance)));
}

namespace {

/// The starkest of the first two pixels that stand out on the row `y`, coming from the side `x`.
double EdgeContrast(const QImage& image, int x, int y)
{
    const int step = x == 0 ? 1 : -1;
    const QColor behind = image.pixelColor(x, y);
    for (; x >= 0 && x < image.width(); x += step)
        if (Contrast(image.pixelColor(x, y), behind) > 1.1)
            return std::max(Contrast(image.pixelColor(x, y), behind),
                            Contrast(image.pixelColor(x + step, y), behind));
    return 1;
}

/// A slider drawn as it is once the keyboard has brought the focus to it, which a test window cannot be sure
/// to be given.
class FocusedSlider : public QSlider {
public:
    FocusedSlider() : QSlider(Qt::Horizontal) {}

private:
    void paintEvent(QPaintEvent*) override
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
        option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
        QPainter painter(this);
        style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
    }
};

} // namespace

TEST_F(Bus, EveryControlStandsOutFromTheWindowBehindIt)
{
    inEachAppearance([&](bool) {
        QWidget window;
        window.resize(200, 400);
        auto* half = new QSlider(Qt::Horizontal);
        half->setValue(50);
        // Its handle ends the row.
        auto* full = new QSlider(Qt::Horizontal);
        full->setValue(full->maximum());
        full->setObjectName("at its maximum");
        auto* focused = new FocusedSlider;
        focused->setValue(50);
        focused->setObjectName("with the focus");
        auto* tree = new QTreeWidget;
        auto* usual = new QPushButton("Ok");
        usual->setDefault(true);
        const QList<QWidget*> controls = {new QCheckBox("Box"),
                                          new QRadioButton("Radio"),
                                          new QLineEdit,
                                          new QPushButton("Button"),
                                          new QComboBox,
                                          half,
                                          full,
                                          focused,
                                          tree,
                                          usual};
        int y = 10;
        for (QWidget* control : controls) {
            control->setParent(&window);
            control->setGeometry(10, y, 120, control == tree ? 60 : 22);
            y += control->height() + 10;
        }
        window.show();
        const QImage image = window.grab().toImage();
        for (QWidget* control : controls) {
            const QImage row = image.copy(0, control->y() + control->height() / 2, 140, 1);
            EXPECT_GE(std::min(EdgeContrast(row, 0, 0), EdgeContrast(row, row.width() - 1, 0)), 3)
                << control->metaObject()->className() << " " << control->objectName().toStdString();
        }
    });
}

namespace {

/// The pixels of the column `x` of `image`, from `from` on towards `to`, as a row.
QImage Column(const QImage& image, int x, int from, int to)
{
    const int step = to >= from ? 1 : -1;
    QImage line(std::abs(to - from) + 1, 1, QImage::Format_RGB32);
    for (int i = 0; i < line.width(); ++i)
        line.setPixelColor(i, 0, image.pixelColor(x, from + i * step));
    return line;
}

/// The options with which `bar` is drawn, which it keeps to itself.
QStyleOptionSlider OptionsOf(const QScrollBar& bar)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    return option;
}

} // namespace

TEST_F(Bus, AScrollBarStandsOutFromTheRowsAndItsThumbFromItsGroove)
{
    inEachAppearance([&](bool) {
        QWidget window;
        window.resize(240, 200);
        // A list with tinted rows, and a text that stays black on white in either appearance.
        auto* list = new Liste({&window, "list", {10, 10, 200, 80}}, {11}, {22, Liste::kLeReste}, 20);
        for (int row = 0; row < 12; ++row)
            list->Ajouter({});
        auto* text = new QPlainTextEdit(QString("line\n").repeated(40), &window);
        QPalette paper = text->palette();
        paper.setColor(QPalette::Base, Qt::white);
        paper.setColor(QPalette::Text, Qt::black);
        text->setPalette(paper);
        text->setGeometry(10, 110, 200, 80);
        window.show();
        const QImage image = window.grab().toImage();

        for (QAbstractScrollArea* area : std::initializer_list<QAbstractScrollArea*>{list, text}) {
            SCOPED_TRACE(area->metaObject()->className());
            const QScrollBar& bar = *area->verticalScrollBar();
            ASSERT_TRUE(bar.isVisible() && bar.maximum() > 0);
            const QPoint corner = bar.mapTo(&window, QPoint());
            // From within each of two rows, one tinted and one not, to the bar.
            for (const int y : {10, 30}) {
                const int row = area->viewport()->mapTo(&window, QPoint(0, y)).y();
                const QImage across = image.copy(corner.x() - 20, row, 20 + bar.width() / 2, 1);
                EXPECT_GE(EdgeContrast(across, 0, 0), 3) << "row at " << y;
            }
            const QStyleOptionSlider option = OptionsOf(bar);
            const auto within = [&](QStyle::SubControl part) {
                return bar.style()
                    ->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar)
                    .translated(corner);
            };
            const QRect thumb = within(QStyle::SC_ScrollBarSlider);
            const QPoint groove = within(QStyle::SC_ScrollBarAddPage).center();
            EXPECT_GE(Contrast(image.pixelColor(thumb.center()), image.pixelColor(groove)), 3) << "Its fill";
            EXPECT_GE(EdgeContrast(Column(image, groove.x(), groove.y(), thumb.top()), 0, 0), 3) << "Its end";
        }
    });
}

TEST_F(Bus, AListFramesItsCurrentRowWhereTheKeyboardBringsTheFocus)
{
    inEachAppearance([&](bool) {
        QWidget window;
        window.resize(240, 140);
        auto* list = new Liste({&window, "list", {10, 10, 200, 120}}, {11}, {22, Liste::kLeReste}, 20);
        for (int row = 0; row < 5; ++row)
            list->Ajouter({}).setCheckState(0, Qt::Checked);
        window.show();
        window.activateWindow();
        list->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->hasFocus(); }));
        list->selectionModel()->setCurrentIndex(list->model()->index(2, 1), QItemSelectionModel::NoUpdate);
        ASSERT_TRUE(list->selectedItems().isEmpty());
        const QImage image = window.grab().toImage();

        // From the middle of the row up to its frame, beside the check box and under the name.
        const QRect row = list->visualItemRect(list->topLevelItem(2));
        for (const int x : {row.left() + 30, row.center().x()}) {
            const QPoint middle = list->viewport()->mapTo(&window, QPoint(x, row.center().y()));
            const QPoint top = list->viewport()->mapTo(&window, QPoint(x, row.top() - 2));
            EXPECT_GE(EdgeContrast(Column(image, middle.x(), middle.y(), top.y()), 0, 0), 3) << "at " << x;
        }
    });
}

TEST_F(Bus, ASlidersGrooveIsFilledFromItsMinimumAndEdgedInTheFocusColourWithTheKeyboardsFocus)
{
    inEachAppearance([&](bool) {
        const struct {
            Qt::Orientation orientation;
            bool inverted;
            double minimumAt; ///< Along the slider, from its left or its top.
        } cases[] = {{Qt::Horizontal, false, 0},
                     {Qt::Horizontal, true, 1},
                     {Qt::Vertical, false, 1},
                     {Qt::Vertical, true, 0}};
        for (const auto& [orientation, inverted, minimumAt] : cases) {
            SCOPED_TRACE(testing::Message() << orientation << (inverted ? " inverted" : ""));
            QSlider slider(orientation);
            slider.setInvertedAppearance(inverted);
            slider.resize(orientation == Qt::Horizontal ? QSize(200, 22) : QSize(22, 200));
            slider.setValue(25);
            slider.show();
            const QImage image = slider.grab().toImage();
            // Along its middle, well away from the handle at a quarter of the way.
            const auto at = [&](double along) {
                const int length = orientation == Qt::Horizontal ? image.width() : image.height();
                const int place = static_cast<int>(std::abs(along - minimumAt) * (length - 1));
                return orientation == Qt::Horizontal ? image.pixelColor(place, image.height() / 2)
                                                     : image.pixelColor(image.width() / 2, place);
            };
            EXPECT_GT(at(0.08).hsvSaturationF(), 0.3) << "The filled part";
            EXPECT_LT(at(0.92).hsvSaturationF(), 0.1) << "The rest";
        }

        // The edge of the groove's unfilled part, where the keyboard has brought the focus and where not.
        QWidget window;
        window.resize(220, 80);
        QSlider plain(Qt::Horizontal, &window);
        FocusedSlider focused;
        focused.setParent(&window);
        for (QSlider* slider : std::initializer_list<QSlider*>{&plain, &focused}) {
            slider->setValue(50);
            slider->setGeometry(10, slider == &plain ? 10 : 40, 200, 22);
        }
        window.show();
        const QImage image = window.grab().toImage();
        const auto edge = [&](const QSlider& slider) {
            const int x = slider.x() + slider.width() * 3 / 4;
            const QImage down = Column(image, x, slider.y(), slider.geometry().bottom());
            for (int y = 1; y < down.width(); ++y)
                if (Contrast(down.pixelColor(y, 0), down.pixelColor(0, 0)) > 1.1)
                    return down.pixelColor(y, 0);
            return down.pixelColor(0, 0);
        };
        const QColor highlight = QApplication::palette().color(QPalette::Highlight);
        EXPECT_LT(edge(plain).hsvSaturationF(), 0.1);
        EXPECT_GT(edge(focused).hsvSaturationF(), 0.15);
        EXPECT_LT(std::abs(edge(focused).hsvHue() - highlight.hsvHue()), 20);
    });
}

TEST(Style, KeepsTheTwoDotsApartInMenusAndInTextsThatDrawThemselves)
{
    QApplication::setStyle(new platform::Style);
    // Apart, so that a letter's dots cannot meet its neighbour's.
    const QString dotted = "ä ö ü Ä Ö Ü ë";
    const QString plain = "a o u A O U e";
    QPlainTextEdit text;
    text.setFont(platform::systemFont(11));
    text.resize(300, 60);
    text.show();
    using Shot = std::function<QImage(const QString&, qreal)>;
    const std::pair<std::string, Shot> shots[] = {
        // A pop-up menu's list draws its rows as a menu does.
        {"menu",
         [](const QString& caption, qreal scale) {
             QMenu menu;
             QAction* action = menu.addAction(caption);
             menu.adjustSize();
             // Within the menu's frame.
             return picture(menu, menu.actionGeometry(action).adjusted(0, 2, 0, -2), scale);
         }},
        {"text", [&](const QString& content, qreal scale) {
             text.setPlainText(content);
             return picture(*text.viewport(), text.viewport()->rect(), scale);
         }}};
    for (const qreal scale : {1.0, 2.0})
        for (const auto& [name, shot] : shots) {
            const QImage withDots = shot(dotted, scale);
            EXPECT_EQ(dotsApart(withDots, shot(plain, scale)), 14) << name << " at a scale of " << scale;
        }
}

namespace {

/// Qt's warnings of a paint event within another, heard while it lives.
class RecursiveRepaints {
public:
    RecursiveRepaints()
    {
        heard_ = 0;
        previous_ = qInstallMessageHandler(&hear);
    }
    ~RecursiveRepaints() { qInstallMessageHandler(previous_); }
    RecursiveRepaints(const RecursiveRepaints&) = delete;
    RecursiveRepaints& operator=(const RecursiveRepaints&) = delete;

    static int heard() { return heard_; }

private:
    static void hear(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (message.contains("Recursive repaint"))
            ++heard_;
        else
            previous_(type, context, message);
    }

    static inline QtMessageHandler previous_ = nullptr;
    static inline int heard_ = 0;
};

} // namespace

TEST(Style, RedrawsTheTextOfFieldsAndLabelsWithinTheirOwnPaintOnTheScreen)
{
    QApplication::setStyle(new platform::Style);
    QWidget window;
    window.resize(300, 60);
    auto* field = new QLineEdit(&window);
    field->setGeometry(10, 5, 280, 22);
    auto* label = new QLabel(&window);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setGeometry(10, 32, 280, 22);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Without its cursor, which may stand where a dot does.
    field->clearFocus();
    const RecursiveRepaints warnings;
    for (const auto& [widget, write] : {std::pair<QWidget*, std::function<void(const QString&)>>{
                                            field, [&](const QString& text) { field->setText(text); }},
                                        {label, [&](const QString& text) { label->setText(text); }}}) {
        // As the screen shows it, painted through the window's own paint event rather than rendered apart.
        const auto shot = [&](const QString& text) {
            write(text);
            widget->repaint();
            const QPoint at = widget->mapTo(&window, QPoint());
            return window.screen()
                ->grabWindow(window.winId(), at.x(), at.y(), widget->width(), widget->height())
                .toImage();
        };
        for (const auto& [dotted, plain] : oneTwoDotLetterEach()) {
            const QImage withDots = shot(dotted);
            EXPECT_EQ(dotsApart(withDots, shot(plain)), 2)
                << dotted.toStdString() << " in a " << widget->metaObject()->className();
        }
    }
    EXPECT_EQ(RecursiveRepaints::heard(), 0);
}

TEST(Style, MovesNothingButTheLettersWithTwoDots)
{
    QFont font("Liberation Mono");
    font.setPixelSize(10);
    const QString before = "Bxyz M";
    const QString text = before + "üller Qwert";
    const QRectF where(3.3, 2, 290, 16);
    // As a control draws: moved, clipped and in a colour of its own.
    const QPoint offset(5, 1);
    const QRect clip(0, 0, 80, 20);
    const auto write = [&](QPainter& painter) {
        painter.translate(offset);
        painter.setClipRect(clip);
        painter.setPen(Qt::darkBlue);
        painter.drawText(where, Qt::AlignLeft | Qt::AlignTop, text);
    };
    const auto draw = [&](bool apart) {
        QImage image(300, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.translate(1, 0);
        apart ? platform::drawWithDotsApart(painter, write) : write(painter);
        return image;
    };
    const QImage usual = draw(false);
    const QImage apart = draw(true);
    const QFontMetricsF metrics(font);
    const qreal letter = 1 + offset.x() + where.left() + metrics.horizontalAdvance(before);
    std::set<int> moved;
    for (int x = 0; x < usual.width(); ++x)
        for (int y = 0; y < usual.height(); ++y)
            if (usual.pixel(x, y) != apart.pixel(x, y))
                moved.insert(x);
    ASSERT_FALSE(moved.empty()) << "At 10 pixels this ü's dots are apart only once it is moved";
    EXPECT_GE(*moved.begin(), qFloor(letter) - 1);
    EXPECT_LE(*moved.rbegin(), qCeil(letter + metrics.horizontalAdvance(u'ü')));
}

TEST(Style, DrawsTheTextOfARowOnceAndAlone)
{
    QApplication::setStyle(new platform::Style);
    // Half-transparent ink on white: where it covers a pixel once that pixel is half dark, and darker where
    // it is drawn again, as when Qt draws a row's text under the style's.
    constexpr int kInk = 128;
    QTreeWidget list;
    list.setHeaderHidden(true);
    list.setRootIsDecorated(false);
    // Bold and large enough that some pixels are wholly covered.
    list.setFont(platform::systemFont(18, true));
    QPalette palette = list.palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 0, kInk));
    palette.setColor(QPalette::Base, Qt::white);
    list.setPalette(palette);
    list.resize(300, 80);
    auto* row = new QTreeWidgetItem;
    // High enough that the style has no reason to move the text.
    row->setSizeHint(0, {0, 40});
    list.addTopLevelItem(row);
    // The second goes through the painter that keeps the dots apart.
    for (const qreal scale : {1.0, 2.0})
        for (const QString text : {"Mill", "Müller"}) {
            row->setText(0, text);
            const QImage image = picture(*list.viewport(), list.visualItemRect(row), scale);
            int darkest = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    darkest = std::max(darkest, 255 - qGray(image.pixel(x, y)));
            EXPECT_NEAR(darkest, kInk, 2) << text.toStdString() << " at a scale of " << scale;
        }
}

TEST(Style, APopupMenuShowsBothEndsOfARowTooLongForIt)
{
    QApplication::setStyle(new platform::Style);
    QComboBox popup;
    popup.setFont(platform::systemFont(13));
    popup.resize(290, 20);
    const auto shot = [&](const QString& row, qreal scale) {
        popup.clear();
        popup.addItem(row);
        return picture(popup, popup.rect(), scale);
    };
    // A deck's name without a break, as the score-entry dialog offers it.
    const QString digits = QString("0123456789").repeated(23);
    for (const qreal scale : {1.0, 2.0}) {
        const QImage whole = shot(digits, scale);
        for (const qsizetype at : {qsizetype{0}, digits.size() - 1}) {
            QString changed = digits;
            changed[at] = u'5';
            EXPECT_NE(shot(changed, scale), whole) << "Digit " << at << " at a scale of " << scale;
        }
    }
}

TEST(Opener, StartsAProgramWithoutAShell)
{
    const Sandbox box;
    const FileItem tool = box.file("a tool; touch injected", "#!/bin/sh\ntouch started\n");
    EXPECT_FALSE(platform::opener().launch(tool));
    QFile::setPermissions(tool.path(), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_TRUE(platform::opener().launch(tool));
    EXPECT_TRUE(QTest::qWaitFor([&] { return box.at("started").exists(); }));
    EXPECT_FALSE(box.at("injected").exists());
}

namespace {

/// An xdg-open that notes in "bin/given" what it is handed, then goes on as `rest` says; the only program on
/// the PATH, which the caller puts back.
FileItem StandInOpener(const Sandbox& box, const QByteArray& rest)
{
    const FileItem given = box.at("bin/given");
    if (!rest.isNull()) {
        const FileItem script =
            box.file("bin/xdg-open", "#!/bin/sh\necho \"$1\" >\"${0%/*}/given\"\n" + rest);
        QFile::setPermissions(script.path(), QFile::ReadOwner | QFile::ExeOwner);
    }
    qputenv("PATH", box.at("bin").path().toUtf8());
    return given;
}

/// The line that the stand-in noted, once it is whole: the shell makes the file before it writes to it.
QByteArray HandedTo(const FileItem& given)
{
    if (!QTest::qWaitFor([&] { return given.exists() && contentOf(given).endsWith('\n'); },
                         kHangs.count() * 1000)) {
        ADD_FAILURE() << "The stand-in noted no whole line";
        return {};
    }
    return contentOf(given);
}

} // namespace

TEST(Opener, HearsFromTheDesktopWhenNothingCouldOpenAThing)
{
    const QByteArray path = qgetenv("PATH");
    const auto restorePath = qScopeGuard([&] { qputenv("PATH", path); });
    const struct {
        const char* name;
        QByteArray xdgOpen;
        bool fails;
    } cases[] = {
        {"no opener at all", {}, true},
        {"no program for the type", "exit 3\n", true},
        {"an opener that dies", "kill -9 $$\n", true},
        {"a viewer that took it", "", false},
    };
    for (const auto& [name, xdgOpen, fails] : cases) {
        const Sandbox box;
        const FileItem given = StandInOpener(box, xdgOpen);
        const FileItem guide = box.file("a guide !.pdf");
        bool told = false;
        platform::opener().openItem(guide, [&] { told = true; });
        if (fails) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return told; }, kHangs.count() * 1000)) << name;
        }
        if (!xdgOpen.isNull()) {
            EXPECT_EQ(HandedTo(given), guide.path().toUtf8() + '\n') << name;
        }
        if (!fails) {
            QTest::qWait(200);
            EXPECT_FALSE(told) << name;
        }
    }
}

TEST(Opener, WithoutAFileManagerOpensTheFolderOfAnItem)
{
    const QByteArray path = qgetenv("PATH");
    const auto restorePath = qScopeGuard([&] { qputenv("PATH", path); });
    // The test run's bus has no file manager.
    for (const int status : {0, 3}) {
        const Sandbox box;
        const FileItem given = StandInOpener(box, "exit " + QByteArray::number(status) + '\n');
        const FileItem table = box.file("scores/Scores 12C Classic.txt");
        bool told = false;
        platform::opener().reveal(table, [&] { told = true; });
        EXPECT_EQ(QString(HandedTo(given)), box.at("scores").path() + "\n") << status;
        if (status != 0) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return told; }, kHangs.count() * 1000));
        } else {
            QTest::qWait(200);
            EXPECT_FALSE(told);
        }
    }
}
