#include "companions/win_controle.h"
#include "harness/program.h"
#include "scores/win_chrono.h"
#include "support/files.h"

#include <QComboBox>

using namespace Localisation;
using Play = Program;

namespace {

/// Notes when the board is painted.
class Frames : public QObject {
public:
    explicit Frames(QWidget& canvas) { canvas.installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            times.push_back(platform::eventLoop().now());
        return false;
    }

    std::vector<platform::Duration> times;
};

} // namespace

TEST(ClickQueue, KeepsTheLastTwoCardsAndPutsAMissFirst)
{
    // A digit is a card and "." a miss; in the outcome "!" is a beep and "|" the end of a flip.
    const std::pair<QString, QString> cases[] = {{"1", "1||"},  {"12", "1|2|"}, {"1234", "3|4|"},
                                                 {".", "!||"},  {".1", "!1||"}, {"12.", "!1||"},
                                                 {"..", "!||"}, {"1.2", "1|2|"}};
    for (const auto& [clicks, expected] : cases) {
        FileDeClics queue;
        for (const QChar click : clicks)
            queue.Ajouter(click.isDigit() ? std::optional(Case::DeNumero(click.digitValue())) : std::nullopt);
        QString outcome;
        for (int flip = 0; flip < 2; ++flip) {
            const auto [beep, card] = queue.Prendre();
            outcome += (beep ? "!" : "") + (card ? QString::number(card->Numero()) : QString()) + '|';
        }
        EXPECT_EQ(outcome, expected);
    }
}

TEST_F(Play, AFlipShowsTwelveFramesAtSixtyASecondOutsideTheGameTime)
{
    start({});
    Frames frames(control("CanvPlat", &winMain()));
    const auto clicked = loop.now();
    turn(pairsLeft()[0].first);
    ASSERT_EQ(frames.times.size(), 12U);
    EXPECT_LT(frames.times.front() - clicked, 15ms);
    EXPECT_NEAR((frames.times.back() - frames.times.front()) / 1.0ms, 11 * 1000 / 60.0, 1);
    EXPECT_LT(winMain().horloge.TpsChrono(), 60ms);
}

TEST_F(Play, AHandEditedSpeedOfOneAnimatesAsTheSlidersLeastAndIsKept)
{
    start({"Vitesse Donneur=1", "Vitesse Retournement=1"});
    EXPECT_THAT(alerts(), testing::IsEmpty());
    Frames frames(control("CanvPlat", &winMain()));
    const auto pairs = pairsLeft();
    turn(pairs[0].first);
    EXPECT_EQ(frames.times.size(), 6U);
    frames.times.clear();
    turn(pairs[1].first);
    EXPECT_EQ(frames.times.size(), 6U + 2 * 4);
    EXPECT_THAT(alerts(), testing::IsEmpty());
    quit();
    EXPECT_EQ(storedPref("Vitesse Donneur"), "1");
    EXPECT_EQ(storedPref("Vitesse Retournement"), "1");
}

TEST_F(Play, AMissedPairTurnsBackAndAFoundOneLeaves)
{
    start({"Voir Touches=True"});
    const QImage dealt = board();
    const auto pairs = pairsLeft();
    click(pairs[0].first);
    click(pairs[0].first);
    settle();
    EXPECT_EQ(beeps, 1) << "The card is already face up";
    turn(pairs[1].first);
    EXPECT_EQ(board(), dealt);
    EXPECT_TRUE(played.contains("ErreurDG"));
    EXPECT_TRUE(winControle().ListBoxCartes->selectedItems().isEmpty());

    click(pairs[0].second);
    click(pairs[0].first);
    settle();
    EXPECT_EQ(cardsOnBoard(), 10);
    EXPECT_EQ(played.back(), "ChuToyDG");
    EXPECT_EQ(winControle().ListBoxCartes->NbLignes(), 10);
    EXPECT_EQ(winControle().LigneDe(pairs[0].first), -1);
    EXPECT_EQ(winControle().LigneDe(pairs[0].second), -1);
}

TEST_F(Play, AMixedOrderedDeckIsPlayedByKeyboardWithEveryCount)
{
    const FileItem deck = home.deck("Mixed", "AB", [&](const QString& card) {
        if (card.endsWith('A'))
            home.picture(card + ".png", kTailleCarte);
        else
            home.sound(card + ".wav");
    });
    start({"Effets Sonores=False", "Son TicTac=False", "Dossier Courant=" + IdentifiantExterne(deck)});
    for (int index = 0; index < 4; ++index) {
        command("OptSmNbC" + QString::number(index));
        EXPECT_TRUE(winMain().windowTitle().endsWith(Txt_Ordoned()));
        turn(pairsLeft()[0].second);
        turn(pairsLeft()[0].first);
        ASSERT_EQ(cardsOnBoard(), kNombresDeCartes.at(index));
        played.clear();
        for (const auto& [first, second] : pairsLeft()) {
            for (const Case cell : {first, second})
                type(Qt::Key_unknown, app().CharTouches[cell.Numero()].toLower());
            settle();
        }
        EXPECT_EQ(played.size(), kNombresDeCartes.at(index) / 2) << "Sound cards play with the effects off";
        enterName("Ann");
    }
}

TEST_F(Play, ANewGameAtAnyMomentOfAnAttemptDealsCleanly)
{
    const FileItem deck = home.deck("Deck", "12", [&](const QString& card) {
        home.sound(card + ".wav");
        home.file("Deck/NotesCartes/" + card.right(5).left(3) + ".txt", "note");
    });
    start({"Vitesse Donneur=2", "Dossier Courant=" + IdentifiantExterne(deck)});
    soundLength = 20ms;
    for (const bool found : {true, false}) {
        for (auto delay = 0ms; isIdle(); delay += 37ms) {
            const auto pairs = pairsLeft();
            click(pairs[0].first);
            click(pairs[found ? 0 : 1].second);
            click(pairs[2].first);
            if (loop.runUntil([this] { return isIdle() || loop.modal(); }, delay))
                break;
            command("FichierNouvellePartie");
            ASSERT_EQ(dialog(), "") << delay.count();
            ASSERT_EQ(winMain().horloge.NbAttentes(), 0);
            ASSERT_EQ(winControle().ListBoxCartes->NbLignes(), 12);
            ASSERT_FALSE(winMain().essai.premiere);
        }
        dismissDialogs();
        command("FichierNouvellePartie");
    }

    soundLength = 3min;
    click(pairsLeft()[0].first);
    loop.runFor(1s);
    choose("FichierNouvellePartie");
    EXPECT_TRUE(loop.runUntil(isIdle, 3s)) << "It does not wait for the end of a song";
}

TEST_F(Play, AGameGoesByWhatWasDealtWhateverIsChosenMeanwhile)
{
    home.textDeck("PairlumeSupp/CardsGames/Other");
    for (int pair = 0; pair < 16; ++pair)
        home.file(QString::asprintf("Dealt/NotesCartes/P%02d.txt", pair), "note");
    start({withSupplement(), "Dossier Courant=" + IdentifiantExterne(home.textDeck("Dealt"))});
    command("FichierChoixGrp");
    press("BoutonOk");
    control<QComboBox>("PopupJeux").setCurrentText("Other");
    control<QComboBox>("PopupDistrib").setCurrentIndex(3);
    press("BoutonNon");

    findPair();
    EXPECT_EQ(dialog(), "WinCopyRgPaire");
    press("BoutonFermer");
    Fncts::RemoveFileOrFolder(home.at("Dealt"));
    findAllPairs();
    EXPECT_THAT(control<QLabel>("TexteTitre").text(), Says(" 12 "));
    enterName("Ann", "BoutonOui");
    EXPECT_TRUE(dataFolder().child("Scores 12C Dealt.txt").exists());
    EXPECT_EQ(winMain().scores.NomFichScores, "Scores 32C Other.txt");
}

TEST_F(Play, AClickDuringTheLastFlipIsNotPlayedOnTheNextBoard)
{
    start({});
    while (pairsLeft().size() > 1)
        findPair();
    const auto [first, second] = pairsLeft()[0];
    turn(first);
    click(second);
    // On a card of the next deal, and beside the cards.
    click(first);
    click(QPoint(15, 300));
    settle();
    enterName("Ann", "BoutonOui");
    EXPECT_EQ(cardsOnBoard(), 12);
    loop.runFor(3s);
    EXPECT_EQ(beeps, 0);
    EXPECT_FALSE(winMain().activite.DrapStart);
    EXPECT_EQ(control<QLabel>("StaticTextChrono", &winChrono()).text(), "00:00:00");
    EXPECT_TRUE(std::ranges::all_of(kCases, [](Case cell) {
        return winMain().plateau[cell].CaseVide || winMain().plateau[cell].EstCachee();
    }));
}
