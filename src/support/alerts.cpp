#include "support/alerts.h"

#include "platform/sound.h"
#include "platform/timer.h"
#include "support/interlocutor.h"

namespace Fncts {
namespace {

constexpr platform::Ticks kEntreDeuxBips{10};

} // namespace

void BeepNbT(int nombre)
{
    for (int bip = 0; bip < nombre; ++bip) {
        if (bip > 0)
            Pause(kEntreDeuxBips);
        platform::beep();
    }
}

void Pause(platform::Ticks duree)
{
    if (duree.count() > 0)
        platform::holdFor(std::chrono::ceil<platform::Duration>(duree));
}

void Alerte(const QString& texte)
{
    InterlocuteurActuel().Alerter(texte);
}

QString TexteAlerte(const QString& detail)
{
    return "Error ! Please contact the authors.\n" + detail;
}

QString TexteAlerte(const QString& routine, const QString& detail)
{
    return "Error ! Please contact the authors, " + routine + '\n' + detail;
}

} // namespace Fncts
