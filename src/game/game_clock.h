#pragma once

#include "platform/event_loop.h"

#include <optional>

using Secondes = std::chrono::duration<double>;

/// The time of a game, which stands still during wait periods. They nest.
class Horloge {
public:
    /// A wait period that lasts as long as this object.
    class Attente {
    public:
        explicit Attente(Horloge& horloge) : horloge_(horloge) { horloge_.OuvrirAttente(); }
        ~Attente() { horloge_.FermerAttente(); }
        Attente(const Attente&) = delete;
        Attente& operator=(const Attente&) = delete;

    private:
        Horloge& horloge_;
    };

    void Demarrer();
    /// The time of a game that is over stands from then on, whatever waits follow.
    void Arreter();
    Secondes TpsChrono() const;

    void OuvrirAttente();
    /// Does nothing for a period that has been forgotten.
    void FermerAttente();
    void OublierAttentes() { NoAttPause = 0; }
    int NbAttentes() const { return NoAttPause; }

private:
    platform::Ticks TicksPartie{};
    platform::Ticks TicksAttPause{};
    int NoAttPause = 0;
    std::optional<Secondes> fin_;
};
