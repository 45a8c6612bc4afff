#include "companions/win_controle.h"
#include "game/durations.h"
#include "harness/pixels.h"
#include "harness/program.h"
#include "platform/appearance.h"
#include "platform/desktop.h"
#include "platform/dots.h"
#include "platform/file_lock.h"
#include "platform/style.h"
#include "scores/ranking.h"
#include "scores/win_chrono.h"
#include "scores/win_scores.h"
#include "support/files.h"
#include "support/media.h"
#include "support/text.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QSet>
#include <QTest>

#include <atomic>
#include <thread>

using Fncts::NomMisALEcart;
using namespace Localisation;
using testing::ElementsAre;

void PrintTo(const Score& score, std::ostream* out)
{
    *out << '"' << score.MNom.toStdString() << ' ' << score.MChrono.toStdString() << '"';
}

namespace {

/// One entry for each multiple of `step`.
Scores fullTable(Secondes step)
{
    Scores scores;
    for (int rank = 0; rank < kNbScores; ++rank)
        scores.at(rank) = Score::De("P" + QString::number(rank), step * (rank + 1));
    return scores;
}

/// How many rows of pixels hold ink in `image`: those where a pixel stands out from the most common colour
/// by half as much as the starkest one does.
int inkHeight(const QImage& image)
{
    std::map<int, int> occurrences;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++occurrences[qGray(image.pixel(x, y))];
    const int ground = std::ranges::max_element(occurrences, {}, &std::pair<const int, int>::second)->first;
    const auto strength = [&](int x, int y) { return std::abs(qGray(image.pixel(x, y)) - ground); };
    int starkest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            starkest = std::max(starkest, strength(x, y));
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (2 * strength(x, y) > starkest) {
                rows.push_back(y);
                break;
            }
    return rows.empty() ? 0 : rows.back() - rows.front() + 1;
}

/// How many rows of pixels `text` takes from its accents to its descenders, unclipped, on a screen of
/// `scale` pixels to the point, with its dots drawn as the style draws them.
int inkHeight(const QString& text, const QFont& font, qreal scale)
{
    const int line = QFontMetrics(font).height();
    QImage image(QSize(500, 10 * line) * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    platform::drawWithDotsApart(painter, [&](QPainter& apart) {
        apart.drawText(QRect(0, line, 500, 8 * line), Qt::AlignLeft | Qt::AlignTop, text);
    });
    painter.end();
    return inkHeight(image);
}

/// How many rows of pixels `widget` shows ink in, within `area`.
int inkHeight(QWidget& widget, const QRect& area, qreal scale)
{
    return inkHeight(picture(widget, area, scale));
}

QPalette darkPalette()
{
    QPalette palette(QColor(0x464646), QColor(0x323232));
    palette.setColor(QPalette::Base, 0x1e1e1e);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, 0xececec);
    return palette;
}

class Ranking : public Program {
protected:
    FileItem tableFile() const { return dataFolder().child("Scores 12C Classic.txt"); }
    Scores stored() const { return LireScores(contentOf(tableFile())).value(); }
    static QString cell(int row, int column)
    {
        return winScores().ListBoxScores->topLevelItem(row)->text(column);
    }
    QString chronometer() const { return control<QLabel>("StaticTextChrono", &winChrono()).text(); }
    /// The time in the title of the score entry, such as "00:00:05'12".
    QString result() const { return control<QLabel>("TexteTitre").text().section(' ', -1); }
    long ranked(const QString& name) const { return std::ranges::count(stored(), name, &Score::MNom); }

    /// Plays until one pair is left, turns its first card and starts turning the second.
    void turnTheLastCard()
    {
        while (pairsLeft().size() > 1)
            findPair();
        const auto [first, second] = pairsLeft().at(0);
        turn(first);
        click(second);
    }
};

} // namespace

TEST(ScoreTable, TimesAreCutAndKeysRoundedInEveryLocale)
{
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const std::tuple<double, QString, QString> cases[] = {{3725.678, "01:02:05'67", "0003725.68"},
                                                          {59.999, "00:00:59'99", "0000060.00"},
                                                          {69 / 60.0, "00:00:01'15", "0000001.15"},
                                                          {360000, "100:00:00'00", "0360000.00"}};
    for (const auto& [seconds, shown, key] : cases)
        EXPECT_EQ(Score::De("", Secondes(seconds)), (Score{"", shown, key}));
}

TEST(ScoreTable, AnEqualTimeRanksAboveAndTheLastEntryDropsOut)
{
    const Scores table = fullTable(10s);
    EXPECT_EQ(Classer({}, 100h), 0);
    EXPECT_EQ(Classer(table, 30s), 2);
    EXPECT_EQ(Classer(table, 200s), 19);
    EXPECT_EQ(Classer(table, 200020ms), std::nullopt);
    const Scores after = Inserer(table, 2, Score::De("Zoé", 30s));
    EXPECT_EQ(after[3], table[2]);
    EXPECT_EQ(after[19], table[18]);
    EXPECT_EQ(LireScores(EcrireScores(after) + "a 21st line"), after);
    EXPECT_EQ(LireScores(EcrireScores(after).section('\n', 1)), std::nullopt);
}

TEST(ScoreTable, IsNamedAfterTheDeal)
{
    const std::pair<Donne, QString> cases[] = {
        {{.NomJeu = "Animaux#Chats", .NbCartes = 16, .AvecImage = true, .VoirRectoCartes = true},
         "16C Animaux#Chats r"},
        {{.NomJeu = "Animaux#Mix+", .NbCartes = 24, .AvecImage = true, .AvecTexte = true, .DansOrdre = true},
         "24C Animaux# I T O"},
        {{.NomJeu = ":#Sons+", .NbCartes = 32, .AvecSon = true}, "32C S"},
        {{.NomJeu = "../A/B", .NbCartes = 12}, "12C ..:A:B"},
    };
    for (const auto& [deal, name] : cases)
        EXPECT_EQ(NomDeLaTable(deal), "Scores " + name + ".txt");
}

TEST(ScoreTable, ANameTooLongForTheDiskIsCutAndTellsItsDeckApart)
{
    const auto table = [](const QString& deck, bool faceUp = false) {
        return NomDeLaTable({.NomJeu = deck, .NbCartes = 12, .VoirRectoCartes = faceUp});
    };
    const QString fits(255 - QString("Scores 12C .txt").size(), u'a');
    EXPECT_EQ(table(fits), "Scores 12C " + fits + ".txt");
    EXPECT_EQ(table(fits + 'a'), "Scores 12C " + QString(223, u'a') + " 48a953b41e8a3eb4.txt")
        << "Stored tables are found by this name";

    for (const QString& deck :
         {fits + 'a', QString(125, u'é'), QString(80, u'日'), QString("😀").repeated(70)}) {
        const QString name = table(deck);
        EXPECT_LE(name.toUtf8().size(), 255);
        EXPECT_FALSE(name.contains(QChar::ReplacementCharacter));
        EXPECT_TRUE(name.startsWith("Scores 12C " + deck.left(50)));
        EXPECT_TRUE(name.endsWith(".txt"));
        EXPECT_NE(table(deck, true), name);
        EXPECT_NE(table(deck + 'b'), table(deck + 'c'));
    }
}

TEST(ScoreTable, ADamagedTableIsSetAsideUnderANameThatFitsWhereverItsOwnDoes)
{
    EXPECT_EQ(NomMisALEcart("Scores 12C Classic.txt", 1), "Scores 12C Classic.txt.damaged");
    EXPECT_EQ(NomMisALEcart("Scores 12C Classic.txt", 2), "Scores 12C Classic.txt.damaged.2");
    QStringList tables;
    for (int bytes = 246; bytes <= 255; ++bytes)
        tables << "Scores 12C " + QString(bytes - 15, u'a') + ".txt";
    tables << NomDeLaTable({.NomJeu = QString(125, u'é'), .NbCartes = 12})
           << NomDeLaTable({.NomJeu = QString(126, u'é'), .NbCartes = 12});
    QSet<QString> names;
    for (const QString& table : tables)
        for (int number = 1; number <= 3; ++number) {
            const QString name = NomMisALEcart(table, number);
            const QString end = number == 1 ? ".txt.damaged" : ".txt.damaged." + QString::number(number);
            SCOPED_TRACE(name.toStdString());
            EXPECT_LE(name.toUtf8().size(), 255);
            EXPECT_TRUE(name.startsWith(table.left(100)));
            EXPECT_TRUE(name.endsWith(end));
            EXPECT_EQ(name == table + end.sliced(4), (table + end.sliced(4)).toUtf8().size() <= 255);
            EXPECT_EQ(NomMisALEcart(table, number), name);
            names.insert(name);
        }
    EXPECT_EQ(names.size(), 3 * tables.size());
}

TEST(ScoreTable, WhatIsNotSavedYetIsMadeAgainOnTheTableAsItIsOnDisk)
{
    const Scores onDisk = Inserer(Inserer({}, 0, Score::De("Bob", 20s)), 0, Score::De("Cid", 10s));
    const Score ann = Score::De("Ann", 20s);
    const Score dan = Score::De("Dan", 20s);
    const Score alice = Score::De("Alice", 1s);
    const Score quick = Score::De("Quick", 500ms);
    const Scores seenWithQuick = Inserer(fullTable(1s), 0, quick);
    const std::tuple<const char*, Scores, std::vector<Changement>, Scores> cases[] = {
        // As the open game's table showed them: each above the equal times that came before.
        {"games", onDisk, {Ajout{ann}, Ajout{dan}}, Inserer(Inserer(onDisk, 1, ann), 1, dan)},
        {"a reset", onDisk, {RetraitDe(onDisk)}, {}},
        {"a reset, and what was saved after it",
         Inserer(onDisk, 0, alice),
         {RetraitDe(onDisk)},
         Inserer({}, 0, alice)},
        {"a reset, and the same entry saved again after it",
         Inserer(onDisk, 1, onDisk[1]),
         {RetraitDe(onDisk)},
         Inserer({}, 0, onDisk[1])},
        {"a game after a reset", onDisk, {RetraitDe(onDisk), Ajout{ann}}, Inserer({}, 0, ann)},
        // The game pushed the last entry out of the table that the player saw and reset.
        {"a reset after a game", fullTable(1s), {Ajout{quick}, RetraitDe(seenWithQuick)}, {}},
        {"a reset after a game, and what was saved after it",
         Inserer(fullTable(1s), 0, alice),
         {Ajout{quick}, RetraitDe(seenWithQuick)},
         Inserer({}, 0, alice)},
        {"too slow", fullTable(1s), {Ajout{Score::De("Eve", 2h)}}, fullTable(1s)},
    };
    for (const auto& [what, before, changes, saved] : cases)
        EXPECT_EQ(Appliquer(before, EnAttente{.changements = changes}), saved) << what;
}

TEST(ScoreTable, EachPlaceHasItsWordsAndSound)
{
    using namespace Fncts;
    const std::tuple<int, QString, platform::SoundPtr> cases[] = {
        {1, Txt_Class01er(), Hourra()},      {3, Txt_Class03e(), Applause()},
        {5, Txt_Class04e_05e(), Applause()}, {10, Txt_Class06e_10e(), Bravo()},
        {19, Txt_Class06e_10e(), Bravo2()},  {20, Txt_Class11e_20e(), Aaah_de_justesse()}};
    for (auto [place, text, sound] : cases) {
        EXPECT_EQ(AnnonceDuRang(place - 1).texte, text.replace("¿%", QString::number(place)));
        EXPECT_EQ(AnnonceDuRang(place - 1).son, sound);
    }
}

TEST_F(Ranking, AGameIsTimedRankedNamedSavedAndFoundAgain)
{
    tableFile().write(EcrireScores(fullTable(10s)).toUtf8());
    start({"Nom Record=Old"});
    loop.runFor(1h);
    findPair();
    loop.runFor(20s);
    type(Qt::Key_Escape);
    loop.runFor(1h);
    type(Qt::Key_Escape);
    findAllPairs();

    // Twenty seconds of thought, and about 0.8 s for each pair to leave.
    EXPECT_THAT(control<QLabel>("TexteTitre").text(), Says("00:00:24'"));
    EXPECT_EQ(control<QLabel>("Texte").text(), Txt_Class03e());
    EXPECT_TRUE(winScores().isVisible());
    EXPECT_FALSE(winScores().BoutonReset->isEnabled());
    EXPECT_FALSE(isPlaying("TicTac"));
    EXPECT_EQ(cell(2, 1), "Old");
    EXPECT_EQ(cell(3, 1), "P2");

    type(Qt::Key_Z, "Zoé");
    control<QLineEdit>("Txt_F_Nom").insert("\t" + QString(50, '!'));
    const QString name = "Zoé" + QString(37, '!');
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(cell(2, 1), name);
    type(Qt::Key_Escape);
    EXPECT_EQ(stored()[2].MNom, name);

    restart();
    EXPECT_FALSE(winScores().isVisible()) << "It was only shown for the entry";
    EXPECT_EQ(cell(2, 1), name);
    EXPECT_EQ(app().NomRecord, name);
}

TEST_F(Ranking, AGameWonUnderAWindowIsRankedOnceItCloses)
{
    start({});
    const std::pair<QString, QString> windows[] = {
        {"ApplePrefs", "WinPrefs"}, {"AppleAPropJeu", "WinCopyRgPaire"}, {"AppleAPropos", "WinInfos"}};
    for (const auto& [opening, window] : windows) {
        for (const auto delay : {0ms, 400ms, 900ms}) {
            SCOPED_TRACE(window.toStdString() + " after " + std::to_string(delay.count()) + " ms");
            turnTheLastCard();
            loop.runFor(delay);
            choose(opening);
            ASSERT_EQ(dialog(), window);
            loop.runFor(1min);
            const QString shown = chronometer();
            type(Qt::Key_Return);
            settle();
            ASSERT_EQ(dialog(), "WinEnregistr");
            EXPECT_EQ(result().left(8), shown) << "The minute under the window is not counted";
            enterName("Ann", "BoutonOui");
            EXPECT_EQ(cardsOnBoard(), 12);
        }
    }
    EXPECT_EQ(ranked("Ann"), 9);
}

TEST_F(Ranking, ANewGameAskedForAsTheLastPairTurnsFollowsTheRanking)
{
    start({});
    for (const auto delay : {0ms, 100ms, 500ms}) {
        turnTheLastCard();
        loop.runFor(delay);
        command("FichierNouvellePartie");
        ASSERT_EQ(dialog(), "WinEnregistr") << delay.count();
        enterName("Ann", "BoutonNon");
        EXPECT_EQ(cardsOnBoard(), 12) << "The new game that was asked for";
        EXPECT_EQ(chronometer(), "00:00:00");
    }
    EXPECT_EQ(ranked("Ann"), 3);

    while (pairsLeft().size() > 1)
        findPair();
    click(pairsLeft().at(0).first);
    command("FichierNouvellePartie");
    EXPECT_EQ(dialog(), "");
    EXPECT_EQ(cardsOnBoard(), 12) << "When the flip does not end the game, the deal follows it";
}

TEST_F(Ranking, TheChronometerStopsAtTheTimeOfTheResult)
{
    start({});
    for (auto thought = 0ms; thought < 1s; thought += 50ms) {
        while (pairsLeft().size() > 1)
            findPair();
        // A pause beats the chronometer anew from then on, out of step with the whole seconds.
        loop.runFor(150ms);
        type(Qt::Key_Escape);
        type(Qt::Key_Escape);
        loop.runFor(thought);
        findPair();
        EXPECT_EQ(chronometer(), result().left(8)) << thought.count();
        enterName("Ann", "BoutonOui");
    }
}

TEST_F(Ranking, ATableNamedAtTheLimitIsSavedGameAfterGameAndSetAsideWhenDamaged)
{
    // The names of their tables are 248 and 255 bytes long, and cut.
    for (const QString& deck : {QString(233, u'a'), QString(240, u'b'), QString(125, u'é')}) {
        SCOPED_TRACE(deck.toUtf8().size());
        start({"Dossier Courant=" + IdentifiantExterne(home.textDeck(deck))});
        const QString table = winMain().scores.NomFichScores;
        for (const QString name : {"Ann", "Bob", "Cid"}) {
            findAllPairs();
            enterName(name);
            command("FichierNouvellePartie");
        }
        restart();
        EXPECT_THAT((QStringList{cell(0, 1), cell(1, 1), cell(2, 1)}),
                    testing::UnorderedElementsAre("Ann", "Bob", "Cid"));
        quit();

        for (const QByteArray damage : {"first", "second"}) {
            dataFolder().child(table).write(damage);
            start();
            quit();
        }
        EXPECT_EQ(contentOf(dataFolder().child(NomMisALEcart(table, 1))), "first");
        EXPECT_EQ(contentOf(dataFolder().child(NomMisALEcart(table, 2))), "second");
        EXPECT_FALSE(dataFolder().child(table).exists());
    }
}

/// The list in each of its candidate fonts that Debian packages, then in its own font, which it keeps when
/// none of them is installed.
class ListFont : public Ranking, public testing::WithParamInterface<QString> {
protected:
    void SetUp() override
    {
        Ranking::SetUp();
        if (!GetParam().isEmpty() && platform::firstInstalledFont({GetParam()}).isEmpty())
            GTEST_SKIP() << GetParam().toStdString() << " is not installed";
    }

    /// Starts with `names` in the table, the list drawn in the font of the test.
    Liste& startWith(const QStringList& names)
    {
        Scores scores;
        for (int rank = 0; rank < names.size(); ++rank)
            scores.at(rank) = Score::De(names[rank], 1s * (rank + 1));
        return startWith(scores, {"Aff F Scores=True"});
    }

    Liste& startWith(const Scores& scores, const QStringList& settings)
    {
        QApplication::setStyle(new platform::Style);
        tableFile().write(EcrireScores(scores).toUtf8());
        start(settings);
        winScores().PoliceDeLaListe(GetParam());
        Liste& list = *winScores().ListBoxScores;
        const QString family = QFontInfo(list.font()).family();
        if (!GetParam().isEmpty()) {
            EXPECT_EQ(family, GetParam());
        }
        RecordProperty("font", family.toStdString());
        return list;
    }

    /// The rows that the list shows whole.
    static std::vector<int> rowsInView(Liste& list)
    {
        std::vector<int> rows;
        for (int row = 0; row < list.NbLignes(); ++row)
            if (list.viewport()->rect().contains(list.visualItemRect(list.topLevelItem(row))))
                rows.push_back(row);
        return rows;
    }

    /// How much taller than laid out the window and its list are, for the rows of the list's font.
    static int grown(const Liste& list) { return kNbScores * (list.HauteurDeLigne() - kLaidOutRow); }

    static constexpr int kLaidOutRow = 12;
    static constexpr QSize kLaidOutWindow{300, 416};
    static constexpr QSize kLeastLaidOutWindow{300, 236};
    static constexpr QRect kLaidOutList{20, 122, 260, 242};

    /// What the name column of `row` shows, selected or not.
    static QImage name(Liste& list, int row, bool selected, qreal scale)
    {
        list.clearSelection();
        list.Selectionner(row, selected);
        const QRect cell = list.visualItemRect(list.topLevelItem(row));
        return picture(*list.viewport(),
                       {list.columnViewportPosition(1), cell.y(), list.columnWidth(1), cell.height()}, scale);
    }
};

INSTANTIATE_TEST_SUITE_P(Scores, ListFont, testing::Values("Noto Mono", "Liberation Mono", ""),
                         [](const auto& font) {
                             return font.param.isEmpty()
                                        ? std::string("SystemFont")
                                        : font.param.toStdString().erase(font.param.indexOf(' '), 1);
                         });

TEST_P(ListFont, NamesKeepTheirAccentsAndDescendersInEveryRow)
{
    const QStringList names = {"Émilie Jégou", "Öl Gypsy", "Ÿvé Ängström", "Öztürk", "Ärger Über Öl"};
    Liste& list = startWith(names);
    SCOPED_TRACE(QFontInfo(list.font()).family().toStdString());
    for (const qreal scale : {1.0, 2.0})
        for (const bool selected : {false, true})
            for (int rank = 0; rank < names.size(); ++rank)
                EXPECT_EQ(inkHeight(name(list, rank, selected, scale)),
                          inkHeight(names[rank], list.font(), scale))
                    << names[rank].toStdString() << (selected ? ", selected," : "") << " at a scale of "
                    << scale;
}

TEST_P(ListFont, TheTwentyRanksShowAtOnceInAWindowGrownOnlyByWhatTheirRowsNeed)
{
    QStringList names;
    for (int rank = 1; rank < kNbScores; ++rank)
        names.append("P" + QString::number(rank));
    names.append("Ÿvé Ängström");
    Liste& list = startWith(names);
    SCOPED_TRACE(QFontInfo(list.font()).family().toStdString());

    EXPECT_THAT(rowsInView(list), testing::SizeIs(kNbScores));
    EXPECT_EQ(list.viewport()->height(), kNbScores * list.HauteurDeLigne()) << "Not a row to spare";
    EXPECT_EQ(list.geometry(), kLaidOutList.adjusted(0, 0, 0, grown(list)));
    EXPECT_EQ(winScores().rect(), QRect({}, kLaidOutWindow).adjusted(0, 0, 0, grown(list)));
    EXPECT_EQ(QRect({}, winScores().maximumSize()), winScores().rect());
    EXPECT_EQ(winScores().height() - winScores().BoutonFermer->geometry().bottom() - 1, 20)
        << "The buttons keep their place above the bottom";
    for (const qreal scale : {1.0, 2.0})
        EXPECT_EQ(inkHeight(name(list, kNbScores - 1, false, scale)),
                  inkHeight(names.back(), list.font(), scale))
            << "The last rank at a scale of " << scale;
}

TEST_P(ListFont, TheWindowIsMadeShorterDownToTheLeastLaidOutGrownByWhatItsRowsNeed)
{
    Liste& list = startWith({"Ann"});
    SCOPED_TRACE(QFontInfo(list.font()).family().toStdString());
    const QSize least = kLeastLaidOutWindow + QSize(0, grown(list));
    const std::pair<int, int> heights[] = {
        {0, least.height()},
        {least.height() - 1, least.height()},
        {least.height() + 1, least.height() + 1},
        {kLaidOutWindow.height() + grown(list) - 1, kLaidOutWindow.height() + grown(list) - 1}};
    for (const auto& [asked, made] : heights) {
        loop.act([&] { winScores().resize(kLaidOutWindow.width(), asked); });
        EXPECT_EQ(winScores().size(), QSize(kLaidOutWindow.width(), made)) << "asked for " << asked;
        EXPECT_LT(rowsInView(list).size(), kNbScores);
    }
}

TEST_P(ListFont, AStoredPlaceKeepsItsCornerAndIsStoredAsLaidOut)
{
    // The least height is judged as laid out too, not against the least that the rows have grown.
    for (const int height : {kLeastLaidOutWindow.height(), 300, kLaidOutWindow.height()}) {
        const QString place = "40,150,300," + QString::number(height);
        Liste& list = startWith({}, {"Aff F Scores=True", "Coord F Scores=" + place});
        EXPECT_EQ(winScores().geometry(), QRect(40, 150, 300, height + grown(list)));
        if (height == kLaidOutWindow.height()) {
            EXPECT_THAT(rowsInView(list), testing::SizeIs(kNbScores));
        }
        quit();
        EXPECT_EQ(storedPref("Coord F Scores"), place) << "The same in any font";
    }
}

TEST_P(ListFont, ARankedRowIsInViewWhileItsNameIsTypedAndOnceItIsKept)
{
    // Nineteen times that no game of the test can match, then room for any.
    Scores scores = fullTable(100ms);
    scores.at(kNbScores - 1) = {};
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        // Too short for the twenty rows, as the player may make it.
        Liste& list = startWith(
            scores, {"Aff F Scores=" + QString(shown ? "True" : "False"), "Coord F Scores=10,68,300,300"});
        findAllPairs();
        ASSERT_EQ(dialog(), "WinEnregistr");
        EXPECT_TRUE(list.topLevelItem(kNbScores - 1)->isSelected());
        EXPECT_THAT(rowsInView(list), testing::Contains(kNbScores - 1));
        EXPECT_LT(rowsInView(list).size(), kNbScores);
        enterName("Ann");
        EXPECT_EQ(cell(kNbScores - 1, 1), "Ann");
        EXPECT_THAT(rowsInView(list), testing::Contains(kNbScores - 1)) << "Once it is kept";
        quit();
    }
}

TEST_P(ListFont, WhereThePlayerScrollsTheRankedTableItStaysWhenThePaletteIsShownAgain)
{
    Scores scores = fullTable(100ms);
    scores.at(kNbScores - 1) = {};
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "shown only for the entry");
        Liste& list = startWith(
            scores, {"Aff F Scores=" + QString(shown ? "True" : "False"), "Coord F Scores=10,68,300,300"});
        QScrollBar& bar = *list.verticalScrollBar();
        findAllPairs();
        enterName("Ann");
        ASSERT_THAT(rowsInView(list), testing::Contains(kNbScores - 1));
        ASSERT_GT(bar.value(), 0);
        // The player goes back to the first ranks, then hides the palette, or its timer does.
        bar.setValue(0);
        if (shown)
            command("FenetreScores");
        else
            ASSERT_TRUE(loop.runUntil([] { return !winScores().isVisible(); }));
        for (int showing = 0; showing < 2; ++showing) {
            command("FenetreScores");
            ASSERT_TRUE(winScores().isVisible());
            EXPECT_EQ(bar.value(), 0) << "Shown again " << showing + 1 << " times";
            command("FenetreScores");
        }
        quit();
    }
}

TEST_P(ListFont, ATableShownAnewStartsAtItsFirstRank)
{
    // No game of the test is ranked.
    Liste& list = startWith(fullTable(100ms), {"Aff F Scores=True", "Coord F Scores=10,68,300,300"});
    QScrollBar& bar = *list.verticalScrollBar();
    const auto dealAgain = [this](const QString& deck) {
        chooseDeck(deck);
        press("BoutonOui");
    };
    const std::pair<std::string, std::function<void()>> tablesShownAnew[] = {
        {"another deck", [&] { dealAgain(":#Multiplication"); }},
        {"the first deck again", [&] { dealAgain(":#Classic"); }},
        {"another card count", [this] { command("OptSmNbC1"); }},
        {"the first card count again, the palette hidden meanwhile",
         [this] {
             winScores().Afficher(false);
             command("OptSmNbC0");
         }},
        {"another game", [this] { findAllPairs(); }}};
    for (const auto& [what, showAnew] : tablesShownAnew) {
        // Where the player may have left it.
        bar.setValue(bar.maximum());
        ASSERT_GT(bar.value(), 0);
        showAnew();
        winScores().Afficher(true);
        EXPECT_EQ(bar.value(), 0) << what;
    }
    EXPECT_EQ(dialog(), "WinEnregistr");
    EXPECT_THAT(list.selectedItems(), testing::IsEmpty());
}

TEST_P(ListFont, AStoredPlaceThatFitsAsLaidOutStaysThePlayersWhenTheGrownWindowMustMoveUp)
{
    // Each place fits its screen as laid out, the second to the point, but not with the room that Noto Mono's
    // rows add.
    const std::pair<QRect, QPoint> cases[] = {{{0, 0, 1366, 768}, {10, 320}},
                                              {{0, 0, 1366, 768}, {10, 352}},
                                              {{0, 0, 1600, 1000}, {10, 560}},
                                              {{0, 0, 1600, 1200}, {600, 780}}};
    for (const auto& [screen, corner] : cases) {
        platform::setMainScreen(screen);
        const QString place = QString("%1,%2,300,416").arg(corner.x()).arg(corner.y());
        Liste& list = startWith({}, {"Aff F Scores=True", "Coord F Scores=" + place});
        const QSize size = kLaidOutWindow + QSize(0, grown(list));
        EXPECT_EQ(winScores().geometry(),
                  QRect({corner.x(), std::min(corner.y(), screen.bottom() + 1 - size.height())}, size))
            << place.toStdString();
        quit();
        EXPECT_EQ(storedPref("Coord F Scores"), place);
    }
    platform::setMainScreen({0, 0, 1366, 768});
    startWith({}, {"Coord F Scores=10,353,300,416"});
    EXPECT_EQ(winScores().geometry().topLeft(), QPoint(10, 68)) << "One point too low as laid out";
    quit();
    EXPECT_EQ(storedPref("Coord F Scores"), "10,68,300,416");

    // Where the player puts it is theirs.
    platform::setMainScreen({0, 0, 1600, 1200});
    startWith({}, {"Aff F Scores=True", "Coord F Scores=600,780,300,416"});
    winScores().move(winScores().pos() + QPoint(-100, -50));
    const QPoint moved = winScores().geometry().topLeft();
    quit();
    EXPECT_EQ(storedPref("Coord F Scores"), QString("%1,%2,300,416").arg(moved.x()).arg(moved.y()));
}

TEST_P(ListFont, TheTwoDotsOfEachLetterStandApartAloneAndInWords)
{
    // Each with the same letters without their dots, and without those letters: apart, so that a letter's
    // dots cannot meet its neighbour's, and within words.
    const struct {
        QString dotted, plain;
        int dots;
    } cases[] = {{"ä ë ï ö ü ÿ", "a e ı o u y", 12},
                 {"Ä Ë Ï Ö Ü Ÿ", "A E I O U Y", 12},
                 {"Müller Loïc", "Muller Loıc", 4},
                 {"Naïve Ëlise", "Naıve Elise", 4},
                 {"Öztürk Jürgen", "Ozturk Jurgen", 6}};
    const QPalette light = QApplication::palette();
    for (const QPalette& palette : {light, darkPalette()}) {
        QApplication::setPalette(palette);
        Liste& list = startWith({"Ann"});
        SCOPED_TRACE(QFontInfo(list.font()).family().toStdString());
        SCOPED_TRACE(platform::isDarkAppearance() ? "dark" : "light");
        for (const qreal scale : {1.0, 2.0})
            for (const bool selected : {false, true})
                for (const auto& [dotted, plain, dots] : cases) {
                    winScores().Nommer(0, dotted);
                    const QImage withDots = name(list, 0, selected, scale);
                    winScores().Nommer(0, plain);
                    EXPECT_EQ(dotsApart(withDots, name(list, 0, selected, scale)), dots)
                        << dotted.toStdString() << (selected ? ", selected," : "") << " at a scale of "
                        << scale;
                }
    }
    QApplication::setPalette(light);
}

TEST_F(Ranking, CaptionsKeepTheirAccentsAndDescendersInTightControls)
{
    QApplication::setStyle(new platform::Style);
    start({"Aff F Scores=True", "Aff F Ctrl=True"});
    findAllPairs();

    const QString line = "ÉÖgjpq";
    auto& field = control<QLineEdit>("Txt_F_Nom");
    field.setText(line);
    field.deselect();
    auto& button = control<QPushButton>("BoutonNon");
    button.setText(line);
    const std::pair<Etiquette*, QString> labels[] = {
        {&control<Etiquette>("Texte"), line},
        {&control<Etiquette>("StaticText1", &winChrono()), line},
        {&control<Etiquette>("StaticText2", &winScores()), line},
        {winControle().StaticTextInfos, line + '\n' + line + '\n' + line}};
    // Inside the edges of a field or a button.
    std::vector<std::tuple<QWidget*, QString, int>> captions = {{&field, line, 2}, {&button, line, 2}};
    for (const auto& [label, text] : labels) {
        label->Ecrire(text);
        captions.emplace_back(label, text, 0);
    }

    for (const qreal scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        for (const auto& [widget, text, edge] : captions)
            EXPECT_EQ(inkHeight(*widget, widget->rect().adjusted(edge, edge, -edge, -edge), scale),
                      inkHeight(text, widget->font(), scale))
                << widget->objectName().toStdString() << " in "
                << QFontInfo(widget->font()).family().toStdString();
    }
}

TEST_F(Ranking, TheTwoDotsOfEachLetterStandApartInLabelsFieldsAndMessages)
{
    QApplication::setStyle(new platform::Style);
    using Shot = std::function<QImage(const QString&, qreal)>;
    const auto expectApart = [&](QWidget& widget, const Shot& shot) {
        for (const qreal scale : {1.0, 2.0})
            for (const auto& [dotted, plain] : oneTwoDotLetterEach()) {
                const QImage withDots = shot(dotted, scale);
                EXPECT_EQ(dotsApart(withDots, shot(plain, scale)), 2)
                    << dotted.toStdString() << " in " << widget.objectName().toStdString() << ", "
                    << QFontInfo(widget.font()).family().toStdString() << ", at a scale of " << scale;
            }
    };

    const QPalette light = QApplication::palette();
    for (const QPalette& palette : {light, darkPalette()}) {
        QApplication::setPalette(palette);
        tableFile().write(EcrireScores(fullTable(1h)).toUtf8());
        start({"Aff F Scores=True"});
        SCOPED_TRACE(platform::isDarkAppearance() ? "dark" : "light");
        auto& label = control<Etiquette>("StaticText2", &winScores());
        expectApart(label, [&](const QString& text, qreal scale) {
            label.Ecrire(text);
            return picture(label, label.rect(), scale);
        });

        // A message's text may be selected: it draws itself rather than through the style.
        press("BoutonReset", &winScores());
        auto& question = control<QLabel>("qt_msgbox_label");
        ASSERT_TRUE(question.textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
        expectApart(question, [&](const QString& text, qreal scale) {
            question.setText(text);
            return picture(question, question.rect(), scale);
        });
        answer(Btn_Annuler());

        findAllPairs();
        auto& field = control<QLineEdit>("Txt_F_Nom");
        field.clearFocus();
        expectApart(field, [&](const QString& text, qreal scale) {
            field.setText(text);
            return picture(field, field.rect().adjusted(2, 2, -2, -2), scale);
        });
        enterName("Ann", "BoutonNon");
    }
    QApplication::setPalette(light);
}

TEST_F(Ranking, TheResetQuestionKeepsItsAccentsAndDotsInEachLanguage)
{
    QApplication::setStyle(new platform::Style);
    tableFile().write(EcrireScores(fullTable(10s)).toUtf8());
    for (const QString language : {"fr", "en", "de"}) {
        ChoisirLangue(language);
        start({"Aff F Scores=True"});
        press("BoutonReset", &winScores());
        auto& question = control<QLabel>("qt_msgbox_label");
        const QString text = question.text();
        SCOPED_TRACE(text.toStdString());
        const auto shot = [&](const QString& shown, qreal scale) {
            question.setText(shown);
            return picture(question, question.rect(), scale);
        };
        QString plain = text;
        plain.replace(u'ö', u'o');
        for (const qreal scale : {1.0, 2.0}) {
            EXPECT_EQ(inkHeight(shot(text, scale)), inkHeight(text, question.font(), scale)) << scale;
            if (plain != text) {
                const QImage withDots = shot(text, scale);
                EXPECT_EQ(dotsApart(withDots, shot(plain, scale)), 2) << scale;
            }
        }
        answer(Btn_Annuler());
    }
}

TEST_F(Ranking, WithoutANameNothingIsKept)
{
    start({});
    findAllPairs();
    enterName("");
    answer(Btn_EntrerNom());
    EXPECT_EQ(dialog(), "WinEnregistr");
    press("BoutonOui");
    answer(Btn_Continuer());
    EXPECT_FALSE(tableFile().exists());
    EXPECT_EQ(cell(0, 2), " ");
    EXPECT_EQ(cardsOnBoard(), 12);
    EXPECT_FALSE(winScores().isVisible());
}

TEST_F(Ranking, TooSlowOrCheatedGamesAreNotRanked)
{
    tableFile().write(EcrireScores(fullTable(10ms)).toUtf8());
    start({"Aff F Ctrl=True"});
    findAllPairs();
    EXPECT_EQ(control<QLabel>("Texte").text(), Txt_ClassPas());
    EXPECT_FALSE(control("Txt_F_Nom").isEnabled());
    press("BoutonOui");

    Liste& list = *winControle().ListBoxCartes;
    for (const int row : {0, 1}) {
        const QPoint point =
            list.viewport()->mapTo(&winControle(), list.visualItemRect(list.topLevelItem(row)).center());
        loop.act([&] { QTest::mouseDClick(winControle().windowHandle(), Qt::LeftButton, {}, point); });
        settle();
    }
    EXPECT_EQ(cardsOnBoard(), 10) << "The list is sorted, so its first two rows are a pair";
    command("OptSmNbC1");
    findAllPairs();
    EXPECT_EQ(control<QLabel>("Texte").text(), Txt_ClassTriche());
    EXPECT_EQ(played.back(), "Buzzer");
}

TEST_F(Ranking, AutomaticDealingCheersAndGoesOn)
{
    start({"DistribAuto=True"});
    findAllPairs();
    EXPECT_EQ(dialog(), "");
    EXPECT_TRUE(played.contains("Bravo"));
    EXPECT_EQ(cardsOnBoard(), 12);
    EXPECT_FALSE(tableFile().exists());
}

TEST_F(Ranking, ResetAsksFirst)
{
    tableFile().write(EcrireScores(fullTable(10s)).toUtf8());
    start({"Aff F Scores=True"});
    held = {Key::Option};
    press("BoutonFermer", &winScores());
    held = {};
    EXPECT_THAT(opened, ElementsAre("reveal " + tableFile().path()));
    press("BoutonReset", &winScores());
    answer(Btn_Annuler());
    EXPECT_EQ(stored(), fullTable(10s));
    press("BoutonReset", &winScores());
    answer(Btn_Reset());
    EXPECT_EQ(stored(), Scores());
    EXPECT_FALSE(item("FenetreScores").isChecked());
    press("BoutonReset", &winScores());
    EXPECT_EQ(message(), Txt_ScoresVierges());
}

TEST_F(Ranking, ADamagedFileIsSetAsideAndAFolderIsLeftAlone)
{
    const QByteArray damages[] = {"first", "second", "third", "fourth"};
    for (const QByteArray& damage : damages) {
        tableFile().write(damage);
        start({});
        quit();
    }
    EXPECT_EQ(beeps, 3 * std::size(damages));
    EXPECT_EQ(contentOf(FileItem(tableFile().path() + ".damaged")), "first");
    for (int number = 2; number <= int(std::size(damages)); ++number)
        EXPECT_EQ(contentOf(FileItem(tableFile().path() + ".damaged." + QString::number(number))),
                  damages[number - 1]);

    tableFile().createFolder();
    start();
    EXPECT_THAT(alerts(), ElementsAre(Says("ChargerScores, problem while reading file!")));
    EXPECT_TRUE(tableFile().isFolder());
}

TEST_F(Ranking, ADamagedTableIsSetAsideAlsoThroughAnAliasAndOnADiskWithoutRenameNoReplace)
{
    const FileItem setAside(tableFile().path() + ".damaged");
    for (const bool withoutTheFlag : {false, true})
        for (const bool throughAnAlias : {false, true}) {
            SCOPED_TRACE(std::string(throughAnAlias ? "through an alias" : "in the data folder") +
                         (withoutTheFlag ? ", on a disk without RENAME_NOREPLACE" : ""));
            std::optional<DiskWithoutNoReplace> disk;
            if (withoutTheFlag)
                disk.emplace();
            const FileItem damaged = throughAnAlias ? home.file("elsewhere/table", "damaged") : tableFile();
            if (throughAnAlias)
                home.link(tableFile().path().sliced(home.root().path().size() + 1), damaged.path());
            else
                tableFile().write("damaged");
            start({});
            findAllPairs();
            enterName("Ann");
            quit();
            if (throughAnAlias) {
                EXPECT_EQ(contentOf(damaged), "damaged") << "Where the alias leads, it is not overwritten";
            }
            ASSERT_TRUE(setAside.exists());
            EXPECT_EQ(contentOf(setAside), "damaged");
            EXPECT_EQ(setAside.isAlias(), throughAnAlias);
            EXPECT_FALSE(tableFile().isAlias());
            EXPECT_EQ(stored(), Inserer({}, 0, stored()[0]));
            EXPECT_EQ(stored()[0].MNom, "Ann");
            EXPECT_THAT(namesIn(dataFolder()), testing::Not(testing::Contains(Says(".damaged."))));
            Fncts::RemoveFileOrFolder(dataFolder());
            Fncts::RemoveFileOrFolder(home.at("elsewhere"));
        }
}

TEST_F(Ranking, ATableThatCannotBeReadIsLeftWhereItIsAndNamedAlsoWhenAGameIsSaved)
{
    const QString name = tableFile().name();
    const QByteArray earlier = EcrireScores(fullTable(1h)).toUtf8();
    const auto pipe = [&] {
        Fncts::RemoveFileOrFolder(tableFile());
        home.pipe(tableFile().path().sliced(home.root().path().size() + 1));
    };
    const auto folder = [&] {
        tableFile().remove();
        tableFile().createFolder();
    };
    struct Unreadable {
        const char* what;
        std::function<void()> make;
        bool atStart;
    };
    std::vector<Unreadable> unreadable = {
        {"a pipe at start", pipe, true}, {"a folder at start", folder, true}, {"a pipe", pipe, false}};
    // Permissions would not stop root.
    if (::geteuid() != 0)
        unreadable.push_back(
            {"a file that may not be read", [&] { QFile::setPermissions(tableFile().path(), {}); }, false});
    for (const auto& [what, make, atStart] : unreadable) {
        SCOPED_TRACE(what);
        tableFile().write(earlier);
        if (atStart)
            make();
        start({});
        if (atStart) {
            EXPECT_THAT(alerts(), ElementsAre(Says("ChargerScores, problem while reading file!\n" + name)));
            EXPECT_EQ(cell(0, 1), "");
        }
        findPair();
        if (!atStart)
            make();
        findAllPairs();
        enterName("Ann");
        EXPECT_THAT(alerts(), ElementsAre(Says("SauverScores, problem while writing file!\n" + name)));
        quit();
        EXPECT_TRUE(tableFile().exists());
        EXPECT_FALSE(tableFile().isRegularFile() && QFile::permissions(tableFile().path()) != 0);
        EXPECT_THAT(namesIn(dataFolder()), testing::Not(testing::Contains(Says(".damaged"))));
        QFile::setPermissions(tableFile().path(), QFile::ReadOwner | QFile::WriteOwner);
        if (tableFile().isRegularFile()) {
            EXPECT_EQ(contentOf(tableFile()), earlier);
        }
        Fncts::RemoveFileOrFolder(tableFile());
    }
}

TEST_F(Ranking, AWholeTableThatAnotherInstanceSavesWhileThisOneStartsStaysWhereItIs)
{
    const Scores whole = Inserer({}, 0, Score::De("Alice", 10s));
    const FileItem lock = dataFolder().child(".Pairlume.lock");
    const FileItem setAside = FileItem(tableFile().path() + ".damaged");
    // The other instance saves just as this one finds the table damaged, or had stalled in its save then.
    for (const bool stalled : {false, true}) {
        SCOPED_TRACE(stalled ? "stalled" : "saving");
        tableFile().write("damaged");
        std::optional<platform::FileLock> other;
        const auto save = [&] {
            other.emplace(lock, 0ms);
            tableFile().moveTo(setAside);
            tableFile().write(EcrireScores(whole).toUtf8());
            other.reset();
        };
        std::function<void()> watch = [&] {
            if (beeps == 0)
                loop.scheduleThroughHolds(1ms, watch);
            else if (stalled)
                other.emplace(lock, 0ms);
            else
                save();
        };
        writePrefs({});
        beeps = 0;
        startWith([&] { loop.scheduleThroughHolds(0ms, watch); });
        if (stalled) {
            ASSERT_FALSE(setAside.exists()) << "Left to the instance that holds the lock";
            save();
        } else {
            EXPECT_EQ(cell(0, 1), "Alice");
        }
        quit();
        ASSERT_TRUE(tableFile().exists());
        EXPECT_EQ(stored(), whole);
        EXPECT_EQ(contentOf(setAside), "damaged");
        EXPECT_THAT(namesIn(dataFolder()), testing::Not(testing::Contains(Says(".damaged."))));
        setAside.remove();
    }
}

TEST_F(Ranking, AFullDiskIsReportedAndLeavesTheEarlierTable)
{
    tableFile().write(EcrireScores(fullTable(10s)).toUtf8());
    start({});
    findAllPairs();
    std::optional<platform::FileLock::State> lock;
    const FileItem lockFile = dataFolder().child(".Pairlume.lock");
    loop.whileAlerting = [&] { lock = platform::FileLock(lockFile, 0ms).state(); };
    {
        const FullDisk full;
        enterName("Ann");
    }
    loop.whileAlerting = {};
    EXPECT_THAT(alerts(), ElementsAre(Says("SauverScores, problem while writing file!")));
    EXPECT_EQ(lock, platform::FileLock::State::held) << "The message does not keep other instances waiting";
    EXPECT_EQ(stored(), fullTable(10s));
}

TEST_F(Ranking, AScoreJoinsWhatAnotherInstanceSavedOrResetMeanwhile)
{
    tableFile().write(EcrireScores(fullTable(1h)).toUtf8());
    start({});
    findAllPairs();
    const Scores elsewhere = Inserer(fullTable(1h), 0, Score::De("Alice", 10ms));
    tableFile().write(EcrireScores(elsewhere).toUtf8());
    enterName("Bob");
    EXPECT_EQ(stored(), Inserer(elsewhere, 1, stored()[1]));
    EXPECT_EQ(stored()[1].MNom, "Bob");
    EXPECT_EQ(cell(0, 1), "Alice");
    EXPECT_TRUE(winScores().ListBoxScores->topLevelItem(1)->isSelected());

    command("FichierNouvellePartie");
    findAllPairs();
    tableFile().write(EcrireScores({}).toUtf8());
    enterName("Carl");
    EXPECT_EQ(stored(), Inserer({}, 0, stored()[0])) << "A reset elsewhere holds";
    EXPECT_EQ(stored()[0].MNom, "Carl");
}

TEST_F(Ranking, AGameIsRankedInTheTableAsAnotherInstanceLeftItDuringTheGame)
{
    const auto writing = [this](const Scores& scores) {
        return [this, scores] { tableFile().write(EcrireScores(scores).toUtf8()); };
    };
    const std::tuple<const char*, Scores, std::function<void()>, bool> cases[] = {
        {"emptied", fullTable(10ms), writing({}), true},
        {"set aside", fullTable(10ms), [this] { tableFile().remove(); }, true},
        {"filled", {}, writing(fullTable(10ms)), false},
        // What it holds now is not known, so the table read before stays.
        {"damaged", fullTable(10ms), [this] { tableFile().write("damaged"); }, false},
    };
    for (const auto& [what, before, meanwhile, ranks] : cases) {
        SCOPED_TRACE(what);
        tableFile().write(EcrireScores(before).toUtf8());
        start({});
        findPair();
        meanwhile();
        findAllPairs();
        EXPECT_EQ(control<QLabel>("Texte").text(), ranks ? Txt_Class01er() : Txt_ClassPas());
        EXPECT_EQ(control("Txt_F_Nom").isEnabled(), ranks);
        EXPECT_EQ(winScores().ListBoxScores->topLevelItem(0)->isSelected(), ranks);
        EXPECT_EQ(cell(1, 1), ranks ? "" : "P1");
        const QByteArray left = tableFile().exists() ? contentOf(tableFile()) : QByteArray();
        enterName("Ann");
        if (ranks) {
            EXPECT_EQ(stored(), Inserer({}, 0, stored()[0]));
            EXPECT_EQ(stored()[0].MNom, "Ann");
        } else {
            EXPECT_EQ(contentOf(tableFile()), left);
        }
        EXPECT_EQ(cell(0, 1), ranks ? "Ann" : "P0");
        quit();
    }
}

TEST_F(Ranking, ATableIsReadOnlyWhenADealNeedsAnother)
{
    tableFile().write(EcrireScores(fullTable(1h)).toUtf8());
    start({});
    tableFile().write(EcrireScores(Inserer(fullTable(1h), 0, Score::De("Alice", 10ms))).toUtf8());
    command("FichierNouvellePartie");
    EXPECT_EQ(cell(0, 1), "P0") << "The same table is not read again";
    command("OptSmNbC1");
    EXPECT_EQ(cell(0, 1), "");
    command("OptSmNbC0");
    EXPECT_EQ(cell(0, 1), "Alice");
}

TEST_F(Ranking, TwoSavesNeverInterleave)
{
    start({});
    findAllPairs();
    // Another instance reads the table, merges its score and writes it back, while ours waits.
    StalledInstance other(dataFolder());
    other.goOnAfter(Durees::kAttenteDuVerrou / 2, [this] {
        tableFile().write(EcrireScores(Inserer({}, 0, Score::De("Alice", 10ms))).toUtf8());
    });
    enterName("Bob");
    EXPECT_EQ(stored()[0].MNom, "Alice");
    EXPECT_EQ(stored()[1].MNom, "Bob");
}

TEST_F(Ranking, AScoreThatAStalledInstanceHoldsUpShowsAtOnceAndIsSavedAtTheNextSave)
{
    const Scores earlier = fullTable(1h);
    tableFile().write(EcrireScores(earlier).toUtf8());
    start({});
    findAllPairs();
    {
        const StalledInstance other(dataFolder());
        const platform::Duration before = loop.now();
        enterName("Ann");
        EXPECT_GE(loop.now() - before, Durees::kAttenteDuVerrou) << "It waits for the lock";
        EXPECT_LT(loop.now() - before, Durees::kEnregistrementAuDepart) << "but not as a quit does";
        EXPECT_EQ(cell(0, 1), "Ann");
        EXPECT_EQ(stored(), earlier);
        command("OptSmNbC1");
        command("OptSmNbC0");
        EXPECT_EQ(cell(0, 1), "Ann") << "Another deal does not lose it";
    }
    command("FichierNouvellePartie");
    findAllPairs();
    enterName("Bob");
    EXPECT_EQ(stored()[0].MNom, "Bob");
    EXPECT_EQ(stored()[1].MNom, "Ann");
    EXPECT_EQ(stored()[2], earlier[0]);
    EXPECT_THAT(alerts(), ElementsAre());
}

TEST_F(Ranking, AResetKeptWaitingEmptiesWhatItsPlayerSawAndKeepsAScoreSavedAfterIt)
{
    const Scores seen = fullTable(1h);
    tableFile().write(EcrireScores(seen).toUtf8());
    start({"Aff F Scores=True"});
    const FileItem lock = dataFolder().child(".Pairlume.lock");
    {
        const StalledInstance other(dataFolder());
        press("BoutonReset", &winScores());
        answer(Btn_Reset());
        EXPECT_EQ(cell(0, 1), "");
        EXPECT_EQ(stored(), seen) << "The Reset waits";
    }
    const Scores later = Inserer(seen, 0, Score::De("Alice", 10ms));
    {
        const platform::FileLock another(lock, 0ms);
        tableFile().write(EcrireScores(later).toUtf8());
    }
    quit();
    EXPECT_EQ(stored(), Inserer({}, 0, later[0]));
    EXPECT_THAT(alerts(), ElementsAre());
}

TEST_F(Ranking, AQuitWaitsAFewSecondsForTheLockThenNamesWhatItCouldNotSave)
{
    // Another instance stalls in the middle of its save, and goes on half a second into our quitting, or
    // never.
    constexpr auto kGoesOn = 500ms;
    for (const bool freed : {true, false}) {
        SCOPED_TRACE(freed ? "freed" : "held");
        start({});
        findAllPairs();
        StalledInstance other(dataFolder());
        enterName("Ann");
        if (freed)
            other.goOnAfter(kGoesOn);
        const platform::Duration before = loop.now();
        choose("FichierQuitter");
        ASSERT_TRUE(loop.runUntil([this] { return loop.hasQuit || !message().isEmpty(); },
                                  2 * Durees::kEnregistrementAuDepart));
        const platform::Duration took = loop.now() - before;
        if (freed) {
            EXPECT_TRUE(loop.hasQuit);
            EXPECT_EQ(stored()[0].MNom, "Ann");
            EXPECT_GE(took, kGoesOn);
            EXPECT_LT(took, Durees::kEnregistrementAuDepart);
        } else {
            EXPECT_GE(took, Durees::kEnregistrementAuDepart);
            EXPECT_FALSE(tableFile().exists());
            // No write failed: the player is told where the scores were to go, and why they could not.
            EXPECT_EQ(message(), tableFile().path() + '\n' + Txt_ScoresRetenus());
            answer(Btn_Ok());
            ASSERT_TRUE(loop.runUntil([this] { return loop.hasQuit; }, kHangs));
        }
        EXPECT_THAT(alerts(), ElementsAre());
        Fncts::RemoveFileOrFolder(dataFolder());
    }
}

TEST_F(Ranking, ATemporaryFileRemovedInTheMiddleOfASaveLosesNoEarlierScore)
{
    const Scores earlier = fullTable(1h);
    tableFile().write(EcrireScores(earlier).toUtf8());
    start({});
    std::atomic<bool> done = false;
    // Whoever it is that removes them.
    std::thread remover([&] {
        while (!done)
            for (const FileItem& item : dataFolder().children())
                if (item.name().startsWith(".Pairlume-save-"))
                    item.remove();
    });
    QStringList saved;
    for (const QString name : {"Ann", "Bob", "Cid", "Dan", "Eve"}) {
        findAllPairs();
        enterName(name);
        if (alerts().empty())
            saved << name;
        dismissDialogs();
        command("FichierNouvellePartie");
    }
    done = true;
    remover.join();
    const Scores table = stored();
    for (int rank = 0; rank < kNbScores - 5; ++rank)
        EXPECT_TRUE(RangDe(table, earlier[rank])) << rank;
    for (const QString& name : saved)
        EXPECT_TRUE(std::ranges::count(table, name, &Score::MNom)) << name.toStdString();
}

TEST_F(Ranking, ASaveWhereNoFileCanBeMadeNamesTheTableAtOnce)
{
    // Permissions would not stop root: the data folder goes during the game, or a plain file takes its place.
    const QString folder = dataFolder().path();
    const QString table = tableFile().name();
    const auto restore = [&] {
        QFile::remove(folder);
        QDir().mkdir(folder);
    };
    for (const bool plainFile : {false, true}) {
        SCOPED_TRACE(plainFile ? "a plain file" : "removed");
        start({});
        findAllPairs();
        QDir(folder).removeRecursively();
        if (plainFile) {
            ASSERT_TRUE(QFile(folder).open(QIODevice::WriteOnly));
        }
        {
            // A save that tries again and again gets its folder back in the end, and says nothing.
            const Rescue rescue(kHangs, restore);
            enterName("Ann");
        }
        EXPECT_THAT(alerts(), ElementsAre(Says("SauverScores, problem while writing file!\n" + table)));
        restore();
        quit();
    }
}

TEST_F(Ranking, ATableDamagedDuringAGameIsSetAsideAndItsScoresKept)
{
    const Scores earlier = fullTable(1h);
    tableFile().write(EcrireScores(earlier).toUtf8());
    start({});
    findAllPairs();
    tableFile().write("damaged");
    enterName("Ann");
    EXPECT_EQ(contentOf(FileItem(tableFile().path() + ".damaged")), "damaged");
    EXPECT_EQ(stored(), Inserer(earlier, 0, stored()[0]));
    EXPECT_EQ(stored()[0].MNom, "Ann");
}

TEST_F(Ranking, AScoreHeldUpInATableFoundDamagedJoinsTheTableAsThisInstanceLastFoundIt)
{
    const Scores earlier = fullTable(1h);
    const Scores alsoAlice = Inserer(earlier, 0, Score::De("Alice", 10ms));
    const FileItem setAside(tableFile().path() + ".damaged");
    const auto damage = [this] { tableFile().write("damaged"); };
    const auto dealAgain = [this] {
        command("OptSmNbC1");
        command("OptSmNbC0");
    };
    // Ann's score waits for the lock of another instance, which goes on at once or only during the quit.
    struct Meanwhile {
        const char* what;
        std::function<void(StalledInstance&)> play;
        /// The table that Ann's score joins.
        Scores table;
        bool heldToTheQuit = false;
        bool reset = false;
    };
    const Meanwhile cases[] = {
        {"damaged, then dealt again",
         [&](StalledInstance& other) {
             damage();
             other.goOnAfter(0ms);
             dealAgain();
         },
         earlier},
        {"damaged, then dealt again while the lock is held",
         [&](StalledInstance&) {
             damage();
             dealAgain();
         },
         earlier, true},
        {"damaged, then dealt again and reset while the lock is held",
         [&](StalledInstance&) {
             damage();
             dealAgain();
             press("BoutonReset", &winScores());
             answer(Btn_Reset());
         },
         earlier, true, true},
        {"unreadable at a deal, then damaged",
         [&](StalledInstance& other) {
             tableFile().remove();
             tableFile().createFolder();
             other.goOnAfter(0ms);
             dealAgain();
             EXPECT_THAT(alerts(), ElementsAre(Says("ChargerScores, problem while reading file!")));
             Fncts::RemoveFileOrFolder(tableFile());
             damage();
         },
         earlier},
        {"saved by the other instance, read at a deal, then damaged",
         [&](StalledInstance& other) {
             other.goOnAfter(0ms, [&] { tableFile().write(EcrireScores(alsoAlice).toUtf8()); });
             dealAgain();
             damage();
         },
         alsoAlice},
    };
    for (const auto& [what, play, table, heldToTheQuit, reset] : cases) {
        SCOPED_TRACE(what);
        tableFile().write(EcrireScores(earlier).toUtf8());
        start({"Aff F Scores=True"});
        findAllPairs();
        StalledInstance other(dataFolder());
        enterName("Ann");
        const Score ann = winMain().scores.entrees[0];
        ASSERT_EQ(ann.MNom, "Ann");
        play(other);
        const Scores joined = reset ? Scores() : Appliquer(table, Ajout{ann});
        for (int rank = 0; rank < kNbScores; ++rank)
            EXPECT_EQ(cell(rank, 1), joined[rank].MNom) << rank;

        constexpr auto kGoesOn = 500ms;
        other.goOnAfter(kGoesOn);
        const platform::Duration before = loop.now();
        quit();
        if (heldToTheQuit) {
            EXPECT_GE(loop.now() - before, kGoesOn) << "The quit waits for the other instance";
        }
        EXPECT_EQ(contentOf(setAside), "damaged");
        ASSERT_TRUE(tableFile().exists());
        EXPECT_EQ(stored(), joined);
        EXPECT_THAT(alerts(), ElementsAre());
        Fncts::RemoveFileOrFolder(dataFolder());
    }
}

TEST_F(Ranking, AnAliasPlantedInPlaceOfTheLockIsNeverFollowedAndTheGameIsSaved)
{
    const FileItem planted = home.folder("elsewhere").child("planted");
    const FileItem lock = home.link("data/org.pairlume.Pairlume Datas/.Pairlume.lock", planted.path());
    start({});
    findAllPairs();
    const platform::Duration before = loop.now();
    enterName("Ann");
    EXPECT_LT(loop.now() - before, Durees::kAttenteDuVerrou) << "Nobody holds it";
    EXPECT_EQ(stored()[0].MNom, "Ann");
    quit();
    EXPECT_EQ(storedPref("Nom Record"), "Ann");
    EXPECT_TRUE(lock.isAlias());
    EXPECT_FALSE(planted.exists());
}

TEST_F(Ranking, AScoreIsKeptEvenIfTheNextDeckIsGone)
{
    start({"Dossier Courant=" + IdentifiantExterne(home.textDeck("Deck"))});
    findAllPairs();
    Fncts::RemoveFileOrFolder(home.at("Deck"));
    enterName("Ann", "BoutonOui");
    EXPECT_EQ(message(), Fncts::Remplir(Txt_DossNotFound(), {"Deck"}));
    answer(Btn_Ok());
    EXPECT_TRUE(dataFolder().child("Scores 12C Deck.txt").exists());
}

TEST_F(Ranking, TheChronometerStaysWhereItIsPutUnlessOptionIsHeld)
{
    start({});
    const QPoint usual = winChrono().geometry().topLeft();
    const auto drag = [this](Fenetre& window, QPoint to) {
        loop.act([&] { window.Placer(to); });
        loop.runFor(1s);
        return winChrono().geometry().topLeft();
    };
    EXPECT_EQ(drag(winChrono(), {100, 40}), QPoint(100, 60));
    EXPECT_EQ(drag(winMain(), winMain().geometry().topLeft() + QPoint(30, 10)), QPoint(130, 70));
    held = {Key::Option};
    EXPECT_EQ(drag(winChrono(), {500, 500}), usual + QPoint(30, 10));
    EXPECT_FALSE(loop.hasTasks());
}
