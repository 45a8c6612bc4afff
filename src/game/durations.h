#pragma once

#include "platform/event_loop.h"

/// Every pace of the game.
namespace Durees {

using namespace std::chrono_literals;

inline constexpr platform::Duration kImage = std::chrono::ceil<platform::Duration>(platform::Ticks{1});
/// What a worker sleeps for each tick of a pause.
inline constexpr auto kTickDormi = 16ms;
inline constexpr auto kDebutDeTravail = 10ms;

inline constexpr auto kRelais = 1ms;
inline constexpr auto kRelaisRetenu = 50ms;

inline constexpr auto kAttenteDuRetournement = 20ms;
/// A full progress bar stays in view this long.
inline constexpr auto kBarrePleine = 50ms;
inline constexpr auto kBarreEnEchec = 800ms;

inline constexpr auto kFinDeDistribution = 100ms;

/// Between the steps of a pair attempt, and around a card's sound.
inline constexpr auto kRespiration = 160ms;
inline constexpr auto kEcouteDuSon = 10ms;

inline constexpr auto kChrono = 200ms;
/// How often a finished game looks whether the dialog in front of it has closed.
inline constexpr auto kClassementRetenu = 50ms;
/// The chronometer has been still this long: the player has let go of it.
inline constexpr auto kChronoPose = 300ms;
inline constexpr platform::Ticks kAvantRedistribution{30};
inline constexpr platform::Ticks kAvantMiseALEcart{20};
inline constexpr auto kScoresApresSaisie = 1s;
inline constexpr platform::Ticks kAvantSonDeSecours{10};

inline constexpr auto kQuitter = 10ms;
/// The longest that a save holds the program up while another instance saves; it tries again later.
inline constexpr auto kAttenteDuVerrou = 200ms;
/// A quit goes on trying this long to save what another instance's lock held up.
inline constexpr auto kEnregistrementAuDepart = 5s;
inline constexpr auto kEntreDeuxEnregistrements = 250ms;

// An edited preferences file can ask for far more, which would keep the program busy for hours.
inline constexpr int kPlusGrandNombreDePas = 200;
inline constexpr int kPlusLonguePause = 600;

} // namespace Durees
