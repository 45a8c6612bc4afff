// Run through scripts/bench, which gives each measure a screen and a process of its own.

#include "harness/program.h"
#include "platform/desktop.h"
#include "platform/picture.h"
#include "platform/random.h"

#include <QApplication>
#include <QEventLoop>
#include <QMenu>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <sndfile.h>

namespace {

using Clock = std::chrono::steady_clock;
using Samples = std::vector<double>;

double millisecondsSince(Clock::time_point start)
{
    return (Clock::now() - start) / 1.0ms;
}

double median(Samples samples)
{
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}

void report(const QString& what, const QString& figure, const QString& goal)
{
    printf("%-46s %-44s goal: %s\n", qPrintable(what), qPrintable(figure), qPrintable(goal));
}

QString in(const QString& unit, double value)
{
    return QString::number(value, 'f', 1) + ' ' + unit;
}

QString beside(const QString& unit, double game, double bare)
{
    return QString("%1, bare %2: %3 x").arg(in(unit, game), in(unit, bare)).arg(game / bare, 0, 'f', 2);
}

QString readProc(const QString& path)
{
    QFile file("/proc/" + path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QString();
}

double residentMegabytes(qint64 process = QCoreApplication::applicationPid())
{
    return readProc(QString("%1/status").arg(process)).section("VmRSS:", 1).section("kB", 0, 0).toDouble() /
           1024;
}

double processorMilliseconds(qint64 process)
{
    double total = 0;
    for (const QString& thread : namesIn(FileItem(QString("/proc/%1/task").arg(process))))
        total +=
            readProc(QString("%1/task/%2/schedstat").arg(process).arg(thread)).section(' ', 0, 0).toDouble();
    return total / 1e6;
}

void runUntil(const std::function<bool()>& condition)
{
    while (!condition())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

/// An empty home folder, but for preferences that spare the program its first launch.
class Home : public Sandbox {
public:
    explicit Home(const QByteArray& prefs = {})
    {
        qputenv("XDG_DATA_HOME", root().path().toUtf8());
        file("org.pairlume.Pairlume Datas/Pairlume Prefs.txt", "VersionPrefs :@: Prefs v.1.8\n" + prefs);
    }
};

/// The game, in this process and in real time, noting when its board is painted.
class Running : public QObject {
public:
    explicit Running(const QByteArray& prefs = {}) : home(prefs)
    {
        application.Event_Opening();
        runUntil(isIdle);
        canvas = winMain().findChild<QWidget*>("CanvPlat");
        canvas->installEventFilter(this);
    }

    /// Starts a new game, and gives the time until its deck is loaded.
    double load(const FileItem& deck)
    {
        app().DossJeuCourant = deck;
        winMain().scores.NomFichScores.clear();
        const auto start = Clock::now();
        app().FichierNouvellePartie_Action();
        runUntil([] { return !winMain().scores.NomFichScores.isEmpty(); });
        return millisecondsSince(start);
    }

    void click(Case cell) const { QTest::mouseClick(canvas, Qt::LeftButton, {}, cell.Cadre().center()); }

    /// The time from `start` to the next frame.
    double nextFrame(Clock::time_point start)
    {
        frames.clear();
        runUntil([this] { return !frames.empty(); });
        return millisecondsSince(start);
    }

    struct Frame {
        Clock::time_point time;
        double processorTime;
    };

    const Home home;
    App application;
    QWidget* canvas = nullptr;
    std::vector<Frame> frames;

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        timespec used{};
        if (event->type() == QEvent::Paint && clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used) == 0)
            frames.push_back({Clock::now(), static_cast<double>(used.tv_sec) * 1e3 +
                                                static_cast<double>(used.tv_nsec) / 1e6});
        return false;
    }
};

/// Starts a program, and gives the time until the window manager lists its first window.
double launch(QProcess& program, const QString& name)
{
    QProcess spy;
    spy.start("xprop", {"-root", "-spy", "_NET_CLIENT_LIST"});
    spy.waitForReadyRead();
    spy.readAll();
    const auto start = Clock::now();
    program.start(QCoreApplication::applicationDirPath() + '/' + name, QStringList());
    while (spy.waitForReadyRead() && !spy.readAll().contains("0x")) {
    }
    const double elapsed = millisecondsSince(start);
    spy.kill();
    spy.waitForFinished();
    return elapsed;
}

void measureStart()
{
    constexpr int kRuns = 11;
    const Home home;
    std::map<QString, Samples> times;
    std::map<QString, Samples> memory;
    Samples idle;
    for (int run = 0; run < kRuns; ++run) {
        for (const QString name : {"pairlume", "pairlume_bare_window"}) {
            QProcess program;
            times[name].push_back(launch(program, name));
            if (run < 3) {
                QTest::qSleep(name == "pairlume" ? 3500 : 500); // The deal, with its sounds.
                memory[name].push_back(residentMegabytes(program.processId()));
            }
            if (run < 3 && name == "pairlume") {
                QTest::qSleep(5000); // The sound device is let go.
                const double before = processorMilliseconds(program.processId());
                QTest::qSleep(3000);
                idle.push_back(processorMilliseconds(program.processId()) - before);
            }
            program.kill();
            program.waitForFinished();
            QTest::qSleep(200);
        }
    }
    report("Start to first window",
           beside("ms", median(times["pairlume"]), median(times["pairlume_bare_window"])), "1.75 x");
    report("Resident memory, Classic dealt",
           beside("MB", median(memory["pairlume"]), median(memory["pairlume_bare_window"])), "1.75 x");
    report("Idle board, processor time in 3 s", in("ms", median(idle)), "none");
}

void measureAnswer()
{
    Running game("Nb de Cartes :@: 32\nVitesse Donneur :@: 3\n");
    Samples newGames;
    Samples clicks;
    for (int run = 0; run < 5; ++run) {
        const auto start = Clock::now();
        game.load(app().DossJeuCourant);
        newGames.push_back(game.nextFrame(start));
        runUntil(isIdle);
        for (const Case cell : {pairsLeft()[0].first, pairsLeft()[0].second}) {
            const auto clicked = Clock::now();
            game.click(cell);
            clicks.push_back(game.nextFrame(clicked));
            runUntil(isIdle);
        }
    }
    report("New game to first card moving, 32 cards", in("ms", median(newGames)), "400 ms");
    report("Click to first changed frame", in("ms", median(clicks)), "35 ms");
}

void reportFrames(const QString& what, const std::vector<Running::Frame>& frames)
{
    Samples work;
    for (std::size_t frame = 1; frame < frames.size(); ++frame)
        work.push_back(frames[frame].processorTime - frames[frame - 1].processorTime);
    const double rate =
        static_cast<double>(work.size()) / ((frames.back().time - frames.front().time) / 1.0s);
    report(QString("%1 at scale %2").arg(what).arg(app().EcrFdpi),
           in("frames a second, ", rate) + in("ms each", median(work)), "60, under 4 ms");
}

void measureFrames()
{
    Running game("Nb de Cartes :@: 32\nVitesse Retournement :@: 40\n");
    game.load(app().DossJeuCourant);
    game.nextFrame({});
    runUntil([] { return pairsLeft().size() == kNbCases / 2; });
    reportFrames("Deal", game.frames);
    runUntil(isIdle);
    game.click({});
    game.nextFrame({});
    runUntil(isIdle);
    reportFrames("Flip", game.frames);
}

/// Grain makes it as hard to decode as a real photo.
QImage photo()
{
    platform::Random random(1);
    QImage image(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x / 20, y / 15, 100) + 0x010101 * random.between(0, 24));
    return image;
}

FileItem deckOfCopies(const Sandbox& home, const QString& original)
{
    home.folder("Deck/Cartes");
    return home.deck("Deck", "12", [&](const QString& card) {
        home.at(original).copyTo(home.at(card + '.' + original.section('.', -1)));
    });
}

/// What the loader's decoding costs on a single core: the deck's pictures one after another.
double decodingOnOneCore(const FileItem& deck)
{
    const auto start = Clock::now();
    for (const FileItem& card : deck.child("Cartes").children())
        platform::loadImage(card, kTailleCarte * app().EcrFdpi);
    return millisecondsSince(start);
}

void measurePhotos()
{
    constexpr int kRuns = 3;
    Running game("Nb de Cartes :@: 32\nAnimation :@: False\n");
    photo().save(game.home.at("photo.jpg").path(), nullptr, 90);
    const FileItem deck = deckOfCopies(game.home, "photo.jpg");
    Samples oneCore;
    for (int run = 0; run < kRuns; ++run)
        oneCore.push_back(decodingOnOneCore(deck));
    platform::releaseFreeMemory();
    const double before = residentMegabytes();

    double frozen = 0;
    auto lastBeat = Clock::now();
    QTimer beat;
    beat.callOnTimeout([&] {
        frozen = std::max(frozen, millisecondsSince(std::exchange(lastBeat, Clock::now())));
        if (QWidget* notice = QApplication::activeModalWidget()) // About the pictures' size.
            notice->close();
    });
    beat.start(5ms);
    Samples loads;
    for (int run = 0; run < kRuns; ++run) {
        loads.push_back(game.load(deck));
        runUntil(isIdle);
    }
    const double megabytes = static_cast<double>(contentOf(game.home.at("photo.jpg")).size()) / 1e6;
    const double load = median(loads);
    report("32 photos of 12 megapixels and " + in("MB", megabytes),
           QString("%1, one core %2: %3 x; frozen at most %4; %5 more")
               .arg(in("ms", load), in("ms", median(oneCore)))
               .arg(load / median(oneCore), 0, 'f', 2)
               .arg(in("ms", frozen), in("MB", residentMegabytes() - before)),
           "0.4 x, 20 ms, flat");
}

void writeSong(const FileItem& file)
{
    SF_INFO format{0, 44100, 2, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 0, 0};
    SNDFILE* song = sf_open(qPrintable(file.path()), SFM_WRITE, &format);
    platform::Random random(1);
    std::vector<short> second(std::size_t{2} * 44100);
    std::ranges::generate(second, [&] { return random.between(-3000, 3000); });
    for (int seconds = 0; seconds < 180; ++seconds)
        sf_write_short(song, second.data(), std::ssize(second));
    sf_close(song);
}

void measureSongs()
{
    Running game("Nb de Cartes :@: 32\nAnimation :@: False\n");
    writeSong(game.home.at("song.mp3"));
    const FileItem deck = deckOfCopies(game.home, "song.mp3");
    const double before = residentMegabytes();
    Samples loads;
    for (int run = 0; run < 3; ++run) {
        loads.push_back(game.load(deck));
        runUntil(isIdle);
    }
    report("32 MP3 files of three minutes",
           in("ms, ", median(loads)) + in("MB more", residentMegabytes() - before), "1000 ms, 64 MB");
}

void measureLibrary()
{
    const Running game("Animation :@: False\n");
    for (int deck = 0; deck < 1000; ++deck)
        game.home.folder(QString("Own/CardsGames/Collection %1#Deck %2").arg(deck % 40).arg(deck));
    app().DossierPlxSupp = game.home.at("Own");
    auto* menu = winMain().findChild<QMenu*>("FichierChargerJeu");
    Samples builds;
    for (int run = 0; run < 7; ++run) {
        const auto start = Clock::now();
        app().ChargerMenuJeu(false);
        menu->popup({});
        builds.push_back(millisecondsSince(start));
        menu->close();
    }
    report("Menu of 1,000 decks, built and opened", in("ms", median(builds)), "100 ms");
}

/// On the test clock: in real time it would take half an hour.
void measureGames()
{
    TestLoop loop;
    const Home home("DistribAuto :@: True\n");
    App application;
    loop.act([&] { application.Event_Opening(); });
    double afterTen = 0;
    for (int game = 1; game <= 200; ++game) {
        loop.runUntil(isIdle);
        for (const auto& [first, second] : pairsLeft()) {
            for (const Case cell : {first, second})
                loop.act([cell] { winMain().InverserCarte(cell); });
            loop.runUntil(isIdle);
        }
        loop.runFor(1min);
        if (game == 10)
            afterTen = residentMegabytes();
    }
    report("Memory after 10 games and after 200", in("MB, ", afterTen) + in("MB", residentMegabytes()),
           "flat");
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const std::map<QString, void (*)()> measures{{"start", measureStart},   {"answer", measureAnswer},
                                                 {"frames", measureFrames}, {"photos", measurePhotos},
                                                 {"songs", measureSongs},   {"library", measureLibrary},
                                                 {"games", measureGames}};
    measures.at(QApplication::arguments().value(1))();
}
