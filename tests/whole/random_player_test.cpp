#include "companions/win_controle.h"
#include "harness/program.h"
#include "platform/desktop.h"
#include "platform/random.h"
#include "scores/win_chrono.h"
#include "scores/win_scores.h"
#include "support/files.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QTest>

namespace {

/// For a long run: PAIRLUME_MOVES=1000000 PAIRLUME_SEED=7 pairlume_tests --gtest_filter='RandomPlayer.*'
int setting(const char* name, int usual)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : usual;
}

/// Does anything that a player can do, at any moment.
class RandomPlayer : public Program {
protected:
    void SetUp() override
    {
        useOwnResources();
        home.file("app/ImpRsc/ReadMe/" + Localisation::NameFichReadMe());
        home.file("app/ImpRsc/ReadMe/" + Localisation::NameFichPersoPlx());
        home.sound("PairlumeSupp/Sons/Own.wav");
        home.file("PairlumeSupp/CardsGames/Odd#Stray/Cartes/stray.doc");
        decks_ = {home.textDeck("PairlumeSupp/CardsGames/Odd#Stray"),
                  home.folder("PairlumeSupp/CardsGames/Odd#Empty"),
                  home.deck("Noted+", "AB", [this](const QString& card) {
                      card.endsWith('A') ? home.sound(card + ".wav")
                                         : home.picture(card + ".png", kTailleCarte);
                      home.file("Noted+/NotesCartes/" + card.right(5).left(3) + ".txt", "note");
                  })};
        start({withSupplement(), "Vitesse Donneur=3"});
    }

    void move()
    {
        if (chance(3))
            held = chance(60) ? std::set<Key>() : std::set{Key(random_.between(0, int(Key::Tab)))};
        if (loop.modal() && chance(80))
            useDialog(*loop.modal());
        else if (chance(4))
            useMenus();
        else if (chance(3))
            usePalettes();
        else
            useBoard();
        loop.runFor(random_.oneOf(std::array{0ms, 0ms, 1ms, 5ms, 17ms, 60ms, 200ms, 700ms}));
    }

    /// Whatever has happened, the game on the board can be won, or else a new one.
    void finishAGame()
    {
        held = {};
        do {
            loop.runUntil([this] { return isIdle() || loop.modal(); }, 30min);
            dismissDialogs();
            loop.runFor(2s);
        } while (loop.modal());
        ASSERT_TRUE(isIdle());
        if (!winMain().activite.InitDistrib)
            load(home.at("app/ImpRsc/CardsGames/Classic"));
        if (winMain().activite.DrapPaused)
            type(Qt::Key_Escape);
        winMain().options.DistribAuto = false;
        for (int attempt = 0; attempt < kNbCases && dialog() != "WinEnregistr"; ++attempt) {
            dismissDialogs();
            if (winMain().essai.premiere)
                turn(*std::ranges::find_if(kCases,
                                           [](Case cell) { return winMain().plateau[cell].EstCachee(); }));
            else
                findPair();
            if (dialog() == "WinCopyRgPaire")
                press("BoutonFermer");
        }
        ASSERT_EQ(dialog(), "WinEnregistr");
        ASSERT_EQ(cardsOnBoard(), 0);
    }

    platform::Random random_{static_cast<std::uint32_t>(setting("PAIRLUME_SEED", 1))};

private:
    bool chance(int percent) { return random_.between(1, 100) <= percent; }

    void useBoard()
    {
        const auto pairs = pairsLeft();
        if (!pairs.empty() && chance(50)) {
            click(pairs.front().first);
            click(pairs.front().second);
        } else if (chance(50)) {
            click(QPoint(random_.between(0, 831), random_.between(0, 599)));
        } else if (chance(15)) {
            type(chance(50) ? Qt::Key_Escape : Qt::Key_Space);
        } else {
            type(Qt::Key_unknown, random_.oneOf(app().CharTouches));
        }
    }

    void useMenus()
    {
        if (loop.modal())
            return;
        if (chance(15)) {
            drop({random_.oneOf(decks_)});
            return;
        }
        Q_EMIT control<QMenu>("FichierChargerJeu", &winMain()).aboutToShow();
        app().Event_MenuBarSelected();
        QAction* command = random_.oneOf(random_.oneOf(winMain().findChildren<QMenu*>())->actions());
        if (command->objectName() == "FichierQuitter" && Fncts::DrapMenu)
            restartIfItQuits();
        // Not the update check, which would leave this machine.
        else if (command->objectName() != "AppleVMaJ" && command->objectName() != "FichierQuitter")
            loop.act([command] { command->trigger(); });
    }

    void restartIfItQuits()
    {
        app().AutoCheckUpdt = false;
        choose("FichierQuitter");
        if (loop.runUntil([this] { return loop.hasQuit; }, 50ms))
            start();
    }

    void usePalettes()
    {
        QWidget* palette = random_.oneOf(std::array<QWidget*, 3>{&winControle(), &winScores(), &winChrono()});
        if (!palette->isVisible() || loop.modal())
            return;
        const Liste& list = *winControle().ListBoxCartes;
        if (palette == &winControle() && chance(30))
            loop.act([&] {
                QTest::mouseDClick(palette->windowHandle(), Qt::LeftButton, {}, list.geometry().center());
            });
        else
            pressAnyButton(*palette);
    }

    void useDialog(QWidget& window)
    {
        if (qobject_cast<QFileDialog*>(&window)) {
            if (window.windowTitle() == Localisation::Txt_ChoisirUnDossJeu() && chance(70))
                pick(random_.oneOf(decks_));
            else
                pick({});
        } else if (chance(25)) {
            type(chance(50) ? Qt::Key_Escape : Qt::Key_Return);
        } else if (chance(5)) {
            loop.act([&] { window.close(); });
        } else if (chance(40)) {
            editAnyValue(window);
        } else {
            pressAnyButton(window);
        }
    }

    void editAnyValue(QWidget& window)
    {
        QWidget* any = random_.oneOf(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        if (!any->isEnabled())
            return;
        if (auto* slider = qobject_cast<QSlider*>(any))
            slider->setValue(random_.between(0, 20));
        else if (qobject_cast<QComboBox*>(any))
            loop.act([=, key = chance(50) ? Qt::Key_Up : Qt::Key_Down] { QTest::keyClick(any, key); });
        else if (qobject_cast<QLineEdit*>(any))
            loop.act([=, key = char(random_.between('a', 'z'))] { QTest::keyClick(any, key); });
    }

    void pressAnyButton(QWidget& window)
    {
        loop.act([button = random_.oneOf(window.findChildren<QAbstractButton*>())] { button->click(); });
    }

    QList<FileItem> decks_;
};

} // namespace

TEST_F(RandomPlayer, NeverBreaksTheGame)
{
    constexpr int kMovesPerRound = 1000;
    const int moves = setting("PAIRLUME_MOVES", 5000);
    for (int done = 1; done <= moves; ++done) {
        move();
        if (done % kMovesPerRound == 0)
            finishAGame();
        ASSERT_THAT(alerts(), testing::IsEmpty()) << "at move " << done;
        ASSERT_FALSE(HasFailure()) << "at move " << done;
    }
}
