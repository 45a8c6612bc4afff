#include "companions/win_controle.h"
#include "harness/program.h"
#include "platform/desktop.h"
#include "platform/places.h"
#include "platform/windowing.h"
#include "scores/win_chrono.h"
#include "scores/win_scores.h"
#include "settings/key_layouts.h"
#include "settings/prefs_format.h"
#include "settings/sound_choices.h"
#include "support/files.h"
#include "support/text.h"

#include <QStringEncoder>

#include <cstring>

using namespace Localisation;
using namespace Qt::StringLiterals;
using testing::ElementsAre;
using namespace std::chrono_literals;
using PrefsFormat = Desktop;
using Prefs = Program;

namespace {

/// What is stored for `key` after a line with `value` has been read.
QString reread(const QString& key, const QString& value)
{
    Preferences defaults;
    defaults.reglages.CharTouches = {"default"};
    const QString file = EcrirePreferences(LirePreferences(key.toLower() + " :@: " + value, defaults));
    return file.section('\n' + key + " :@: ", 1).section('\n', 0, 0);
}

} // namespace

TEST_F(PrefsFormat, ValuesAreCheckedAsTheyAreRead)
{
    const QString huge = "99999999999999999999999";
    const std::array<QString, 3> cases[] = {
        {"Mode de Distrib", "4,4,9,,1,3,2", "4,1"},
        {"Pos Tas Cartes", "", "7"},
        {"Taille texte Cartes", "40", "19"},
        {"Taille texte Cartes", "abc", "9"},
        {"Vol Son", "101", "80"},
        {"Vol Son", " 55.9", "55"},
        {"Vitesse Donneur", "32767", "32767"},
        {"Vitesse Donneur", "32768", "10"},
        {"Vitesse Donneur", huge, "10"},
        {"Vol Son", huge, "80"},
        {"Vol Son", '-' + huge, "80"},
        {"Nb de Cartes", huge, "12"},
        {"Taille texte Cartes", huge, "10"},
        {"Mode de Distrib", huge + ",3", "3"},
        {"Pos Tas Cartes", huge, "7"},
        {"Pos Tas Cartes", "5,-" + huge, "5"},
        {"Coord F Jeu", "5," + huge, "-1,-1,0,0"},
        {"Coord F CopyRightPaire", "1,2,3," + huge, "-1,-1,-1,-1"},
        {"Coord F Ctrl", huge + ",2,3,4,120,*", ",,,,120,*,0,0,0"},
        {"AffFenetrPaire", "-3", "0"},
        {"Animation", "yes", "False"},
        {"DistribAuto", " true ", "True"},
        {"Groupe Jeux", "", ""},
        {"Groupe Jeux", ":#\tBirds#", ":#\tBirds#"},
        {"Touches Clavier", "a b c", "default"},
        {"Nom Record", " A :@: B", " A :@: B"},
        {"Date Launch", "2020-02-29 23:59:58", "2020-02-29 23:59:58"},
        {"Coord F Ctrl", "1,2,3,4,120,*,7,8,9", "1,2,3,4,120,*,0,0,0"},
        {"Coord F Chrono", "12,-3", "12,-3"},
        // Never known: not the screen's corner.
        {"Coord F Chrono", " ", ""},
        {"Coord F Scores", " , ,", ""},
        {"Coord F Ctrl", ",,,,50%,*", ",,,,50%,*,0,0,0"},
        {"Coord F Scores", "0,0,0", "0,0,0,0"},
        {"Verrouiller Prefs", "True,True", "False,True" + QString(",False").repeated(11)},
    };
    for (const auto& [key, value, stored] : cases)
        EXPECT_EQ(reread(key, value), stored) << key.toStdString() << " = " << value.toStdString();
}

TEST_F(PrefsFormat, EachRangeTakesItsLastValueAndRefusesTheNext)
{
    const struct {
        const char* key;
        QString last;
        QString next;
        QString storedForNext;
    } cases[] = {
        {"Mode de Distrib", "4", "5", "2"},
        {"Mode de Distrib", "0", "-1", "2"},
        {"Mode de Distrib", "4,3,2,1,0", "4,3,2,1,5,0", "4,3,2,1"},
        {"Pos Tas Cartes", "8", "9", "7"},
        {"Pos Tas Cartes", "0", "-1", "7"},
        {"Pos Tas Cartes", "8,7,6,5,4,3,2,1,0", "8,7,6,5,4,3,2,1,9,0", "8,7,6,5,4,3,2,1"},
        {"AffFenetrPaire", "2", "3", "2"},
        {"AffFenetrPaire", "0", "-1", "0"},
        {"Taille texte Cartes", "19", "20", "19"},
        {"Taille texte Cartes", "9", "8", "9"},
        {"Vol Son", "100", "101", "80"},
        {"Vol Son", "0", "-1", "80"},
        {"Vitesse Donneur", "1", "0", "10"},
        {"Vitesse Retournement", "1", "0", "6"},
        {"Pause av ret Cartes PaireTrouvees", "1", "0", "24"},
        {"Pause av ret Cartes PaireNonTrouv", "1", "0", "16"},
    };
    for (const auto& [key, last, next, storedForNext] : cases) {
        EXPECT_EQ(reread(key, last), last) << key;
        EXPECT_EQ(reread(key, next), storedForNext) << key << " = " << next.toStdString();
    }
}

TEST_F(PrefsFormat, NoValueCanAddALineOrMakeTheFileNoText)
{
    Preferences prefs;
    prefs.souvenirs.PathJeuCourant = "x\nVol Son :@: 1\rAnimation :@: False";
    prefs.souvenirs.DossierPlxSupp = home.folder("two\nlines");
    // From the clipboard, say.
    prefs.souvenirs.NomRecord = QString("Z") + QChar::Null + "ed";
    const QString file = EcrirePreferences(prefs);
    EXPECT_EQ(file.count('\n') + file.count('\r'), 39);
    EXPECT_TRUE(file.startsWith("VersionPrefs :@: Prefs v.1.8\n"));
    EXPECT_TRUE(Fncts::EstDuTexte(file.toUtf8()));
    const Preferences read = LirePreferences(file, {});
    EXPECT_TRUE(read.options.Animations);
    EXPECT_EQ(read.souvenirs.NomRecord, "Zed");
}

TEST_F(PrefsFormat, WhatLiesBesideTheApplicationMovesWithIt)
{
    platform::setProgramFolder(home.folder("stick/Pairlume"));
    Preferences prefs;
    prefs.souvenirs.DossierPlxSupp = home.folder("stick/PairlumeSupp");
    const QString file = EcrirePreferences(prefs);
    home.at("stick").moveTo(home.at("moved"));
    platform::setProgramFolder(home.at("moved/Pairlume"));
    EXPECT_EQ(LirePreferences(file, {}).souvenirs.DossierPlxSupp, home.at("moved/PairlumeSupp"));
}

TEST_F(PrefsFormat, KeyTables)
{
    // The board's four rows, as they lie on each language's keyboard.
    const std::pair<const char*, std::array<QString, 4>> layouts[] = {
        {"en", {"12345678", "QWERTYUI", "ASDFGHJK", "ZXCVBNM,"}},
        {"fr", {"&é\"'(§è!", "AZERTYUI", "QSDFGHJK", "WXCVBN,;"}},
        {"de", {"12345678", "QWERTZUI", "ASDFGHJK", "YXCVBNM,"}},
    };
    for (const auto& [language, rows] : layouts) {
        ChoisirLangue(language);
        const QStringList keys = InitCharTouches();
        ASSERT_EQ(keys.size(), kNbCases) << language;
        for (int cell = 0; cell < kNbCases; ++cell)
            EXPECT_EQ(keys[cell], rows.at(cell / 8).mid(cell % 8, 1)) << language << " cell " << cell;
        EXPECT_TRUE(VerifCharTouche(keys.join(' '))) << language;
    }
    const QString keys = InitCharTouches().join(' ');
    for (const QString& bad : {keys + ' ', keys.mid(2), 'x' + keys, 'q' + keys.mid(1), "é É" + keys.mid(3)})
        EXPECT_FALSE(VerifCharTouche(bad)) << bad.toStdString();
}

TEST_F(PrefsFormat, SoundsAreFoundByTheirNames)
{
    const FileItem aif = home.sound("Sons/Bell.aif");
    home.sound("Sons/Bell.wav");
    const FileItem colon = home.sound("Sons/AC:DC.wav");
    const FileItem alias = home.link("Sons/Gong", aif.path());
    home.link("Sons/Text.wav", home.file("notes.txt").path());
    const std::pair<QString, FileItem> cases[] = {{"Bell", aif},    {"AC/DC", colon}, {"Gong", alias},
                                                  {"Bell.wav", {}}, {"AC:DC", {}},    {"Text", {}},
                                                  {"", {}}};
    for (const auto& [name, file] : cases)
        EXPECT_EQ(ChercherSon(home.at("Sons"), name), file) << name.toStdString();
    EXPECT_THAT(NomsDesSons(home.at("Sons")), ElementsAre("AC/DC", "Bell", "Gong"));
}

TEST_F(Prefs, AFirstLaunchPresentsItselfDealsAndKeepsItsSettings)
{
    start();
    ASSERT_EQ(dialog(), "WinInfos");
    press("BoutonOk");
    EXPECT_EQ(cardsOnBoard(), 12);
    EXPECT_EQ(winMain().windowTitle(), "Pairlume  - " + Txt_JeuDeCarte() + ":#Classic" + Txt_NotOrdoned());
    EXPECT_EQ(beeps, 0);

    for (const QString name : {"OptionsSon", "OptionsVoirTouches", "FenetreControle", "OptSmNbC2"})
        command(name);
    press("CheckBoxTicTac", &winChrono());
    winMain().Placer({100, 120});
    winControle().setGeometry(900, 100, 300, 400);
    loop.act([] {});
    const QRect chrono = winChrono().geometry();
    restart();

    EXPECT_EQ(dialog(), "");
    EXPECT_EQ(cardsOnBoard(), 24);
    EXPECT_FALSE(item("OptionsSon").isChecked());
    EXPECT_TRUE(item("OptionsVoirTouches").isChecked());
    EXPECT_FALSE(winMain().options.TicTacOn);
    EXPECT_TRUE(winControle().isVisible());
    EXPECT_FALSE(winScores().isVisible());
    EXPECT_EQ(winMain().geometry().topLeft(), QPoint(100, 120));
    EXPECT_EQ(winControle().geometry(), QRect(900, 100, 300, 400));
    EXPECT_EQ(winChrono().geometry(), chrono);
    EXPECT_EQ(chrono.right(), winMain().geometry().right());
}

TEST_F(Prefs, AChronometerLeftOnTheBoardStaysThereUnlessTheBoardIsMovedBack)
{
    // The second board would pass the screen's right edge.
    for (const auto& [board, movedBack] : {std::pair{"0,68,832,619", false}, {"700,68,832,619", true}}) {
        start({QString("Coord F Jeu=") + board, "Coord F Chrono=400,300"});
        const QRect placed = winMain().geometry();
        const QPoint usual(placed.right() + 1 - winChrono().width(), placed.bottom() + 1 + 28);
        quit();
        EXPECT_EQ(storedPref("Coord F Chrono"),
                  movedBack ? QString("%1,%2").arg(usual.x()).arg(usual.y()) : "400,300")
            << board;
    }
}

namespace {

/// What Wayland says of every window.
void moveToTheCorner()
{
    for (Fenetre* window :
         std::initializer_list<Fenetre*>{&winMain(), &winControle(), &winScores(), &winChrono()})
        window->move(0, 0);
    app().WcopRgPair.moveTo(0, 0);
}

std::vector<QRect> places()
{
    return {winMain().geometry(), winControle().geometry(), winScores().geometry(), winChrono().geometry()};
}

} // namespace

TEST_F(Prefs, WhereWindowsCannotTellTheirPlacesTheStoredCornersStayAndTheRestIsSaved)
{
    const QStringList atStart = {"Coord F Jeu=40,80,832,619", "Coord F Ctrl=1100,90,300,400,120,*,0,0,0",
                                 "Coord F Scores=20,300,400,350", "Coord F Chrono=500,750",
                                 "Coord F CopyRightPaire=200,200,500,300"};
    // Another instance quits meanwhile. The palette's place there lies too high for a start, but it is the
    // player's.
    const QStringList meanwhile = {"Coord F Jeu=60,90,832,619", "Coord F Ctrl=1000,40,300,400,120,*,0,0,0",
                                   "Coord F Scores=30,310,400,350", "Coord F Chrono=510,760",
                                   "Coord F CopyRightPaire=210,210,500,300"};
    for (const QString system : {"wayland", "wayland-egl"}) {
        start(atStart);
        platform::setWindowingSystem(system);
        moveToTheCorner();
        // Sizes, which such a system does tell.
        winControle().resize(360, 480);
        app().WcopRgPair.setSize({640, 360});
        command("OptionsSon");
        command("FenetreControle");
        writePrefs(meanwhile);
        quit();
        QStringList stored = meanwhile;
        stored.replaceInStrings("1000,40,300,400", "1000,40,360,480").replaceInStrings("500,300", "640,360");
        for (const QString& place : stored)
            EXPECT_EQ(storedPref(place.section('=', 0, 0)), place.section('=', 1)) << system.toStdString();
        EXPECT_EQ(storedPref("Effets Sonores"), "False");
        EXPECT_EQ(storedPref("Aff F Ctrl"), "True");
    }
}

TEST_F(Prefs, AFirstRunWhereWindowsCannotTellTheirPlacesLeavesThemAsAtAFirstLaunch)
{
    start();
    press("BoutonOk");
    const std::vector<QRect> usual = places();
    quit();

    prefsFile().remove();
    platform::setWindowingSystem("wayland");
    for (int run = 0; run < 2; ++run) {
        start();
        if (run == 0)
            press("BoutonOk");
        moveToTheCorner();
        quit();
        // No place that no window told, and the marks of the lines that have one for it.
        EXPECT_THAT(storedPref("Coord F Jeu").toStdString(), testing::StartsWith("-1,-1,")) << run;
        EXPECT_THAT(storedPref("Coord F Ctrl").toStdString(), testing::StartsWith(",,,,60%,*")) << run;
        EXPECT_EQ(storedPref("Coord F Scores"), "") << run;
        EXPECT_EQ(storedPref("Coord F Chrono"), "") << run;
        EXPECT_EQ(storedPref("Coord F CopyRightPaire"), "-1,-1,-1,-1") << run;
    }
    platform::setWindowingSystem({});
    start();
    EXPECT_EQ(places(), usual);
}

TEST_F(Prefs, AHandEditedFileIsTakenForWhatItIsWorth)
{
    prefsFile().write(
        "Nom Record :@: Zo\xc3\xa9\xff\rNb de Cartes :@: 20\r\n\0\1junk\nCoord F Jeu :@: 32767,-32768\n"
        "Coord F Ctrl :@: 0,70,32767,32767,-5,x\nCoord F Chrono :@: 32767,32767\n"
        "Son n°1 :@: ::sonsrsc::Gong:\nSon n°2 :@: :SonsSup:Gone\n"
        "Verrouiller Prefs :@: ,,,,,,,True,,,True"_ba);
    const QByteArray file = contentOf(prefsFile());
    start();
    EXPECT_THAT(message(), Says(Txt_PrefsLuesEnPartieReinit()));
    EXPECT_EQ(contentOf(dataFolder().child("Pairlume Prefs.txt.damaged")), file) << "Its bytes are no text";
    answer(Btn_Ok());
    EXPECT_EQ(cardsOnBoard(), 12);
    EXPECT_EQ(app().NomRecord, "Zoé");
    EXPECT_EQ(app().AffWinPaire, AffichageNotes::Toujours);
    EXPECT_TRUE(app().IgnrGrpDef);
    EXPECT_THAT(winMain().options.SonPath.valeurs,
                ElementsAre(Txt_ParDefaut(), ":sonsrsc:Gong", Txt_ParDefaut()));
    for (const Fenetre* window : Fenetre::Ouvertes())
        EXPECT_TRUE(platform::mainScreen().contains(window->geometry()))
            << window->objectName().toStdString();
}

namespace {

/// A preferences file without its launch date, which each run writes anew.
QString settingsIn(const QByteArray& file)
{
    QStringList lines = QString(file).split('\n');
    lines.removeIf([](const QString& line) { return line.startsWith("Date Launch :@: "); });
    return lines.join('\n');
}

} // namespace

TEST_F(Prefs, AFileReadOnlyInPartCostsWhatCouldNotBeReadAndIsKeptBesideTheNewOne)
{
    start({withSupplement(), "Nb de Cartes=24", "Vol Son=35", "Nom Record=Cid"});
    quit();
    const QByteArray own = contentOf(prefsFile());
    const qsizetype second = own.indexOf('\n') + 1;
    const auto withLine = [&](const QByteArray& line) {
        return own.left(second) + line + '\n' + own.sliced(second);
    };
    const QByteArray longest(64 * 1024, 'x');
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    const QByteArray asUtf16 = utf16(QString(own));
    QByteArray withoutVersionAndVolume = own.sliced(second);
    withoutVersionAndVolume.replace("Vol Son :@: 35\n", "");
    // The file is read up to 1 MiB, line ends included.
    const QByteArray mebibyteOfLineEnds(1024 * 1024, '\n');
    const struct {
        const char* what;
        QByteArray file;
        QString message;
        bool keptAside;
        const char* volume;
    } cases[] = {
        {"a line of half a MiB", withLine(QByteArray(512 * 1024, 'x')), Txt_PrefsLuesEnPartie(), true, "35"},
        {"the longest line", withLine(longest), "", false, "35"},
        {"one byte longer", withLine(longest + 'x'), Txt_PrefsLuesEnPartie(), true, "35"},
        {"1 MiB of empty lines after the settings", own + mebibyteOfLineEnds, Txt_PrefsLuesEnPartie(), true,
         "35"},
        {"the settings after 1 MiB of empty lines",
         own.left(second) + mebibyteOfLineEnds + own.sliced(second), Txt_PrefsLuesEnPartieReinit(), true,
         "80"},
        // Its NUL bytes are no text, and its byte order mark no UTF-8, but the rest reads.
        {"UTF-16", asUtf16, Txt_PrefsLuesEnPartieReinit(), true, "35"},
        {"UTF-16 again", asUtf16, Txt_PrefsLuesEnPartieReinit(), true, "35"},
        {"a damaged version", "VersionPrefs :@: Prefs v.1.9" + own.sliced(second - 1), "", false, "35"},
        {"no version and a line less", withoutVersionAndVolume, Txt_FormatPrefChange(), false, "80"},
    };
    int copies = 0;
    for (const auto& [what, file, said, keptAside, volume] : cases) {
        SCOPED_TRACE(what);
        prefsFile().write(file);
        start();
        if (said.isEmpty()) {
            EXPECT_EQ(message(), "");
        } else {
            EXPECT_THAT(message(), Says(said));
        }
        const QString copy = Fncts::NomMisALEcart(prefsFile().name(), copies + 1);
        EXPECT_EQ(message().contains(Fncts::Remplir(Txt_PrefsGardees(), {copy})), keptAside);
        if (keptAside) {
            ++copies;
            ASSERT_TRUE(dataFolder().child(copy).exists());
            EXPECT_EQ(contentOf(dataFolder().child(copy)), file);
        }
        dismissDialogs();
        quit();
        EXPECT_EQ(storedPref("Vol Son"), volume);
        if (QString(volume) == "35") {
            EXPECT_EQ(settingsIn(contentOf(prefsFile())), settingsIn(own));
        }
    }
    EXPECT_EQ(namesIn(dataFolder()).filter("Pairlume Prefs").size(), 1 + copies) << "No other copy";
}

TEST_F(Prefs, AStartEndedWhileItSpeaksOfADamagedFileLeavesEverySettingUnderTheFilesOwnName)
{
    start({withSupplement(), "Nb de Cartes=24", "Vol Son=35", "Nom Record=Cid"});
    quit();
    const QByteArray own = contentOf(prefsFile());
    const QByteArray tooLong = QByteArray(70000, 'x') + '\n';
    const struct {
        const char* what;
        QByteArray file;
        bool hardLinks;
    } cases[] = {
        {"LF", own + tooLong, true},
        {"CR LF", QByteArray(own).replace("\n", "\r\n") + tooLong, true},
        {"CR", QByteArray(own).replace('\n', '\r') + tooLong, true},
        {"a disk without hard links", own + tooLong, false},
    };
    int copies = 0;
    for (const auto& [what, file, hardLinks] : cases) {
        SCOPED_TRACE(what);
        prefsFile().write(file);
        std::optional<DiskWithoutHardLinks> disk;
        if (!hardLinks)
            disk.emplace();
        start();
        disk.reset();
        ASSERT_THAT(message(), Says(Txt_PrefsLuesEnPartie()));
        // As the session ends here, without a quit.
        EXPECT_EQ(storedPref("Nb de Cartes"), "24");
        EXPECT_EQ(storedPref("Vol Son"), "35");
        EXPECT_EQ(storedPref("Nom Record"), "Cid");
        EXPECT_EQ(contentOf(dataFolder().child(Fncts::NomMisALEcart(prefsFile().name(), ++copies))), file);
        dismissDialogs();
        start();
        EXPECT_EQ(message(), "");
        EXPECT_EQ(app().VolSon, 35);
        EXPECT_EQ(app().NomRecord, "Cid");
        EXPECT_EQ(namesIn(dataFolder()).filter("Pairlume Prefs").size(), 1 + copies) << "No other copy";
    }
}

TEST_F(Prefs, ANulInAValueIsSetAsideOnceAndNeverWrittenBack)
{
    QStringList keys = InitCharTouches();
    std::ranges::reverse(keys);
    const QString nul(QChar::Null);
    const std::array<QString, 3> cases[] = {
        {"Nom Record", "Z" + nul + "ed", "Zed"},
        {"Groupe Jeux", ":#\tBir" + nul + "ds#", ":#\tBirds#"},
        {"Touches Clavier", keys.join(' ').insert(5, nul), keys.join(' ')},
    };
    for (const auto& [key, value, stored] : cases) {
        SCOPED_TRACE(key.toStdString());
        for (const QString& name : namesIn(dataFolder()))
            dataFolder().child(name).remove();
        start({key + '=' + value});
        EXPECT_THAT(message(), Says(Txt_PrefsGardees().left(20)));
        dismissDialogs();
        quit();
        EXPECT_FALSE(contentOf(prefsFile()).contains('\0'));
        EXPECT_EQ(storedPref(key), stored);
        start();
        EXPECT_EQ(message(), "");
        EXPECT_EQ(namesIn(dataFolder()).filter("Pairlume Prefs").size(), 2) << "Set aside once";
    }
}

TEST_F(Prefs, AFileWithNothingToReadIsNamedAndTheStartIsAFirstOne)
{
    const struct {
        const char* what;
        QByteArray file;
        QStringList said;
        bool firstLaunch;
        bool keptAside;
    } cases[] = {
        // What a crash may leave of a file.
        {"NUL bytes",
         QByteArray(4096, '\0'),
         {Txt_ErreurLectPref().left(20),
          Fncts::Remplir(Txt_PrefsIllisibles(), {prefsFile().path(), Txt_PrefsSansTexte()})},
         true,
         true},
        {"nothing",
         "",
         {Txt_FormatPrefChange(), Fncts::Remplir(Txt_PrefsVides(), {prefsFile().path()})},
         false,
         false},
    };
    for (const auto& [what, file, said, firstLaunch, keptAside] : cases) {
        SCOPED_TRACE(what);
        for (const QString& name : namesIn(dataFolder()))
            dataFolder().child(name).remove();
        prefsFile().write(file);
        const int before = beeps;
        start();
        EXPECT_EQ(beeps - before, firstLaunch ? 3 : 0);
        for (const QString& part : said)
            EXPECT_THAT(message(), Says(part));
        EXPECT_EQ(message().contains(Txt_PrefsGardees().left(20)), keptAside);
        answer(Btn_Ok());
        EXPECT_EQ(dialog() == "WinInfos", firstLaunch);
        dismissDialogs();
        if (keptAside) {
            // As after a session that ended there, without a quit.
            start();
            EXPECT_EQ(message(), "") << "What was read is in the file's place";
        }
    }
}

TEST_F(Prefs, AFileFoundDamagedIsJudgedAgainAsItIsOnceTheLockIsHad)
{
    start({"Vol Son=35"});
    quit();
    const QByteArray own = contentOf(prefsFile());
    const QByteArray damaged = own + QByteArray(70000, 'x') + '\n';
    QByteArray mended = own;
    mended.replace("Vol Son :@: 35", "Vol Son :@: 45");
    // The other instance mends the file before it lets go, or holds the lock beyond the wait.
    for (const bool mendsInTime : {true, false}) {
        SCOPED_TRACE(mendsInTime);
        prefsFile().write(damaged);
        {
            StalledInstance other(dataFolder());
            other.goOnAfter(mendsInTime ? 100ms : 1s, [&] {
                if (mendsInTime)
                    prefsFile().write(mended);
            });
            start();
            EXPECT_EQ(app().VolSon, mendsInTime ? 45 : 35);
            EXPECT_EQ(message().isEmpty(), mendsInTime);
            EXPECT_FALSE(message().contains(Txt_PrefsGardees().left(20)));
            EXPECT_EQ(contentOf(prefsFile()), mendsInTime ? mended : damaged);
            dismissDialogs();
        }
        EXPECT_THAT(namesIn(dataFolder()).filter("Pairlume Prefs"), ElementsAre(prefsFile().name()));
    }
}

TEST_F(Prefs, AFileThatCannotBeReadOrWrittenIsReportedAndTheProgramGoesOn)
{
    prefsFile().createFolder();
    start();
    EXPECT_EQ(beeps, 3);
    EXPECT_THAT(message(), Says(Txt_ErreurLectPref().left(20)));
    EXPECT_THAT(message(),
                Says(Fncts::Remplir(Txt_PrefsIllisibles(), {prefsFile().path(), std::strerror(EISDIR)})));
    dismissDialogs();
    quit();
    EXPECT_THAT(alerts(), ElementsAre(Says("PrefsSauver, problem while writing file!")));
}

TEST_F(Prefs, WithoutADataFolderTheProgramSaysSoAndEnds)
{
    home.file("data/org.pairlume.Pairlume Datas");
    start();
    EXPECT_THAT(message(), Says("Impossible to create the Preferences folder."));
    answer(Btn_Quit());
    EXPECT_TRUE(loop.hasQuit);
}

TEST_F(Prefs, AMissingDeckGivesWayToClassicUnlessItMovedIntoTheLibrary)
{
    home.textDeck("PairlumeSupp/CardsGames/Owls");
    start({withSupplement(), "Dossier Courant=file:///gone/Owls\tOwls"});
    EXPECT_EQ(app().PathJeuCourant, ":JeuxSup:Owls");
    quit();

    Fncts::RemoveFileOrFolder(home.at("PairlumeSupp/CardsGames/Owls"));
    start();
    EXPECT_THAT(message(), Says(Txt_ApplicRechargJeuBase()));
    answer(Btn_Ok());
    EXPECT_EQ(winMain().donne.NomJeu, ":#Classic");
}
