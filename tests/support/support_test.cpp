#include "harness/desktop.h"
#include "harness/pixels.h"
#include "support/alerts.h"
#include "support/cipher.h"
#include "support/colon_paths.h"
#include "support/dialogs.h"
#include "support/files.h"
#include "support/interlocutor.h"
#include "support/media.h"
#include "support/text.h"

#include <QScopeGuard>

#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>

using namespace Fncts;
using namespace Qt::StringLiterals;
using testing::ElementsAre;
using Support = Desktop;

TEST_F(Support, PiecesAreFilledOnceAndAMissingOneIsReported)
{
    EXPECT_EQ(Remplir("¿% and ¿%.", {"a¿%", "b"}), "a¿% and b.");
    EXPECT_EQ(FracTexte("one", 2), "");
    EXPECT_THAT(alerts(), ElementsAre("Error ! Please contact the authors.\nFracTexte. Partie = 2\n \none"));
}

TEST_F(Support, AtTheEndOfTheSessionMessagesWaitForNoClickAndGoToStandardError)
{
    ParlerA(Personne());
    const auto joueur = qScopeGuard([] { ParlerA(Joueur()); });
    testing::internal::CaptureStderr();
    std::optional<Reponse> answer;
    loop.act([&] {
        Alerte(TexteAlerte("SauverScores, problem while writing file!\nScores 12C Classic.txt"));
        answer = MyDialogBox(
            {.texte = "Le jeu est abîmé.", .explication = "Il manque 3 cartes.", .annuler = "Non"});
    });
    const QStringList said = QString::fromStdString(testing::internal::GetCapturedStderr()).split('\n');
    EXPECT_EQ(answer, Reponse::Aucune);
    EXPECT_EQ(loop.modal(), nullptr);
    EXPECT_THAT(alerts(), ElementsAre());
    const QString name = QCoreApplication::applicationName() + ": ";
    EXPECT_THAT(said, ElementsAre(name + "Error ! Please contact the authors.",
                                  name + "SauverScores, problem while writing file!",
                                  name + "Scores 12C Classic.txt", name + "Le jeu est abîmé.",
                                  name + "Il manque 3 cartes.", ""));
}

TEST_F(Support, AtTheEndOfTheSessionAChooserIsCancelledWithoutShowing)
{
    ParlerA(Personne());
    const auto joueur = qScopeGuard([] { ParlerA(Joueur()); });
    FileItem folder = home.root();
    FileItem program = home.root();
    loop.act([&] {
        folder = MyDialogFolder(home.root(), "Choose a folder");
        program = MyDialogLoad(home.root(), "Choose a program");
    });
    EXPECT_EQ(loop.modal(), nullptr);
    EXPECT_FALSE(folder);
    EXPECT_FALSE(program);
}

TEST_F(Support, ANameWithoutABreakShowsWholeInEitherMessageBox)
{
    // What a box shows at scales 1 and 2. It fits on the screen.
    const auto look = [](QWidget& box) {
        box.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(box.screen()->availableGeometry().contains(box.frameGeometry())) << box.width();
        std::vector<QImage> pictures;
        for (const qreal scale : {1, 2})
            pictures.push_back(picture(box, box.rect(), scale));
        box.hide();
        return pictures;
    };
    const std::function<std::vector<QImage>(const QString&)> boxes[] = {
        [&](const QString& name) {
            std::vector<QImage> pictures;
            loop.whileAlerting = [&] {
                for (QWidget* window : QApplication::topLevelWidgets())
                    if (window->objectName() == "Alerte" && !window->isVisible())
                        pictures = look(*window);
            };
            Alerte(TexteAlerte("ChargerScores, problem while reading file!\n" + name));
            loop.whileAlerting = {};
            EXPECT_THAT(alerts(), ElementsAre(Says(name)));
            return pictures;
        },
        [&](const QString& name) {
            loop.act([&] { MyDialogBox({.texte = name + "\nThe cards could not be loaded…"}); });
            std::vector<QImage> pictures = look(*loop.modal());
            loop.runUntil([this] { return !loop.modal(); });
            return pictures;
        },
    };
    // Digits are all as wide, so that one in place of another changes only its own ink.
    const QString digits = QString("0123456789").repeated(23);
    for (const auto& box : boxes) {
        const std::vector<QImage> whole = box("Scores 16C " + digits + ".txt");
        ASSERT_EQ(whole.size(), 2U);
        for (qsizetype at = 9; at < digits.size(); at += 10) {
            QString changed = digits;
            changed[at] = QChar(u'0' + (digits[at].digitValue() + 5) % 10);
            const std::vector<QImage> other = box("Scores 16C " + changed + ".txt");
            for (const std::size_t scale : {0U, 1U})
                EXPECT_NE(other.at(scale), whole.at(scale)) << "Digit " << at << ", scale " << scale + 1;
        }
    }
}

TEST(Texts, TypedTextIsCleaned)
{
    const Purge name{.longueurMax = 4, .aRetirer = "\t", .sansFinsDeLigne = true};
    EXPECT_EQ(PurgeTexte("a\tb\r\n\ac\x7f", name), "abc\x7f");
    EXPECT_EQ(PurgeTexte("  a 😀😀", name), "  a ");
    EXPECT_EQ(PurgeTexte("abc😀😀", name), "abc😀");
    EXPECT_EQ(PurgeTexte("  aX   b  ", {.aRetirer = "x", .aReduire = " ", .rogner = true}), "a b");
}

TEST(Texts, OnlyInvalidBytesAreDropped)
{
    const std::pair<QByteArray, QString> cases[] = {
        {"\xc3\xa9t\xff\xc3\xa9", "été"}, {"a\xe2\x82", "a"},       {"\xc0\xaf\x80z", "z"},
        {"\xed\xa0\x80z", "z"},           {"\xef\xbb\xbf#9", "#9"}, {"\xf0\x9f\x98\x80\xc3", "😀"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(NettoiBadEncod(bytes), text);
}

TEST(Cipher, GivesBackWhatItEncipheredAndNothingElse)
{
    for (const QString line : {"Zoé 😀\t00:01:02'03\t0000062.03", "\t\t9999999.99"}) {
        const QString hidden = CoDec(line, "key", Sens::Chiffrer);
        EXPECT_EQ(hidden.size(), 2 * line.toUtf8().size());
        EXPECT_EQ(CoDec(hidden.toUpper(), "key", Sens::Dechiffrer), line);
    }
    for (const QString foreign : {"k", "k7k", "é7", "||", "k "})
        EXPECT_EQ(CoDec(foreign, "key", Sens::Dechiffrer), "");
    // Stored files rely on the alphabet, and on the key's second byte coming first: 97 + 66 = 2 × 62 + 39.
    EXPECT_EQ(CoDec("a", "AB", Sens::Chiffrer), "(j");
}

TEST(ColonPaths, ComeBackToTheSameItem)
{
    const Sandbox box;
    const FileItem folder = box.folder("A:B/e\u0301");
    const QString path = AbsPath_f(folder, Fin::DeuxPointsSiDossier);
    EXPECT_THAT(path, Says(":A/B:é:"));
    EXPECT_EQ(GetFitemAbsPath(path, Alias::Garde), folder);
    EXPECT_EQ(GetFitemAbsPath(path + "new", Alias::Garde), folder.child("new"));
    EXPECT_EQ(GetFitemAbsPath("/:", Alias::Garde), FileItem("/"));
    for (const QString& nothing :
         {QString(), QString(":"), QString("HD:tmp"), path + ":", path + "..", path + "no:no"})
        EXPECT_FALSE(GetFitemAbsPath(nothing, Alias::Garde)) << nothing.toStdString();
}

TEST(Files, Extensions)
{
    const Sandbox box;
    const std::pair<QString, QString> cases[] = {
        {"a.tar.gz", ".gz"}, {"a", ""}, {"a.", ""}, {".a", ""}, {"..a", ".a"}};
    for (const auto& [name, extension] : cases)
        EXPECT_EQ(Extension_f(box.file(name)), extension);
    EXPECT_EQ(Extension_f(box.folder("Cards.old")), "");
}

TEST(Files, RemovingATreeSparesWhatItsLinksPointTo)
{
    const Sandbox box;
    const FileItem precious = box.file("elsewhere/photo");
    box.file("tree/sub/file");
    box.link("tree/sub/link", precious.parent().path());
    EXPECT_FALSE(RemoveFileOrFolder(box.at("tree")));
    EXPECT_FALSE(RemoveFileOrFolder(box.link("link", precious.parent().path())));
    EXPECT_THAT(namesIn(box.root()), ElementsAre("elsewhere"));
    EXPECT_TRUE(precious.exists());
}

TEST(Files, LinesAreReadToTheEndAndOnlyThoseThatCannotBeTakenAreLeftOut)
{
    const Sandbox box;
    // Reading goes by 64 KiB: this CR LF is cut in two there.
    const QByteArray acrossAChunk = QByteArray(64 * 1024 - 1, 'x') + "\r\ny";
    const struct {
        QByteArray content;
        qint64 longest;
        qint64 limit;
        QStringList kept;
        int leftOut;
        bool whole;
    } cases[] = {
        {"a\r\nb\rc\n\nd", 9, 99, {"a", "b", "c", "", "d"}, 0, true},
        {acrossAChunk, 128 * 1024, 256 * 1024, {QString(64 * 1024 - 1, u'x'), "y"}, 0, true},
        {"abc\nabcd\nab", 3, 99, {"abc", "ab"}, 1, false},
        {"abc\nde\nf", 9, 5, {"abc", "de"}, 1, false},
        {"Zo\xc3\xa9\nb\0c\nd\xff"_ba, 9, 99, {"Zoé", QString::fromUtf8("b\0c", 3), "d"}, 0, false},
    };
    for (const auto& [content, longest, limit, kept, leftOut, whole] : cases) {
        SCOPED_TRACE(content.left(20).toPercentEncoding().toStdString());
        const FileItem file = box.file("lines");
        file.write(content);
        FileItem::Identity identity;
        const FileItem::Lines lines = file.readLines(longest, limit, identity);
        EXPECT_EQ(lines.kept.size(), kept.size());
        EXPECT_EQ(lines.leftOut, leftOut);
        const LignesLues read = LireLignes(file, longest, limit, identity);
        EXPECT_TRUE(read.texte == kept.join('\n')) << read.texte.left(40).toStdString();
        EXPECT_EQ(read.entieres, whole);
        EXPECT_EQ(identity, file.identity());
    }
}

TEST_F(Support, EarlierPreferencesMoveIntoANewDataFolderOnly)
{
    home.file("config/Pairlume/Scores.txt");
    home.file("config/Pairlume Prefs.txt");
    ASSERT_TRUE(DefDossAppDataPref());
    EXPECT_EQ(DossierPref, home.at("data/org.pairlume.Pairlume Datas"));
    ASSERT_TRUE(DefDossAppDataPref());
    EXPECT_THAT(namesIn(DossierPref), ElementsAre("Scores.txt"));

    RemoveFileOrFolder(DossierPref);
    ASSERT_TRUE(DefDossAppDataPref());
    EXPECT_THAT(namesIn(DossierPref), ElementsAre("Pairlume Prefs.txt"));
    EXPECT_THAT(namesIn(home.at("config")), ElementsAre());
}

TEST_F(Support, AnEarlierDataPlaceOnAnotherDiskIsCopiedInWholeAndOnlyThenRemoved)
{
    const FileItem data = home.at("data/org.pairlume.Pairlume Datas");
    // Larger than a full disk lets a file grow.
    const QByteArray content(500, 'x');
    for (const QString earlier : {"Pairlume", "Pairlume Prefs.txt"}) {
        SCOPED_TRACE(earlier.toStdString());
        const bool folder = earlier == "Pairlume";
        // Reached through an alias, so that no rename can move it.
        const FileItem original = folder ? home.file("other disk/Earlier/Scores.txt", content).parent()
                                         : home.file("other disk/Earlier", content);
        home.link("config/" + earlier, original.path());
        const AnotherDisk anotherDisk(home.at("other disk"));
        if (folder) {
            // The copy is cut short.
            std::optional<bool> made;
            {
                const FullDisk full;
                loop.act([&] { made = DefDossAppDataPref(); });
                ASSERT_TRUE(loop.runUntil([&] { return made.has_value(); }));
            }
            EXPECT_FALSE(*made);
            // Which folder, and why.
            EXPECT_THAT(alerts(), ElementsAre(testing::AllOf(
                                      Says("problem while creating Preferences folder!"),
                                      Says("“" + data.path() + "”"), Says(std::strerror(EFBIG)))));
            EXPECT_EQ(contentOf(original.child("Scores.txt")), content);
            EXPECT_THAT(namesIn(home.at("data")), ElementsAre()) << "So that the next start moves it in";
        }

        ASSERT_TRUE(DefDossAppDataPref());
        EXPECT_EQ(contentOf(data.child(folder ? "Scores.txt" : earlier)), content);
        EXPECT_FALSE(original.exists());
        EXPECT_THAT(namesIn(home.at("data")), ElementsAre(data.name()));
        RemoveFileOrFolder(data);
        RemoveFileOrFolder(home.at("config"));
    }
}

namespace {

/// The hidden temporary items in `folder`.
QStringList temporariesIn(const FileItem& folder)
{
    QStringList names = namesIn(folder);
    names.removeIf([](const QString& name) { return !name.startsWith(".Pairlume-"); });
    return names;
}

} // namespace

TEST_F(Support, AMoveOfAnEarlierDataPlaceThatWasKilledIsFinishedAtTheNextStart)
{
    const FileItem home_ = home.at("data");
    const FileItem data = home.at("data/org.pairlume.Pairlume Datas");
    const FileItem disk = home.folder("other disk");
    const AnotherDisk anotherDisk(disk);
    // Larger than a file may grow before the kill.
    const QByteArray content(500, 'x');
    for (const QString earlier : {"Pairlume", "Pairlume Prefs.txt"}) {
        const bool folder = earlier == "Pairlume";
        const FileItem original = disk.child("Earlier");
        const FileItem moved = folder ? data.child("Scores.txt") : data.child(earlier);
        // The copy lands beside what it becomes, on the disk of the data home.
        const FileItem besideTheCopy = folder ? home_ : data;
        const struct {
            const char* when;
            std::function<bool(const QString&, const QString&)> at;
            int signal;
        } kills[] = {
            {"while it is copied", {}, SIGXFSZ},
            {"once the copy has taken its place",
             [&](const QString& from, const QString& to) {
                 return from == original.path() && to.startsWith(disk.path() + '/');
             },
             SIGKILL},
        };
        for (const auto& [when, at, signal] : kills) {
            SCOPED_TRACE(earlier.toStdString() + ", killed " + when);
            if (folder)
                home.file("other disk/Earlier/Scores.txt", content);
            else
                home.file("other disk/Earlier", content);
            home.link("config/" + earlier, original.path());
            ASSERT_EQ(killedIn([] { DefDossAppDataPref(); }, at), signal);
            EXPECT_EQ(contentOf(folder ? original.child("Scores.txt") : original), content);
            // A copy that is not beside what it becomes would have to cross disks again.
            ASSERT_THAT(temporariesIn(disk), ElementsAre());
            ASSERT_EQ(temporariesIn(besideTheCopy).size(), at ? 0 : 1);

            ASSERT_TRUE(DefDossAppDataPref());
            EXPECT_EQ(contentOf(moved), content);
            EXPECT_FALSE(original.exists());
            EXPECT_THAT(namesIn(home_), ElementsAre(data.name()));
            EXPECT_THAT(namesIn(data), ElementsAre(moved.name()));
            EXPECT_THAT(namesIn(disk), ElementsAre());
            RemoveFileOrFolder(data);
            RemoveFileOrFolder(home.at("config"));
        }
    }
}

TEST_F(Support, ASaveThroughAnAliasThatWasKilledIsClearedAwayBesideItsTarget)
{
    const FileItem data = home.folder("data/org.pairlume.Pairlume Datas");
    const FileItem dotfiles = home.folder("dotfiles");
    const FileItem table = home.file("dotfiles/Scores 12C Classic.txt", "old");
    const FileItem alias = home.link("data/org.pairlume.Pairlume Datas/Scores 12C Classic.txt", table.path());
    // Through two aliases, the second one relative.
    home.link("dotfiles/Pairlume Prefs.txt", "prefs/Pairlume Prefs.txt");
    const FileItem prefs = home.file("dotfiles/prefs/Pairlume Prefs.txt", "old");
    home.link("data/org.pairlume.Pairlume Datas/Pairlume Prefs.txt",
              dotfiles.child("Pairlume Prefs.txt").path());
    for (const FileItem& file : {alias, data.child("Pairlume Prefs.txt")})
        ASSERT_EQ(killedIn([&] { file.write(QByteArray(500, 'x')); }), SIGXFSZ);
    ASSERT_EQ(temporariesIn(dotfiles).size(), 1);
    ASSERT_EQ(temporariesIn(prefs.parent()).size(), 1);

    ASSERT_TRUE(DefDossAppDataPref());
    EXPECT_THAT(temporariesIn(dotfiles), ElementsAre());
    EXPECT_THAT(temporariesIn(prefs.parent()), ElementsAre());
    EXPECT_EQ(contentOf(table), "old");
    EXPECT_EQ(contentOf(prefs), "old");
}

TEST_F(Support, OnlyWhatOurInterruptedSavesLeftIsClearedAway)
{
    const QString data = "data/org.pairlume.Pairlume Datas/";
    const QStringList leftovers = {".Pairlume-save-0123456789abcdef", ".Pairlume-save-ffffffffffffffff"};
    // Earlier versions left such names as a player may give a copy, so those stay too.
    QStringList others = {".Pairlume-save-0123456789abcde",
                          ".Pairlume-save-0123456789abcdef0",
                          ".Pairlume-save-0123456789ABCDEF",
                          ".Pairlume.lock",
                          ".txt.Monday",
                          "Pairlume Prefs.txt",
                          "Pairlume Prefs.txt.AbCdEf",
                          "Pairlume Prefs.txt.Before",
                          "Pairlume-save-0123456789abcdef",
                          "Scores 12C Classic.txt",
                          "Scores 12C Classic.txt.Backup",
                          "Scores 12C Classic.txt.damaged",
                          "Scores 12C Classic.txt.Monday",
                          "Scores 12C Classic.txt.QwErTy"};
    for (const QString& name : leftovers + others)
        home.file(data + name);
    home.folder(data + ".Pairlume-save-aaaaaaaaaaaaaaaa");
    home.link(data + ".Pairlume-save-bbbbbbbbbbbbbbbb", home.at(data + "Scores 12C Classic.txt").path());
    others << ".Pairlume-save-aaaaaaaaaaaaaaaa"
           << ".Pairlume-save-bbbbbbbbbbbbbbbb";
    // A move makes files and folders, and an import only folders.
    const QStringList folders = {".Pairlume-move-0123456789abcdef", ".Pairlume-import-0123456789abcdef"};
    for (const QString& name : folders)
        home.file(data + name + "/inside/card", "half");
    const QStringList files = {".Pairlume-move-aaaaaaaaaaaaaaaa"};
    for (const QString& name : files)
        home.file(data + name, "half");
    home.file(data + ".Pairlume-import-aaaaaaaaaaaaaaaa");
    home.file(data + ".Pairlume-copy-0123456789abcdef");
    others << ".Pairlume-import-aaaaaaaaaaaaaaaa"
           << ".Pairlume-copy-0123456789abcdef";
    others.sort();

    {
        // Another instance is in the middle of a save to this one.
        const platform::FileLock saving(home.at(data + ".Pairlume-save-ffffffffffffffff"), 0ms);
        ASSERT_EQ(saving.state(), platform::FileLock::State::held);
        // And another in the middle of an import.
        const int importing =
            ::open(QFile::encodeName(home.at(data + folders[1]).path()), O_RDONLY | O_DIRECTORY);
        const auto closing = qScopeGuard([&] { ::close(importing); });
        ASSERT_EQ(::flock(importing, LOCK_EX | LOCK_NB), 0);
        ASSERT_TRUE(DefDossAppDataPref());
        QStringList kept = others + QStringList{leftovers[1], folders[1]};
        kept.sort();
        EXPECT_EQ(namesIn(DossierPref), kept);
    }
    ASSERT_TRUE(DefDossAppDataPref());
    EXPECT_EQ(namesIn(DossierPref), others);
}

TEST_F(Support, ABurstOfSoundsIsCutAtFifty)
{
    for (int call = 0; call < 60; ++call)
        PlayT(Bip());
    loop.runFor(190ms);
    PlayT(Bip());
    EXPECT_EQ(played.size(), 50);
    loop.runFor(11ms);
    PlayT(Bip());
    EXPECT_EQ(played.size(), 51);
}

TEST_F(Support, BeepsAreTenTicksApart)
{
    const platform::Ticks before = platform::ticks();
    loop.act([] { BeepNbT(3); });
    loop.runUntil([this] { return beeps == 3; });
    EXPECT_EQ((platform::ticks() - before).count(), 20);
}

TEST(Media, EveryBuiltInPictureAndSoundOpens)
{
#define CHECK_PICTURE(name)                                                                                  \
    EXPECT_FALSE(name().form(1).isNull()) << #name;                                                          \
    EXPECT_EQ(name().form(2).size(), name().form(1).size() * 2) << #name;
    PAIRLUME_IMAGES(CHECK_PICTURE)
    EXPECT_THAT(SonsIntegres(), testing::Each(testing::NotNull()));
    EXPECT_TRUE(TicTac());
}
