#include "app/quit.h"

#include "game/durations.h"
#include "game/win_main.h"
#include "platform/failure.h"
#include "scores/scores_file.h"
#include "scores/win_scores.h"
#include "settings/app.h"
#include "support/alerts.h"
#include "support/dialogs.h"
#include "support/interlocutor.h"
#include "support/state.h"

Sortie::Sortie(WinMain& fenetre) : fenetre_(fenetre), TimerQuit([this] { Avancer(); }) {}

void Sortie::Quitter()
{
    ToutFermer();
}

void Sortie::Demander()
{
    demandee_ = true;
    AuTourSuivant();
}

void Sortie::DemanderMaintenant()
{
    demandee_ = true;
    Avancer();
}

void Sortie::FinDeSession()
{
    // What is left to say goes to standard error from now on.
    Fncts::ParlerA(Fncts::Personne());
    personneNeRepond_ = true;
    Demander();
}

void Sortie::Avancer()
{
    switch (etape_) {
    case Etape::EnJeu:
        if (!std::exchange(demandee_, false))
            return;
        // The player may not quit in the middle of a deal or a dialog; the desktop may.
        if (!Fncts::DrapMenu && !personneNeRepond_)
            return Fncts::BeepNbT();
        etape_ = Etape::FermetureDesModales;
        [[fallthrough]];
    case Etape::FermetureDesModales:
        // Their callers go on once this turn is over, and one of them may open another.
        if (Fncts::AnnulerLesModales())
            return AuTourSuivant();
        Enregistrer();
        app().DrapOkQuit = true;
        etape_ = Etape::Fermeture;
        return AuTourSuivant();
    case Etape::Enregistrement:
        // A save is telling something, which nobody will answer once the session has ended.
        if (personneNeRepond_)
            Fncts::AnnulerLesModales();
        return;
    case Etape::Fermeture:
        return Fermer();
    }
}

void Sortie::AuTourSuivant()
{
    TimerQuit.startOnce(Durees::kQuitter);
}

void Sortie::Enregistrer()
{
    fenetre_.Immobiliser();
    etape_ = Etape::Enregistrement;
    // A start that did not complete writes nothing.
    if (std::exchange(Fncts::AinitProg, false)) {
        EnregistrerAvantDeQuitter(fenetre_.scores);
        EnregistrerLesPreferences();
    }
}

/// The preferences record what is left on the screen once the game has stopped: a chronometer that no
/// longer runs, and no scores window that was shown only for a name.
void Sortie::EnregistrerLesPreferences()
{
    fenetre_.AccorderChrono();
    winScores().CacherSiProvisoire();
    platform::guarded([] { app().PrefsSauver(); });
}

void Sortie::Fermer()
{
    if (ToutFermer())
        return;
    // A dialog has opened since the program saved, and nothing that it asks can be kept now.
    Fncts::AnnulerLesModales();
    AuTourSuivant();
}

bool Sortie::ToutFermer()
{
    if (!Fenetre::ToutesAcceptentDeQuitter())
        return false;
    platform::eventLoop().quit();
    return true;
}
