#pragma once

#include "game/hand_off.h"
#include "platform/thread.h"

#include <functional>

struct Partie;

/// The base of the three workers' bodies.
class Travail {
protected:
    Travail(Partie& partie, platform::Thread& thread) : partie_(partie), thread_(thread) {}

    /// Waits until the main thread has done it.
    void Poster(Requete requete);
    /// The worker's last act.
    void PosterLaFin(Requete requete);
    /// Runs `etapes`; a failure ends them with a developer alert, and the worker goes on to its end notice.
    void Tenter(const std::function<void()>& etapes);
    void Dormir(platform::Duration duree) { thread_.sleep(duree); }

    /// Escape, Space or Tab is held: the player does not want to wait.
    static bool JoueurPresse();
    /// The number of steps that a setting gives, five times as many while Shift is held.
    static int NombreDePas(int reglage);

    Partie& partie_;
    platform::Thread& thread_;
};
