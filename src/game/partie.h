#pragma once

#include "game/board.h"
#include "game/felt.h"
#include "game/game_clock.h"
#include "game/hand_off.h"
#include "play/attempt.h"
#include "play/click_queue.h"
#include "settings/settings.h"

class WinMain;

/// What is going on just now.
struct Activite {
    bool AccepteLesCartes() const { return InitDistrib && !DrapPaused; }

    /// A deck is being loaded or dealt.
    bool PlatEnCours = false;
    /// The board is dealt, and cards can be turned.
    bool InitDistrib = false;
    /// The first card has been turned, and the last pair not yet found.
    bool DrapStart = false;
    bool DrapPaused = false;
    bool NotesOuvertes = false;
    /// From the start of a flip until its end notice has been handled.
    bool InvEnCours = false;
    bool ClicEnCours = false;
    /// The flip is to finish without animation.
    bool ArAnimInv = false;
    /// The flip is to stop, and nothing is to follow it.
    bool ArretInv = false;
    /// A card has been turned from the control palette during this run.
    bool Triche = false;
    /// The last pair has been found, and the game is ranked as soon as the program is idle.
    bool AClasser = false;
    /// A new deal was asked for while the last pair was being turned; it follows the ranking.
    bool DonneDemandee = false;
};

/// The state of the game that the workers share with the main window.
struct Partie {
    Partie(WinMain& fenetre, int echelle) : tapis(echelle), relais(fenetre) {}

    /// The card as it lies unturned: its back, or its face before the start; and its key.
    void PoserCachee(Case c);
    void JouerEffet(const platform::SoundPtr& son) const;

    Options options;
    ParEvenement<platform::SoundPtr> Son;
    Activite activite;
    Donne donne;
    Plateau plateau;
    Tapis tapis;
    Essai essai;
    FileDeClics clics;
    Horloge horloge;
    Relais relais;
};
