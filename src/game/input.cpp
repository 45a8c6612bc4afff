#include "game/canvas.h"
#include "game/win_main.h"
#include "platform/failure.h"
#include "platform/keyboard.h"
#include "scores/win_chrono.h"
#include "settings/app.h"
#include "support/alerts.h"
#include "support/media.h"
#include "support/text.h"

#include <QKeyEvent>

using namespace Fncts;
using platform::Key;

namespace {

/// A key that only changes the next one: a modifier, a lock or a dead accent.
bool EstMuette(int touche)
{
    return (touche >= Qt::Key_Shift && touche <= Qt::Key_ScrollLock) ||
           (touche >= Qt::Key_Dead_Grave && touche <= Qt::Key_Dead_Longsolidusoverlay) ||
           touche == Qt::Key_AltGr || touche == Qt::Key_Super_L || touche == Qt::Key_Super_R;
}

bool EstUnRaccourci(const QKeyEvent& touche)
{
    return touche.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) ||
           isDown(Key::Command) || isDown(Key::Option) || isDown(Key::Control);
}

std::optional<Case> CaseDeLaTouche(const QString& touche)
{
    for (const Case c : kCases)
        if (MemeTexte(app().CharTouches.at(c.Numero()), touche))
            return c;
    return {};
}

} // namespace

void WinMain::keyPressEvent(QKeyEvent* event)
{
    Event_KeyDown(*event);
}

void WinMain::Event_KeyDown(const QKeyEvent& touche)
{
    // Escape and Space are also held down to hurry an animation, which must not toggle them over and over.
    if (!touche.isAutoRepeat() && !EstMuette(touche.key()))
        platform::guarded([&] { ToucheAppuyee(touche); });
}

void WinMain::ToucheAppuyee(const QKeyEvent& touche)
{
    if (!AinitProg || !DrapMenu || !activite.InitDistrib || EstUnRaccourci(touche))
        return;
    switch (touche.key()) {
    case Qt::Key_Escape:
        return BasculerPause();
    case Qt::Key_Space:
        return BasculerTouches();
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return;
    default:
        InverserCarte(SiJouable(CaseDeLaTouche(touche.text())));
    }
}

std::optional<Case> WinMain::SiJouable(std::optional<Case> c) const
{
    return c && activite.AccepteLesCartes() && !plateau[*c].CaseVide ? c : std::nullopt;
}

std::optional<Case> WinMain::CarteSous(QPoint point) const
{
    return tapis.EstSurLaCarte(point) ? SiJouable(Case::Sous(point)) : std::nullopt;
}

void WinMain::Tricher(Case c)
{
    activite.Triche |= activite.AccepteLesCartes();
    InverserCarte(activite.AccepteLesCartes() ? std::optional(c) : std::nullopt);
}

void WinMain::BasculerTouches()
{
    if (activite.DrapPaused) {
        BeepNbT();
        return;
    }
    options.VoirTouches = !options.VoirTouches;
    AfficherTouches();
}

void WinMain::AfficherTouches()
{
    for (const Case c : kCases)
        if (plateau[c].EstCachee())
            PoserCachee(c);
    Rafraichir();
}

void WinMain::BasculerPause()
{
    if (activite.DrapStart || activite.DrapPaused)
        ModePause(!activite.DrapPaused);
    else
        BeepNbT();
}

void WinMain::ModePause(bool enPause)
{
    if (std::exchange(activite.DrapPaused, enPause) == enPause)
        return;
    if (enPause) {
        CanvPlat->SelMouseCurs(Qt::ArrowCursor);
        activite.ArAnimInv = true;
        horloge.OuvrirAttente();
    } else {
        horloge.FermerAttente();
    }
    AccorderChrono();
    CanvPlat->update();
}

void WinMain::AccorderChrono()
{
    const bool tourne = activite.DrapStart && !activite.DrapPaused && !activite.NotesOuvertes;
    winChrono().FaireTourner(tourne);
    const platform::SoundPtr& son = TicTac();
    if (!son)
        return;
    if (!tourne || !options.TicTacOn)
        son->stop();
    else if (!son->isPlaying())
        son->playLooping();
}

void WinMain::ArreterRetournement()
{
    activite.ArAnimInv = true;
    activite.ArretInv = true;
}
