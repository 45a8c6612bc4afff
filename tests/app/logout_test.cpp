#include "game/durations.h"
#include "harness/program.h"
#include "scores/score_table.h"
#include "scores/win_scores.h"
#include "support/files.h"
#include "support/system.h"

#include <QLineEdit>

#include <csignal>

using namespace Localisation;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

/// The first of twelve cards.
constexpr Case kCard{1, 1};

class Logout : public Program {
protected:
    /// Ends the session as the desktop does at a logout, and tells how long the program took to end.
    platform::Duration endSession()
    {
        const platform::Duration before = platform::eventLoop().now();
        std::raise(SIGTERM);
        EXPECT_TRUE(loop.runUntil([this] { return loop.hasQuit; }, 2 * Durees::kEnregistrementAuDepart));
        return platform::eventLoop().now() - before;
    }

    /// What the player changes in a run: a window place and an option.
    void changeSomething()
    {
        loop.act([] { winMain().move(winMain().pos() + QPoint(40, 30)); });
        command("OptionsSon");
    }

    /// The preferences, less the launch date, which is read from the wall clock.
    QString prefsBesideTheDate() const
    {
        QStringList lines = QString(contentOf(prefsFile())).split('\n');
        lines.removeIf([](const QString& line) { return line.startsWith("Date Launch :@: "); });
        return lines.join('\n');
    }

    FileItem tableFile() const { return dataFolder().child("Scores 12C Classic.txt"); }
    Scores stored() const { return LireScores(contentOf(tableFile())).value(); }
};

struct Activity {
    const char* name;
    std::function<void()> begin;
    std::function<bool()> underWay;
};

} // namespace

TEST_F(Logout, SavesThePreferencesAsQuitDoesWhateverTheProgramIsDoing)
{
    const std::vector<Activity> activities{
        {"a game", [this] { turn(kCard); }, [] { return winMain().activite.DrapStart && isIdle(); }},
        {"a deal",
         [this] {
             choose("FichierNouvellePartie");
             loop.runFor(300ms);
         },
         [] { return winMain().activite.PlatEnCours; }},
        {"a flip",
         [this] {
             click(kCard);
             loop.runFor(50ms);
         },
         [] { return winMain().activite.InvEnCours; }},
        {"the preferences window", [this] { command("ApplePrefs"); },
         [this] { return dialog() == "WinPrefs"; }},
        {"a message", [this] { drop({home.link("broken", "nowhere")}); },
         [this] { return message() == Txt_DropQueDoss(); }},
    };
    for (const Activity& activity : activities) {
        SCOPED_TRACE(activity.name);
        start({});
        changeSomething();
        quit();
        const QString byQuit = prefsBesideTheDate();

        start({});
        changeSomething();
        activity.begin();
        ASSERT_TRUE(activity.underWay());
        EXPECT_LT(endSession(), 1s);
        EXPECT_EQ(contentOf(prefsFile()).count('\n'), 39);
        EXPECT_EQ(prefsBesideTheDate(), byQuit);
        EXPECT_EQ(dialog(), "");
    }
}

TEST_F(Logout, WaitsAFewSecondsForAScoreHeldUpByAnotherInstanceThenNamesItOnStandardError)
{
    // Another instance stalls in the middle of its save, and goes on half a second into the logout, or never.
    constexpr auto kGoesOn = 500ms;
    for (const bool freed : {true, false}) {
        SCOPED_TRACE(freed ? "freed" : "held");
        start({});
        findAllPairs();
        StalledInstance other(dataFolder());
        enterName("Ann");
        ASSERT_FALSE(tableFile().exists());
        choose("FichierNouvellePartie");
        loop.runFor(300ms);
        ASSERT_TRUE(winMain().activite.PlatEnCours) << "Quit would be refused";

        testing::internal::CaptureStderr();
        if (freed)
            other.goOnAfter(kGoesOn);
        const platform::Duration took = endSession();
        const std::string said = testing::internal::GetCapturedStderr();

        EXPECT_THAT(alerts(), ElementsAre());
        EXPECT_EQ(contentOf(prefsFile()).count('\n'), 39);
        EXPECT_THAT(said, Not(HasSubstr("SauverScores"))) << "No write failed";
        const std::string heldUp = Txt_ScoresRetenus().toStdString();
        if (freed) {
            EXPECT_EQ(stored()[0].MNom, "Ann");
            EXPECT_THAT(said, Not(HasSubstr(heldUp)));
            EXPECT_GE(took, kGoesOn) << "It waits for the other instance";
            EXPECT_LT(took, kGoesOn + Durees::kAttenteDuVerrou + Durees::kEntreDeuxEnregistrements)
                << "and goes on with it";
        } else {
            EXPECT_FALSE(tableFile().exists());
            EXPECT_THAT(said, HasSubstr(heldUp));
            EXPECT_THAT(said, HasSubstr(tableFile().path().toStdString()));
            EXPECT_GE(took, Durees::kEnregistrementAuDepart);
            EXPECT_LT(took, Durees::kEnregistrementAuDepart + 1s);
        }
        Fncts::RemoveFileOrFolder(dataFolder());
    }
}

TEST_F(Logout, KeepsTheRankedGameWhoseNameIsBeingTyped)
{
    start({});
    findAllPairs();
    ASSERT_EQ(dialog(), "WinEnregistr");
    loop.act([this] { control<QLineEdit>("Txt_F_Nom").setText("Zoé"); });
    EXPECT_LT(endSession(), 1s);
    EXPECT_EQ(stored()[0].MNom, "Zoé");
    EXPECT_EQ(storedPref("Nom Record"), "Zoé");
}

TEST_F(Logout, DuringAResetThatWaitsForTheLockEndsAsSoonAsTheResetIsSaved)
{
    // Another instance lets go of the lock a moment into the Reset. Meanwhile the desktop says that it could
    // not open a page, and the session ends.
    constexpr auto kGoesOn = 100ms;
    constexpr auto kLogout = 50ms;
    start({});
    changeSomething();
    quit();
    const QString byQuit = prefsBesideTheDate();

    tableFile().write(EcrireScores(Inserer({}, 0, Score::De("Ann", 10s))).toUtf8());
    start({});
    changeSomething();
    press("BoutonReset", &winScores());
    cannotOpen = true;
    loop.act([] { Fncts::OuvrirPage("/Kiln/PgAide/Pairlume_FAQ.html"); });
    StalledInstance other(dataFolder());
    other.goOnAfter(kGoesOn);
    loop.scheduleThroughHolds(kLogout, [] { std::raise(SIGTERM); });
    testing::internal::CaptureStderr();
    const platform::Duration before = loop.now();
    answer(Btn_Reset());
    ASSERT_TRUE(loop.runUntil([this] { return loop.hasQuit; }, 2 * Durees::kEnregistrementAuDepart));
    const platform::Duration took = loop.now() - before;
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(EstVierge(stored()));
    EXPECT_EQ(prefsBesideTheDate(), byQuit);
    EXPECT_GE(took, kGoesOn);
    EXPECT_LT(took, kGoesOn + Durees::kAttenteDuVerrou) << "The quit waited for nothing but the Reset";
    EXPECT_THAT(said, HasSubstr("Pairlume_FAQ.html")) << "What nobody could be shown";
    EXPECT_EQ(dialog(), "");
}

TEST_F(Logout, EndsAlsoWhenAWindowOpensAfterThePreferencesAreSaved)
{
    start({});
    std::raise(SIGTERM);
    ASSERT_TRUE(loop.runUntil([] { return app().DrapOkQuit; }));
    ASSERT_FALSE(loop.hasQuit);
    // As the start does at a first launch once its deck has loaded, which may come just then.
    loop.act([] { app().AppleAPropos_Action(); });
    ASSERT_EQ(dialog(), "WinInfos");
    EXPECT_TRUE(loop.runUntil([this] { return loop.hasQuit; }, kHangs));
    EXPECT_EQ(dialog(), "");
}
