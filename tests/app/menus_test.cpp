#include "build_config.h"
#include "harness/program.h"
#include "platform/desktop.h"
#include "scores/win_scores.h"
#include "support/placement.h"
#include "support/text.h"

#include <QAbstractScrollArea>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QUrlQuery>

using namespace Localisation;
using testing::ElementsAre;
using Menus = Program;

TEST_F(Menus, ShortcutsObeyTheRulesOfTheMomentFromAnyWindow)
{
    start({"Aff F Scores=True"});
    const auto shortcut = [this](QWidget& window, Qt::Key key) {
        loop.act([&] { window.activateWindow(); });
        loop.act([&] { QTest::keyClick(window.windowHandle(), key, Qt::ControlModifier); });
    };
    shortcut(winScores(), Qt::Key_N);
    ASSERT_TRUE(winMain().activite.PlatEnCours);
    shortcut(winMain(), Qt::Key_A);
    shortcut(winMain(), Qt::Key_2);
    EXPECT_TRUE(winMain().options.Animations);
    EXPECT_FALSE(winScores().isVisible()) << "The palettes can be hidden during a deal";
    settle();
    shortcut(winMain(), Qt::Key_A);
    EXPECT_FALSE(winMain().options.Animations);
    EXPECT_EQ(beeps, 0);
}

TEST_F(Menus, TheLockLastsUntilTheNextStart)
{
    start({});
    held = {Key::Shift, Key::Option};
    command("ApplePrefs");
    held = {};
    EXPECT_THAT(opened, ElementsAre(Says("Pairlume Datas")));
    command("AideVerrPref");
    answer(Btn_Continuer());
    EXPECT_EQ(played.back(), "Cadenas_Lock_1");
    EXPECT_FALSE(item("ApplePrefs").isEnabled());
    restart();
    EXPECT_TRUE(item("ApplePrefs").isEnabled());
}

TEST_F(Menus, HelpOpensItsDocumentOrOffersTheAboutWindow)
{
    start({});
    command("AideAide");
    EXPECT_THAT(message(), Says("Qt6."));
    answer(Btn_FAQ());
    command("AidePerso");
    answer(Btn_OuvrirAide());
    EXPECT_THAT(opened, ElementsAre(Says("/Kiln/PgAide/Pairlume_FAQ.html"), Says(NameFichPersoPlx())));

    useOwnResources();
    command("AideAide");
    EXPECT_THAT(alerts(), ElementsAre(Says("This file should exists")));
    answer(Btn_LireAbout());
    EXPECT_EQ(dialog(), "WinInfos");
}

TEST_F(Menus, AGuideThatNothingElseCanOpenShowsInTheGame)
{
    start({});
    cannotOpen = true;
    const QRect notes = app().WcopRgPair;
    for (const auto& [command, guide] :
         {std::pair{"AideAide", NameFichReadMe()}, {"AidePerso", NameFichPersoPlx()}}) {
        this->command(command);
        answer(Btn_OuvrirAide());
        ASSERT_TRUE(loop.runUntil([this] { return loop.modal(); }, 5s)) << command;
        EXPECT_THAT(opened.takeLast(), Says(guide));
        EXPECT_EQ(dialog(), "WinCopyRgPaire");
        EXPECT_EQ(loop.modal()->windowTitle(), guide.section(u'.', 0, -2));
        EXPECT_TRUE(control("CopyRgPaireHTMLView").inherits("QPdfView"));
        EXPECT_FALSE(control("ChBoxNePluAff").isVisible());
        // A page shows in its whole width.
        EXPECT_EQ(static_cast<QAbstractScrollArea&>(control("CopyRgPaireHTMLView"))
                      .horizontalScrollBar()
                      ->maximum(),
                  0);
        press("BoutonFermer");
    }
    EXPECT_EQ(app().WcopRgPair, notes);
    EXPECT_EQ(beeps, 0);
}

TEST_F(Menus, AGuideShownInTheGameFitsASmallerScreenWithItsCloseButton)
{
    start({});
    cannotOpen = true;
    // As when the screen shrinks under the running game.
    for (const QRect screen : {QRect(0, 0, 800, 560), QRect(0, 0, 1024, 540), QRect(200, 100, 800, 600)}) {
        platform::setMainScreen(screen);
        command("AideAide");
        answer(Btn_OuvrirAide());
        ASSERT_TRUE(loop.runUntil([this] { return loop.modal(); }, 5s));
        const QRect guide = loop.modal()->geometry();
        // With room for its title bar above it.
        EXPECT_TRUE(screen.adjusted(0, kPlusHaut, 0, 0).contains(guide))
            << screen.width() << "x" << screen.height();
        EXPECT_TRUE(loop.modal()->rect().contains(control("BoutonFermer").geometry()))
            << screen.width() << "x" << screen.height();
        press("BoutonFermer");
    }
}

TEST_F(Menus, WhatNothingCanOpenIsNamedOnceTheProgramIsFree)
{
    start({});
    cannotOpen = true;
    const auto named = [this](const QString& what) {
        EXPECT_TRUE(loop.runUntil([this] { return !message().isEmpty(); }, 5s));
        EXPECT_THAT(message(), Says(what));
        EXPECT_EQ(std::exchange(beeps, 0), 1);
        answer(Btn_Ok());
    };
    command("AideAide");
    answer(Btn_FAQ());
    named("/Kiln/PgAide/Pairlume_FAQ.html");

    // Over the window whose link it was.
    command("AppleAPropos");
    loop.act([this] { QTest::mouseClick(&control("Web2"), Qt::LeftButton); });
    named("https://");
    EXPECT_EQ(dialog(), "WinInfos");
    press("BoutonOk");

    // Not in the middle of a deal.
    held = {Key::Shift, Key::Option};
    choose("ApplePrefs");
    held = {};
    choose("FichierNouvellePartie");
    ASSERT_TRUE(winMain().activite.PlatEnCours);
    EXPECT_TRUE(loop.runUntil([this] { return !message().isEmpty(); }, 5min));
    EXPECT_FALSE(winMain().activite.PlatEnCours);
    named(dataFolder().path());
}

TEST_F(Menus, WhatNothingCanOpenIsNamedAsThePlayerReadsItInEachLanguage)
{
    const auto clickOn = [this](const QString& name) {
        loop.act([&] { QTest::mouseClick(&control(name), Qt::LeftButton); });
    };
    for (const QString language : {"fr", "en", "de"}) {
        ChoisirLangue(language);
        start({});
        cannotOpen = true;
        command("AppleAPropos");
        held = {Key::Option};
        clickOn("StaticTextVersion");
        held = {};
        // The subject ends in the time of the build, whose colon the link carries encoded.
        clickOn("Email2");
        ASSERT_TRUE(loop.runUntil([this] { return !message().isEmpty(); }, 5s)) << language.toStdString();
        EXPECT_EQ(message(),
                  Fncts::Remplir(Txt_OuvertureImpossible(), {"mailto:" + QString(build::kMail) +
                                                             "?Subject=About " + platform::clipboardText()}));
        EXPECT_TRUE(message().contains(QRegularExpression("\\d\\d:\\d\\d.UTC"))) << message().toStdString();
        answer(Btn_Ok());
        press("BoutonOk");
        quit();
    }
}

TEST_F(Menus, TheAboutWindowCopiesItsBuildLineAndWritesToTheAuthors)
{
    start();
    const auto clickOn = [this](const QString& name) {
        loop.act([&] { QTest::mouseClick(&control(name), Qt::LeftButton); });
    };
    clickOn("StaticTextVersion");
    EXPECT_EQ(platform::clipboardText(), "");
    held = {Key::Option};
    clickOn("StaticTextVersion");
    EXPECT_THAT(platform::clipboardText(), Says("Pairlume v.2.8.6 built for Linux "));
    clickOn("Email2");
    EXPECT_EQ(QUrlQuery(QUrl(opened.value(0))).queryItemValue("Subject", QUrl::FullyDecoded),
              "About " + platform::clipboardText());
}

TEST_F(Menus, NamesAreNeverReadAsMarkup)
{
    start({});
    drop({home.folder("<h1>Deck")});
    EXPECT_EQ(control<QLabel>("TexteAff1").textFormat(), Qt::PlainText);
    press("BoutonOui");
    answer(Btn_Ok());
    EXPECT_THAT(message(), Says("<h1>Deck"));
    for (const QLabel* label : loop.modal()->findChildren<QLabel*>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
}

TEST_F(Menus, NoCaptionIsClippedInAnyLanguage)
{
    const auto check = [](const QWidget& window) {
        for (const QLabel* label : window.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            const QFontMetrics metrics = label->fontMetrics();
            EXPECT_LE(
                metrics.boundingRect(label->rect(), label->wordWrap() ? Qt::TextWordWrap : 0, label->text())
                    .width(),
                label->width() + 1);
            EXPECT_LE(label->wordWrap() ? label->heightForWidth(label->width()) : 0, label->height())
                << label->text().toStdString();
            EXPECT_FALSE(label->text().contains(QRegularExpression("\\w…\\w|‡")))
                << label->text().toStdString();
        }
        for (const QAbstractButton* button :
             window.findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width() - 8)
                << button->text().toStdString();
    };
    for (const QString language : {"fr", "en", "de"}) {
        ChoisirLangue(language);
        start({"Aff F Ctrl=True", "Aff F Scores=True"});
        const std::function<void()> openers[] = {
            [this] { command("ApplePrefs"), press("PushButtClavier"); },
            [this] { command("FichierChoixGrp"); },
            [this] { command("AppleAPropos"); },
            [this] { drop({home.root()}); },
            [this] { findAllPairs(); },
        };
        for (const auto& openWindow : openers) {
            openWindow();
            for (const Fenetre* window : Fenetre::Ouvertes())
                check(*window);
            dismissDialogs();
        }
        quit();
    }
}
