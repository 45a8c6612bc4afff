#include "scores/ranking.h"

#include "scores/score_table.h"
#include "support/media.h"
#include "support/text.h"
#include "texts/localisation.h"

using namespace Fncts;
using namespace Localisation;

namespace {

constexpr int kDerniereApplaudie = 5;
constexpr int kDerniereDuHaut = 10;

} // namespace

Annonce AnnonceDuRang(std::optional<int> rang)
{
    if (!rang)
        return {Txt_ClassPas(), Aaah_decuC()};
    const int place = *rang + 1;
    const auto avecLaPlace = [&](const QString& texte) { return Remplir(texte, {QString::number(place)}); };
    if (place == 1)
        return {Txt_Class01er(), Hourra()};
    if (place == 2)
        return {Txt_Class02e(), Applause()};
    if (place == 3)
        return {Txt_Class03e(), Applause()};
    if (place <= kDerniereApplaudie)
        return {avecLaPlace(Txt_Class04e_05e()), Applause()};
    if (place < kNbScores)
        return {avecLaPlace(Txt_Class06e_10e()), place <= kDerniereDuHaut ? Bravo() : Bravo2()};
    return {avecLaPlace(Txt_Class11e_20e()), Aaah_de_justesse()};
}

Annonce AnnonceDeTriche()
{
    return {Txt_ClassTriche(), Buzzer()};
}
