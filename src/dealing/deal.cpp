#include "companions/win_controle.h"
#include "dealing/dealer.h"
#include "game/win_main.h"
#include "scores/win_chrono.h"

void WinMain::Distribuer()
{
    ThreadAffPlateau.start([this] { Donneur(*this, ThreadAffPlateau).ThreadAffPlateau_Run(); });
}

void WinMain::FinAffPlateau()
{
    winControle().Trier();
    activite.InitDistrib = true;
    AfficherTouches();
    JouerEffet(Son[Evenement::Distribue]);
    winChrono().RemettreAZero();
    RendreLaMain();
    Show();
}
