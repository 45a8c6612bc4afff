#include "scores/score_table.h"

#include "build_config.h"
#include "decks/identifiers.h"
#include "support/cipher.h"
#include "support/colon_paths.h"
#include "support/files.h"
#include "support/text.h"

#include <QStringList>

using namespace Fncts;

namespace {

using Centiemes = std::chrono::duration<qint64, std::centi>;

/// Without the allowance 1.15 s, which a double holds as a little less, would show 14 hundredths.
std::chrono::hh_mm_ss<Centiemes> Decouper(Secondes temps)
{
    return std::chrono::hh_mm_ss(std::chrono::floor<Centiemes>(temps + std::chrono::microseconds(1)));
}

QString DeuxChiffres(qint64 nombre)
{
    return QString::number(nombre).rightJustified(2, u'0');
}

/// What stands for the deck in the name of a table that several decks share.
QString CleCommune(const Donne& donne)
{
    QString cle;
    if (const QString collection = RetNomGrp(donne.NomJeu); !collection.isEmpty() && !EstIntegre(collection))
        cle += u' ' + collection;
    for (const auto& [present, lettre] : {std::pair{donne.AvecImage, " I"},
                                          {donne.AvecTexte, " T"},
                                          {donne.AvecSon, " S"},
                                          {donne.DansOrdre, " O"}})
        if (present)
            cle += lettre;
    return cle;
}

/// The row that an entry of the sort key `cle` reaches, above any equal time.
std::optional<int> RangDeLaCle(const Scores& scores, const QString& cle)
{
    for (int rang = 0; rang < kNbScores; ++rang)
        if (scores.at(rang).MScore >= cle)
            return rang;
    return {};
}

/// `scores` without one entry equal to each of `vues`; those below move up.
Scores Retirer(const Scores& scores, std::vector<Score> vues)
{
    Scores restent;
    int rang = 0;
    for (const Score& score : scores) {
        if (const auto vue = std::ranges::find(vues, score); vue != vues.end())
            vues.erase(vue);
        else
            restent.at(rang++) = score;
    }
    return restent;
}

} // namespace

QString TempsEnSecondes(Secondes temps)
{
    const auto parties = Decouper(temps);
    return DeuxChiffres(parties.hours().count()) + u':' + DeuxChiffres(parties.minutes().count()) + u':' +
           DeuxChiffres(parties.seconds().count());
}

QString TempsEnCentiemes(Secondes temps)
{
    return TempsEnSecondes(temps) + u'\'' + DeuxChiffres(Decouper(temps).subseconds().count());
}

QString CleDeTri(Secondes temps)
{
    return QString::number(temps.count(), 'f', 2).rightJustified(Score().MScore.size(), u'0');
}

std::optional<int> Classer(const Scores& scores, Secondes temps)
{
    return RangDeLaCle(scores, CleDeTri(temps));
}

Scores Inserer(Scores scores, int rang, const Score& score)
{
    std::shift_right(scores.begin() + rang, scores.end(), 1);
    scores.at(rang) = score;
    return scores;
}

bool EstVierge(const Scores& scores)
{
    return std::ranges::all_of(scores, &QString::isEmpty, &Score::MNom);
}

std::optional<int> RangDe(const Scores& scores, const Score& score)
{
    const auto trouve = std::ranges::find(scores, score);
    return trouve == scores.end() ? std::nullopt : std::optional(int(trouve - scores.begin()));
}

Retrait RetraitDe(const Scores& vues)
{
    Retrait retrait;
    std::ranges::copy_if(vues, std::back_inserter(retrait.vues), std::not_fn(&QString::isEmpty),
                         &Score::MNom);
    return retrait;
}

Scores Appliquer(const Scores& scores, const Changement& changement)
{
    if (const auto* retrait = std::get_if<Retrait>(&changement))
        return Retirer(scores, retrait->vues);
    const Score& ajoute = std::get<Ajout>(changement).score;
    const std::optional<int> rang = RangDeLaCle(scores, ajoute.MScore);
    return rang ? Inserer(scores, *rang, ajoute) : scores;
}

Scores Appliquer(Scores scores, const EnAttente& enAttente)
{
    for (const Changement& changement : enAttente.changements)
        scores = Appliquer(scores, changement);
    return scores;
}

QString NomDeLaTable(const Donne& donne)
{
    const QString cle =
        PartageSesScores(donne.NomJeu) ? CleCommune(donne) : u' ' + NomDuDossier(donne.NomJeu);
    return NomQuiTient("Scores " + DeuxChiffres(donne.NbCartes) + u'C' + Naff(cle, Forme::Disque) +
                           (donne.VoirRectoCartes ? " r" : ""),
                       ".txt");
}

QString EcrireScores(const Scores& scores)
{
    QString texte;
    for (const auto& [nom, temps, cle] : scores)
        texte += CoDec(nom + u'\t' + temps + u'\t' + cle, build::kScoresKey, Sens::Chiffrer) + u'\n';
    return texte;
}

std::optional<Scores> LireScores(const QString& texte)
{
    const QStringList lignes = texte.split(u'\n');
    Scores scores;
    for (int rang = 0; rang < kNbScores; ++rang) {
        const QStringList champs =
            CoDec(lignes.value(rang), build::kScoresKey, Sens::Dechiffrer).split(u'\t');
        if (champs.size() != 3)
            return {};
        scores.at(rang) = {champs[0], champs[1], champs[2]};
    }
    return scores;
}
