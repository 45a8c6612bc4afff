#pragma once

#include "platform/timer.h"

class WinMain;

/// The end of the program, whether the player asks for it or the desktop ends the session:
///
///     asked ─▶ modal windows closed ─▶ saved ─▶ closed
///
/// Each step runs once the event that led to it has been answered, on a turn of `TimerQuit`, and `Avancer`
/// takes the sequence from each step to the next.
class Sortie {
public:
    /// Where the sequence can be found between two turns.
    enum class Etape {
        /// Nothing is asked, or the player asked while the program was busy, which was refused and forgotten.
        EnJeu,
        /// Each modal window closes as if cancelled, and its caller goes on, until none is left.
        FermetureDesModales,
        /// The game has stopped; a score that another instance's lock holds up gets a few seconds more, then
        /// the preferences are written. A save may be telling something meanwhile.
        Enregistrement,
        /// `DrapOkQuit`: every window is asked at each turn to close until all accept, and the event loop
        /// ends.
        Fermeture,
    };

    explicit Sortie(WinMain& fenetre);

    /// The Quit command: every window is asked to close, the front one first. A dialog that is open refuses
    /// with a beep; the main window and the palettes refuse until the program has saved, and ask for the
    /// sequence meanwhile.
    void Quitter();
    /// The sequence goes on once the present event has been answered.
    void Demander();
    /// The same at once, as for the main window's close button.
    void DemanderMaintenant();
    /// The desktop ends the session, or the program. Nobody is left to answer a message, and the program is
    /// not too busy to quit, whatever it is doing.
    void FinDeSession();

private:
    void Avancer();
    void AuTourSuivant();
    void Enregistrer();
    void EnregistrerLesPreferences();
    /// The end of the sequence, which goes on at each turn until every window has accepted.
    void Fermer();
    /// Every window is asked to close, the front one first, and the event loop ends once all have
    /// accepted. False when one refused.
    bool ToutFermer();

    WinMain& fenetre_;
    Etape etape_ = Etape::EnJeu;
    /// Asked, and not yet taken up by `Avancer`.
    bool demandee_ = false;
    bool personneNeRepond_ = false;
    platform::Timer TimerQuit;
};
