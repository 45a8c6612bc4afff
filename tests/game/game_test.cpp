#include "companions/win_controle.h"
#include "game/placement.h"
#include "harness/program.h"
#include "scores/win_chrono.h"
#include "scores/win_scores.h"
#include "support/files.h"
#include "support/placement.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include <thread>

using namespace Localisation;
using testing::ElementsAre;
using Board = Program;

namespace {

constexpr QRect kScreen{0, 0, 1440, 900};
/// The first of twelve cards, whose English key is "W".
constexpr Case kCard{1, 1};

/// A deck of 32 cards whose load ends with a message on the board, once every card is listed.
FileItem deckWithAMessage(const Sandbox& home)
{
    const FileItem deck = home.textDeck("Deck");
    Fncts::RemoveFileOrFolder(home.at("Deck/Cartes/P00-1.txt"));
    home.picture("Deck/Cartes/P00-1.png", {142, 100});
    return deck;
}

/// As the window manager does, which gives the keyboard to the window that is clicked.
void clickOn(TestLoop& loop, QWidget& window, QPoint point)
{
    loop.act([&] {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, point);
        window.activateWindow();
    });
}

} // namespace

TEST(Placement, WindowsStayOnTheScreen)
{
    EXPECT_TRUE(EcranSuffit({0, 0, 892, 660}));
    EXPECT_FALSE(EcranSuffit({0, 0, 891, 700}));
    EXPECT_FALSE(EcranSuffit({0, 0, 892, 659}));
    EXPECT_EQ(PlaceDuPlateau({608, 68, 832, 600}, kScreen), QPoint(608, 68));
    for (const QPoint bad : {QPoint(609, 68), {0, 67}, {-1, 100}, {0, 301}})
        EXPECT_EQ(PlaceDuPlateau({bad, QSize(832, 600)}, kScreen), QPoint(304, 150));
    EXPECT_EQ(PlaceDuPlateau({-1, -1, 832, 620}, {0, 0, 892, 660}), QPoint(30, 40));
    EXPECT_EQ(PlaceDuDialogue({402, 178}, {100, 50, 1001, 600}, kScreen), QPoint(399, 80));
    EXPECT_EQ(PlaceDuDialogue({402, 178}, {-600, 50, 800, 600}, kScreen).x(), 0);
    EXPECT_EQ(PlaceDuDialogue({402, 178}, {1300, 50, 800, 600}, kScreen).x(), 1038);
}

TEST(Placement, TheChronometerKeepsItsDistanceUntilTheScreenStopsIt)
{
    const QSize chrono(174, 28);
    const QRect board(100, 50, 832, 600);
    Ancrage anchor;
    EXPECT_EQ(anchor.ParDefaut(chrono, board, kScreen), QPoint(758, 678));
    EXPECT_EQ(anchor.Suivre(chrono, board.translated(100, 30), kScreen), QPoint(858, 708));
    EXPECT_EQ(anchor.Suivre(chrono, board.translated(0, 300), kScreen), QPoint(758, 872));
    EXPECT_EQ(anchor.Suivre(chrono, board, kScreen), QPoint(758, 572));
    EXPECT_EQ(anchor.Fixer({{-20, 67}, chrono}, board, kScreen), QPoint(0, 60));
}

TEST(Placement, AStoredChronometerMakesWayOnlyForABoardMovedUnderIt)
{
    const QSize chrono(174, 28);
    // Too high, so the board goes to (304, 150), with the chronometer's usual place under its right end.
    const QPoint tooHigh(304, 40);
    const QPoint beside(962, 778);
    struct Row {
        QPoint storedBoard;
        QPoint stored;
        QPoint placed;
    };
    for (const auto& [storedBoard, stored, placed] : {Row{tooHigh, {758, 678}, beside},
                                                      {tooHigh, {1135, 722}, beside},
                                                      {tooHigh, {200, 400}, beside},
                                                      {tooHigh, {1136, 722}, {1136, 722}},
                                                      {tooHigh, {758, 750}, {758, 750}},
                                                      {tooHigh, {2000, 100}, {1266, 100}},
                                                      {{304, 150}, {200, 400}, {200, 400}},
                                                      {{304, 150}, {758, 678}, {758, 678}},
                                                      {{608, 68}, {2000, 300}, {1266, 300}},
                                                      {{608, 68}, {100, 2000}, {100, 872}}}) {
        const QRect board(PlaceDuPlateau({storedBoard, QSize(832, 600)}, kScreen), QSize(832, 600));
        Ancrage anchor;
        EXPECT_EQ(anchor.Reprendre({stored, chrono}, board, storedBoard, kScreen), placed)
            << storedBoard.x() << "," << storedBoard.y() << " " << stored.x() << "," << stored.y();
        EXPECT_EQ(anchor.Suivre(chrono, board.translated(-10, -20), kScreen), placed - QPoint(10, 20));
    }
}

TEST_F(Board, OnlyTheFaceOfACardTakesAClick)
{
    start({"Nb de Cartes=32"});
    for (const QPoint miss :
         {QPoint(15, 300), {816, 300}, {400, 584}, kCard.Coin(), kCard.Coin() + QPoint(99, 70)})
        click(miss);
    QWidget& canvas = control("CanvPlat", &winMain());
    loop.act([&] {
        QTest::mousePress(&canvas, Qt::LeftButton, {}, kCard.Cadre().center());
        QTest::mouseRelease(&canvas, Qt::LeftButton, {}, kCard.Cadre().center() + QPoint(100, 0));
    });
    EXPECT_EQ(beeps, 6);
    EXPECT_FALSE(winMain().activite.DrapStart);

    const auto cursorOver = [&](Case cell) {
        loop.act([&] { QTest::mouseMove(winMain().windowHandle(), canvas.pos() + cell.Cadre().center()); });
        return canvas.cursor().shape();
    };
    turn(kCard);
    EXPECT_EQ(cursorOver({7, 3}), Qt::PointingHandCursor);
    EXPECT_EQ(cursorOver(kCard), Qt::ArrowCursor);
}

TEST_F(Board, AButtonReleasedDuringTheNextDealTurnsNothing)
{
    start({});
    QWidget& canvas = control("CanvPlat", &winMain());
    loop.act([&] { QTest::mousePress(&canvas, Qt::LeftButton, {}, kCard.Cadre().center()); });
    choose("FichierNouvellePartie");
    loop.runFor(1s);
    loop.act([&] { QTest::mouseRelease(&canvas, Qt::LeftButton, {}, kCard.Cadre().center()); });
    settle();
    EXPECT_TRUE(winMain().plateau[kCard].EstCachee());
    EXPECT_FALSE(winMain().activite.DrapStart);
}

TEST_F(Board, KeysTurnCardsFromAnyWindowAndTheirLabelsLeaveNoTrace)
{
    start({"Aff F Scores=True"});
    const QImage bare = board();
    type(Qt::Key_Space);
    EXPECT_NE(board(), bare);
    type(Qt::Key_Space, " ", &winScores());
    EXPECT_EQ(board(), bare);

    type(Qt::Key_Tab);
    type(Qt::Key_Shift);
    held = {Key::Option};
    type(Qt::Key_W, "w");
    held = {};
    EXPECT_EQ(beeps, 0);
    for (const auto& [key, text] : {std::pair{Qt::Key_Escape, ""}, {Qt::Key_Left, ""}, {Qt::Key_Q, "q"}})
        type(key, text);
    EXPECT_EQ(beeps, 3);

    type(Qt::Key_W, "w", &winChrono());
    settle();
    EXPECT_TRUE(winMain().plateau[kCard].Recto);
}

TEST_F(Board, ThePauseStopsTimeTickingAndPlay)
{
    start({});
    const auto& display = control<QLabel>("StaticTextChrono", &winChrono());
    turn(kCard);
    loop.runFor(65500ms);
    const QImage playing = board();
    EXPECT_TRUE(isPlaying("TicTac"));

    type(Qt::Key_Escape);
    loop.runFor(1h);
    click(Case{2, 1});
    type(Qt::Key_Space);
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(display.text(), "00:01:05");
    EXPECT_FALSE(isPlaying("TicTac"));
    EXPECT_TRUE(item("OptionsPause").isChecked());
    EXPECT_NE(board(), playing);

    command("OptionsPause");
    loop.runFor(800ms);
    EXPECT_EQ(display.text(), "00:01:06");
    EXPECT_TRUE(isPlaying("TicTac"));
    EXPECT_EQ(board(), playing);
}

TEST_F(Board, TheChronometerStandsStillThroughAWaitAndGoesOnFromThere)
{
    // Each card is a sound, and each pair has a note.
    const FileItem deck = home.deck("Deck", "12", [&](const QString& card) {
        home.sound(card + ".wav");
        home.file("Deck/NotesCartes/" + card.right(5).left(3) + ".txt", "note");
    });
    static constexpr auto kWait = 20s;
    const struct {
        const char* name;
        std::function<void()> open;
        std::function<void()> close;
    } waits[] = {
        {"pause", [this] { type(Qt::Key_Escape); }, [this] { type(Qt::Key_Escape); }},
        {"notes", [this] { turn(pairsLeft()[0].second); }, [this] { press("BoutonFermer"); }},
        {"a sound card",
         [this] {
             soundLength = kWait;
             click(pairsLeft()[1].first);
         },
         [this] { settle(); }},
    };
    for (const auto& [name, open, close] : waits) {
        SCOPED_TRACE(name);
        soundLength = 100ms;
        start({"Dossier Courant=" + IdentifiantExterne(deck)});
        const auto& display = control<QLabel>("StaticTextChrono", &winChrono());
        turn(pairsLeft()[0].first);
        loop.runFor(3s);
        open();
        for (auto waited = 0s; waited < kWait - 1s; waited += 1s) {
            loop.runFor(1s);
            ASSERT_EQ(display.text(), "00:00:03") << waited.count() << " s into the wait";
        }
        close();
        loop.runFor(2s);
        EXPECT_EQ(display.text(), "00:00:05");
    }
}

TEST_F(Board, TheMenuBarGivesTheKeysBackToTheBoard)
{
    start({});
    turn(kCard);
    QWindow* window = winMain().windowHandle();
    // Qt 6.8 stamps a key with the millisecond in which it comes, and a release and a press in the same one
    // are how X repeats a held key: once a test has started the keyboard's watch, it would take a press for a
    // repeat.
    const auto key = [&](Qt::Key touche, Qt::KeyboardModifiers modifiers = {}) {
        std::this_thread::sleep_for(2ms);
        loop.act([&] { QTest::keyClick(window, touche, modifiers); });
    };
    auto& bar = *winMain().findChild<QMenuBar*>();
    const QPoint file = bar.actionGeometry(bar.actions().front()).center();
    struct Way {
        const char* name;
        std::function<void()> intoTheMenus;
    };
    const Way ways[] = {
        {"a menu opened with the mouse and closed with Escape",
         [&] {
             loop.act([&] { QTest::mouseClick(window, Qt::LeftButton, {}, file); });
             ASSERT_TRUE(QApplication::activePopupWidget());
             key(Qt::Key_Escape);
         }},
        {"the menus reached with Alt and left with Escape",
         [&] {
             key(Qt::Key_Alt);
             key(Qt::Key_Escape);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        way.intoTheMenus();
        key(Qt::Key_Escape);
        EXPECT_TRUE(winMain().activite.DrapPaused);
        key(Qt::Key_Escape);
        key(Qt::Key_Space);
        EXPECT_FALSE(QApplication::activePopupWidget());
        EXPECT_TRUE(winMain().options.VoirTouches);
        key(Qt::Key_K, Qt::ControlModifier);
        EXPECT_FALSE(winMain().options.VoirTouches);
        EXPECT_FALSE(winMain().activite.DrapPaused);
    }
    EXPECT_EQ(beeps, 0);
}

TEST_F(Board, AMessageOverTheBoardKeepsTheKeyboardWhenAPaletteIsClicked)
{
    const FileItem deck = deckWithAMessage(home);
    start({"Nb de Cartes=32"});
    // The window manager gives the keyboard to the palette, or to the board that it belongs to.
    const std::pair<const char*, QWidget*> activated[] = {{"the palette", &winChrono()},
                                                          {"the board", &winMain()}};
    for (const auto& [name, window] : activated) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space}) {
            SCOPED_TRACE(name + (", " + QKeySequence(key).toString()).toStdString());
            load(deck);
            ASSERT_EQ(message(), Txt_TailleImgCartes());
            loop.act([] { QTest::mouseClick(&winChrono(), Qt::LeftButton, {}, {40, 12}); });
            loop.act([window] { window->activateWindow(); });
            loop.runFor(1ms);
            loop.act([key] { QTest::keyClick(QGuiApplication::focusWindow(), key); });
            EXPECT_EQ(dialog(), "");
            settle();
        }
    }
}

TEST_F(Board, ClicksOnAWindowUnderAMessageBeepAtMostOnceInAQuickSuccession)
{
    const FileItem deck = deckWithAMessage(home);
    start({"Nb de Cartes=32"});
    load(deck);
    ASSERT_EQ(message(), Txt_TailleImgCartes());
    loop.runFor(1s);
    beeps = 0; // The message's own.
    const auto afterTicks = [&](int ticks) {
        loop.runFor(std::chrono::ceil<platform::Duration>(platform::Ticks{ticks}));
    };
    clickOn(loop, winChrono(), {40, 12});
    EXPECT_EQ(beeps, 1);
    for (int click = 0; click < 3; ++click) {
        afterTicks(12);
        clickOn(loop, winChrono(), {40, 12});
    }
    EXPECT_EQ(beeps, 1);
    afterTicks(13);
    clickOn(loop, winChrono(), {40, 12});
    EXPECT_EQ(beeps, 2);
    afterTicks(13);
    clickOn(loop, winMain(), {400, 300});
    EXPECT_EQ(beeps, 2) << "The message is on this window";
    EXPECT_EQ(message(), Txt_TailleImgCartes());
}

TEST_F(Board, APaletteResizedUnderAMessageStaysCoveredAndTakesNoClick)
{
    const FileItem deck = deckWithAMessage(home);
    start({"Nb de Cartes=32", "Aff F Ctrl=True"});
    load(deck);
    ASSERT_EQ(message(), Txt_TailleImgCartes());
    WinControle& palette = winControle();
    loop.act([&] { palette.resize(palette.size() + QSize(150, 300)); });
    QWidget& cover = control("LabBlockUI1", &palette);
    EXPECT_EQ(cover.geometry(), palette.rect());

    QTreeWidget& list = *palette.ListBoxCartes;
    const QPoint lowest(20, list.viewport()->height() - 5);
    ASSERT_TRUE(list.itemAt(lowest));
    const QPoint point = list.viewport()->mapTo(&palette, lowest);
    // Qt also keeps the press from a window under a window-modal one; the cover is what it would reach.
    EXPECT_EQ(palette.childAt(point), &cover);
    clickOn(loop, palette, point);
    EXPECT_THAT(list.selectedItems(), testing::IsEmpty());
}

TEST_F(Board, AClickOnTheLastBoardBeforeTheLoaderClearsItTurnsNothing)
{
    start({});
    choose("FichierNouvellePartie");
    ASSERT_TRUE(winMain().activite.InitDistrib) << "The last board is still dealt";
    click(kCard);
    EXPECT_FALSE(winMain().activite.InvEnCours);
    EXPECT_FALSE(winMain().activite.DrapStart);
    EXPECT_EQ(beeps, 1);
    settle();
}

TEST_F(Board, TheChronometerRunsAgainWhenAFlipOutlastsThePause)
{
    start({});
    load(home.deck("Sounds", "12", [&](const QString& card) { home.sound(card + ".wav"); }));
    click(kCard);
    type(Qt::Key_Escape);
    loop.runFor(300ms);
    type(Qt::Key_Escape);
    ASSERT_EQ(winMain().horloge.NbAttentes(), 1);
    settle();
    loop.runFor(3300ms);
    EXPECT_EQ(control<QLabel>("StaticTextChrono", &winChrono()).text(), "00:00:03");
}

TEST_F(Board, KeepsItsOneSizeWhateverTheWindowManagerAsks)
{
    start({});
    const Qt::WindowFlags buttons = winMain().windowFlags() & ~Qt::WindowType_Mask;
    EXPECT_FALSE(buttons & (Qt::WindowMaximizeButtonHint | Qt::WindowFullscreenButtonHint));
    EXPECT_TRUE(
        buttons.testFlags(Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint));
    const QRect place = winMain().geometry();
    const std::pair<const char*, Qt::WindowState> requests[] = {{"full screen", Qt::WindowFullScreen},
                                                                {"zoomed", Qt::WindowMaximized}};
    for (const auto& [name, state] : requests) {
        SCOPED_TRACE(name);
        // As the window manager does, behind the program's back.
        loop.act([state] { winMain().windowHandle()->setWindowStates(state); });
        EXPECT_EQ(winMain().windowHandle()->windowStates(), Qt::WindowNoState);
        EXPECT_EQ(winMain().geometry(), place);
    }
}

TEST_F(Board, TakesOneFolderOrAliasWhileIdle)
{
    start({});
    const FileItem deck = home.textDeck("Deck");
    EXPECT_FALSE(drop({deck, deck}));
    EXPECT_FALSE(drop({home.file("card.png")}));
    EXPECT_TRUE(drop({home.link("broken", "nowhere")}));
    EXPECT_EQ(message(), Txt_DropQueDoss());
    answer(Btn_Ok());
    choose("FichierNouvellePartie");
    EXPECT_FALSE(drop({deck}));
    settle();
    load(home.link("alias", deck.path()));
    EXPECT_EQ(winMain().donne.NomJeu, "Deck");
}

TEST_F(Board, QuittingIsRefusedWhileBusyButNotDuringAFlip)
{
    start({});
    EXPECT_FALSE(loop.hasTasks()) << "An idle board needs no timer";
    choose("FichierNouvellePartie");
    choose("FichierQuitter");
    settle();
    EXPECT_EQ(beeps, 1);
    command("AppleAPropos");
    loop.act([this] { loop.modal()->close(); });
    loop.act([] { app().Quitter(); });
    EXPECT_EQ(beeps, 3);
    press("BoutonOk");
    EXPECT_FALSE(loop.hasQuit);

    click(kCard);
    loop.runFor(50ms);
    loop.act([] { winMain().close(); });
    EXPECT_TRUE(loop.runUntil([this] { return loop.hasQuit; }, 50ms));
    EXPECT_EQ(contentOf(prefsFile()).count('\n'), 39);
}

TEST_F(Board, ClosingAPaletteFromItsTitleBarOnlyHidesIt)
{
    start({"Aff F Ctrl=True"});
    loop.act([] { winControle().close(); });
    loop.act([] { winChrono().close(); });
    loop.runFor(1s);
    EXPECT_FALSE(item("FenetreControle").isChecked());
    EXPECT_FALSE(winControle().isVisible());
    EXPECT_TRUE(winChrono().isVisible());
    EXPECT_FALSE(loop.hasQuit);
}

TEST_F(Board, DialogsDisableThePalettesListAndResetUntilTheLastOneCloses)
{
    start({});
    QWidget& list = *winControle().ListBoxCartes;
    QWidget& reset = *winScores().BoutonReset;
    for (const bool resetBefore : {true, false}) {
        SCOPED_TRACE(resetBefore ? "Reset enabled" : "Reset disabled");
        reset.setEnabled(resetBefore);
        command("ApplePrefs");
        EXPECT_FALSE(list.isEnabled());
        EXPECT_FALSE(reset.isEnabled());
        press("PushButtClavier");
        EXPECT_EQ(dialog(), "WinClavier");
        EXPECT_FALSE(list.isEnabled());
        EXPECT_FALSE(reset.isEnabled());
        press("PushButtAnnuler");
        EXPECT_EQ(dialog(), "WinPrefs");
        EXPECT_FALSE(list.isEnabled());
        EXPECT_FALSE(reset.isEnabled());
        press("PushButtAnnuler");
        EXPECT_EQ(dialog(), "");
        EXPECT_TRUE(list.isEnabled());
        EXPECT_EQ(reset.isEnabled(), resetBefore);
    }
}

TEST_F(Board, AFailureInAWorkerOrAHandlerLeavesTheProgramUsable)
{
    start({});
    const auto breakDuring = [this](const std::function<void()>& activity, platform::Duration after) {
        activity();
        loop.runFor(after);
        broken = true;
        settle();
        broken = false;
        EXPECT_THAT(alerts(),
                    testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(Says("out of order"))));
    };
    // In the dealer; then in the flip, and in the handling of its end, which has a miss to beep for.
    breakDuring([this] { choose("FichierNouvellePartie"); }, 1s);
    command("FichierNouvellePartie");
    breakDuring([this] { click(kCard), click(QPoint(5, 5)); }, 50ms);

    command("FichierNouvellePartie");
    findAllPairs();
    enterName("Ann");
    quit();
}
