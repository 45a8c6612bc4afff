#include "support/media.h"

#include "support/alerts.h"

namespace Fncts {
namespace {

constexpr int kSonsParRafale = 50;
constexpr platform::Ticks kDecroissance{12};
constexpr platform::Ticks kPenalite{120};

} // namespace

#define PAIRLUME_IMAGE(nom)                                                                                  \
    const platform::Picture& nom()                                                                           \
    {                                                                                                        \
        static const platform::Picture image(#nom);                                                          \
        return image;                                                                                        \
    }
#define PAIRLUME_SON(nom)                                                                                    \
    const platform::SoundPtr& nom()                                                                          \
    {                                                                                                        \
        static const platform::SoundPtr son = platform::Sound::builtIn(#nom);                                \
        return son;                                                                                          \
    }
PAIRLUME_IMAGES(PAIRLUME_IMAGE)
PAIRLUME_SONS(PAIRLUME_SON)
PAIRLUME_SON(TicTac)

std::vector<platform::SoundPtr> SonsIntegres()
{
#define PAIRLUME_ELEMENT(nom) nom(),
    return {PAIRLUME_SONS(PAIRLUME_ELEMENT)};
}

bool Rafale::Accepte(platform::Ticks maintenant)
{
    const std::int64_t oublies = std::max<std::int64_t>(0, (maintenant - TpDerTicks) / kDecroissance);
    iNbrSon = std::max<std::int64_t>(0, iNbrSon - oublies);
    if (iNbrSon >= kSonsParRafale)
        return false;
    TpDerTicks = maintenant;
    ++iNbrSon;
    return true;
}

void Rafale::Penaliser()
{
    TpDerTicks += kPenalite;
}

void PlayT(const platform::SoundPtr& son, Attente attente)
{
    static Rafale rafale;
    if (!rafale.Accepte(platform::ticks()) || !son)
        return;
    try {
        const platform::SoundPtr voix = son->isPlaying() ? son->clone() : son;
        voix->play();
        while (attente == Attente::JusquALaFin && voix->isPlaying())
            Pause(platform::Ticks{1});
    } catch (const std::exception&) {
        rafale.Penaliser();
    }
}

} // namespace Fncts
