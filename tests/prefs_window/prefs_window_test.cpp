#include "harness/program.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

using namespace Localisation;
using testing::ElementsAre;

namespace {

class PrefsWindow : public Program {
protected:
    void select(const QString& popup, const QString& row)
    {
        auto& box = control<QComboBox>(popup);
        box.setCurrentText(row);
        loop.act([&] { Q_EMIT box.activated(box.currentIndex()); });
        loop.runFor(1s);
    }

    void changeEverything()
    {
        for (const QString box : {"Distrib4", "Distrib0", "Tas8", "ChJeuDem", "GroupDem", "DistribAuto",
                                  "DistribRecto", "AutoUpdt"})
            press("CheckBox" + box);
        int value = 30;
        for (const QString slider : {"AnimDistrib", "AnimCartes", "PausePairTrouv", "PausePairNonTv", "Vol"})
            control<QSlider>("Slider" + slider).setValue(++value);
        select("PopupSon0", ":Gong");
        select("PopupSon2", "Own");
        select("PopupTailleTextCartes", "15");
        control<QComboBox>("PopupAffWinPaire").setCurrentIndex(2);
        press("PushButtClavier");
        control<QLineEdit>("EditFieldClavier9").setFocus();
        type(Qt::Key_P, "p");
        press("PushButtOk");
    }
};

} // namespace

TEST_F(PrefsWindow, OkKeepsEverySettingAndCancelNone)
{
    home.sound("PairlumeSupp/Sons/Own.wav");
    start({withSupplement(), "Voir Touches=True"});
    const QStringList keys = app().CharTouches;
    const QImage labels = board();
    command("ApplePrefs");
    changeEverything();
    EXPECT_EQ(control<QLabel>("StaticTextAnimCartes").text(), "032");
    EXPECT_EQ(played.back(), "Own");
    EXPECT_EQ(lastVolume, 35);
    type(Qt::Key_Escape);
    EXPECT_EQ(winMain().options.ModeDistrib, Options().ModeDistrib);
    EXPECT_EQ(app().VolSon, 80);
    EXPECT_EQ(app().CharTouches, keys);
    EXPECT_EQ(board(), labels);

    command("ApplePrefs");
    changeEverything();
    type(Qt::Key_Return);
    command("FichierNouvellePartie");
    EXPECT_EQ(played.back(), "Gong");
    EXPECT_EQ(lastVolume, 35);
    quit();
    for (const QString setting :
         {"Mode de Distrib=2,4", "Pos Tas Cartes=0,4,7,8", "ChoixJeuDemar=True", "GroupDemar=True",
          "DistribAuto=True", "DistribRecto=True", "Auto Check Update=True", "Vitesse Donneur=31",
          "Vitesse Retournement=32", "Pause av ret Cartes PaireTrouvees=33",
          "Pause av ret Cartes PaireNonTrouv=34", "Vol Son=35", "Son n°0=:SonsRsc:Gong",
          "Son n°2=:SonsSup:Own", "Taille texte Cartes=15", "AffFenetrPaire=2"})
        EXPECT_EQ(storedPref(setting.section('=', 0, 0)), setting.section('=', 1));
    EXPECT_EQ(storedPref("Touches Clavier").section(' ', 9, 9), "p");
}

TEST_F(PrefsWindow, OkLeavesAloneWhatAnotherWindowRemembersMeanwhile)
{
    for (int pair = 0; pair < 16; ++pair)
        home.file(QString::asprintf("Deck/NotesCartes#17/P%02d.txt", pair), "note");
    start({"Dossier Courant=" + IdentifiantExterne(home.textDeck("Deck"))});
    const auto [first, second] = pairsLeft().at(0);
    turn(first);
    click(second);
    command("ApplePrefs");
    control<QSlider>("SliderVol").setValue(35);
    ASSERT_TRUE(loop.runUntil([this] { return dialog() == "WinCopyRgPaire"; }, 5s))
        << "The pair's note comes up over the preferences";
    loop.modal()->setGeometry(50, 100, 500, 300);
    press("BoutonFermer");
    ASSERT_EQ(dialog(), "WinPrefs");
    press("PushButtOk");
    EXPECT_EQ(app().WcopRgPair, QRect(50, 100, 500, 300));
    EXPECT_EQ(app().VolSon, 35);
}

TEST_F(PrefsWindow, RefusesTheLastBoxAndASoundThatCannotPlay)
{
    home.file("PairlumeSupp/Sons/Broken.wav", "junk");
    start({withSupplement(), "Mode de Distrib=3"});
    command("ApplePrefs");
    press("CheckBoxDistrib3");
    EXPECT_TRUE(control<QCheckBox>("CheckBoxDistrib3").isChecked());
    select("PopupSon1", "Broken");
    EXPECT_EQ(control<QComboBox>("PopupSon1").currentIndex(), 0);
    EXPECT_EQ(played.back(), "ChuToyDG");
    EXPECT_EQ(beeps, 2);

    press("CheckBoxIgnrGrpDef");
    press("PushButtOk");
    EXPECT_EQ(dialog(), "WinGroup");
}

TEST_F(PrefsWindow, EachLockDisablesItsOwnGroup)
{
    const QStringList controls{"CheckBoxDistrib1",
                               "CheckBoxTas4",
                               "SliderAnimCartes",
                               "PopupSon2",
                               "SliderVol",
                               "SliderPausePairTrouv",
                               "PopupAffWinPaire",
                               "PopupTailleTextCartes",
                               "CheckBoxDistribRecto",
                               "CheckBoxIgnrGrpDef",
                               "PushButtClavier",
                               "CheckBoxAutoUpdt"};
    start({});
    for (int lock = 1; lock <= controls.size(); ++lock) {
        app().VerrouPref = {};
        app().VerrouPref.poses.at(lock) = true;
        command("ApplePrefs");
        for (const QString& name : controls)
            EXPECT_EQ(control(name).isEnabled(), name != controls[lock - 1]) << name.toStdString();
        press("PushButtAnnuler");
    }
}

TEST_F(PrefsWindow, TheKeyEditorOnlyTakesAValidTableAndRelabelsTheCards)
{
    start({"Voir Touches=True"});
    const QImage before = board();
    command("ApplePrefs");
    press("PushButtClavier");
    auto& field = control<QLineEdit>("EditFieldClavier9");
    field.setFocus();
    type(Qt::Key_P, "p");
    type(Qt::Key_Q, "q");
    type(Qt::Key_Space, " ");
    type(Qt::Key_Backspace);
    EXPECT_EQ(field.text(), "p");
    EXPECT_EQ(beeps, 3);
    press("PushButtOk");

    press("PushButtClavier");
    EXPECT_EQ(control<QLineEdit>("EditFieldClavier9").text(), "p");
    press("PushButtDefaut");
    EXPECT_EQ(control<QLineEdit>("EditFieldClavier9").text(), "W");
    press("PushButtAnnuler");
    press("PushButtOk");
    EXPECT_NE(board(), before);
    restart();
    type(Qt::Key_P, "P");
    settle();
    EXPECT_TRUE((winMain().plateau[{1, 1}].Recto));
}
