#pragma once

#include "platform/event_loop.h"
#include "platform/picture.h"
#include "platform/sound.h"

#include <vector>

// clang-format off
#define PAIRLUME_IMAGES(X) \
    X(PlxFondDef) X(CarteCadre) X(CarteMasque) X(CarteDos) X(CarteBlanche) X(CarteSon) \
    X(IconApp_128) X(IconApp_48) X(Kiln_Logo_Lm) X(Kiln_Logo_Dm)

// All but TicTac, whose volume the player does not set.
#define PAIRLUME_SONS(X) \
    X(Aaah_de_justesse) X(Aaah_decuC) X(Applause) X(Bip) X(Bravo) X(Bravo2) X(Buzzer) X(ChuToyDG) \
    X(ErreurDG) X(Hourra) X(Impatient) X(Silence) X(SonCarte1) X(SonCarte2) X(SonCarte3) X(Cadenas_Lock_1)
// clang-format on

namespace Fncts {

// One accessor for each built-in picture and sound, which opens it at its first use and keeps it.
#define PAIRLUME_IMAGE(nom) const platform::Picture& nom();
#define PAIRLUME_SON(nom) const platform::SoundPtr& nom();
PAIRLUME_IMAGES(PAIRLUME_IMAGE)
PAIRLUME_SONS(PAIRLUME_SON)
PAIRLUME_SON(TicTac)
#undef PAIRLUME_IMAGE
#undef PAIRLUME_SON

/// The built-in sounds that follow the volume setting.
std::vector<platform::SoundPtr> SonsIntegres();

/// The form of `image` with `echelle` pixels to a point.
inline const QImage& GetPctDeSetImg(const platform::Picture& image, int echelle)
{
    return image.form(echelle);
}

/// Lets a burst of 50 sounds through, then one for every 12 ticks.
class Rafale {
public:
    bool Accepte(platform::Ticks maintenant);
    /// A sound could not be played: the burst takes longer to die down.
    void Penaliser();

private:
    platform::Ticks TpDerTicks{};
    std::int64_t iNbrSon = 0;
};

enum class Attente { Aucune, JusquALaFin };

/// Plays `son`, which may be null, over itself if need be, unless too many sounds are being asked for.
void PlayT(const platform::SoundPtr& son, Attente attente = Attente::Aucune);

} // namespace Fncts
