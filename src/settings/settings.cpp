#include "settings/settings.h"

#include "texts/localisation.h"

#include <algorithm>

int RangDuNombre(int nombre)
{
    const auto* trouve = std::ranges::find(kNombresDeCartes, nombre);
    return trouve == kNombresDeCartes.end() ? -1 : static_cast<int>(trouve - kNombresDeCartes.begin());
}

int NombrePermis(int nombre)
{
    return RangDuNombre(nombre) < 0 ? kNombresDeCartes.front() : nombre;
}

QStringList TextesDesNombres()
{
    using namespace Localisation;
    return {Menu_12Cartes(), Menu_16Cartes(), Menu_24Cartes(), Menu_32Cartes()};
}

void Reglages::AppliquerVerrous(const Verrous& verrous)
{
    if (verrous[Verrou::Notes])
        AffWinPaire = AffichageNotes::Toujours;
    if (verrous[Verrou::CollectionIntegree])
        IgnrGrpDef = true;
}
