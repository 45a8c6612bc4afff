#include "scores/win_chrono.h"

#include "game/durations.h"
#include "game/win_main.h"
#include "platform/desktop.h"
#include "support/alerts.h"
#include "support/system.h"
#include "texts/localisation.h"

using platform::mainScreen;

namespace {

constexpr QSize kTaille{174, 28};
constexpr QRgb kFond = 0xc2c2c2;

} // namespace

WinChrono& winChrono()
{
    return AuPremierUsage<WinChrono>(winMain().chrono_);
}

WinChrono::WinChrono()
    : Palette("WinChrono", Localisation::Chrono_Title()),
      StaticTextChrono(new Etiquette({this, "StaticTextChrono", {85, 7, 55, 14}}, {}, {11, true})),
      TimerChrono([this] { TimerChrono_Action(); }), TimerPose([this] { Event_Moved(); })
{
    setFixedSize(kTaille);
    QPalette couleurs = palette();
    couleurs.setColor(QPalette::Window, kFond);
    couleurs.setColor(QPalette::WindowText, Qt::black);
    setPalette(couleurs);
    RemettreAZero();
    new Etiquette({this, "StaticText1", {8, 8, 73, 12}}, Localisation::Chrono_StaticText1_Text(), {10},
                  Qt::AlignRight);

    QCheckBox* CheckBoxTicTac = CaseACocher({this, "CheckBoxTicTac", {145, 4, 20, 20}}, {});
    SurPapier(*CheckBoxTicTac);
    CheckBoxTicTac->setChecked(winMain().options.TicTacOn);
    connect(CheckBoxTicTac, &QCheckBox::toggled, this, &WinChrono::CheckBoxTicTac_ValueChanged);
}

void WinChrono::CheckBoxTicTac_ValueChanged(bool cochee)
{
    winMain().options.TicTacOn = cochee;
    winMain().AccorderChrono();
}

void WinChrono::TimerChrono_Action()
{
    AfficherTemps(winMain().horloge.TpsChrono());
}

/// It stays, since no menu item could bring it back.
void WinChrono::Congedier()
{
    Fncts::BeepNbT();
}

void WinChrono::FaireTourner(bool tourne)
{
    if (tourne) {
        if (!TimerChrono.isActive())
            TimerChrono.startRepeating(Durees::kChrono);
    } else if (TimerChrono.isActive()) {
        TimerChrono.stop();
        // Its last beat can be most of a beat old, and a second behind.
        TimerChrono_Action();
    }
}

void WinChrono::RemettreAZero()
{
    AfficherTemps({});
}

void WinChrono::AfficherTemps(Secondes temps)
{
    if (const QString texte = TempsEnSecondes(temps); texte != StaticTextChrono->text())
        StaticTextChrono->Ecrire(texte);
}

void WinChrono::Retrouver(std::optional<QPoint> coin, QPoint plateauMemorise)
{
    const QRect plateau = winMain().geometry();
    RePosFenetr(coin ? ancrage_.Reprendre({*coin, kTaille}, plateau, plateauMemorise, mainScreen())
                     : ancrage_.ParDefaut(kTaille, plateau, mainScreen()));
}

void WinChrono::Suivre()
{
    RePosFenetr(ancrage_.Suivre(kTaille, winMain().geometry(), mainScreen()));
}

void WinChrono::RePosFenetr(QPoint coin)
{
    demande_ = coin;
    if (coin != geometry().topLeft())
        Placer(coin);
}

// Moving a window that is being dragged would fight the window manager, so this waits until it lies still.
void WinChrono::moveEvent(QMoveEvent*)
{
    if (!Fncts::AinitProg)
        return;
    avecOption_ = Fncts::ToucheOption();
    TimerPose.startOnce(Durees::kChronoPose);
}

void WinChrono::Event_Moved()
{
    const QPoint coin = geometry().topLeft();
    if (coin == demande_)
        refuse_.reset();
    // A window manager that puts it back at the same place has the last word.
    else if (std::exchange(refuse_, coin) != coin) {
        // The player may leave it over the board; only a stored place is checked against it.
        const QRect plateau = winMain().geometry();
        RePosFenetr(avecOption_ ? ancrage_.ParDefaut(kTaille, plateau, mainScreen())
                                : ancrage_.Fixer({coin, kTaille}, plateau, mainScreen()));
    }
}
