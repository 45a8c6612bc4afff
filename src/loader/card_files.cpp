#include "loader/card_files.h"

#include "cards/deck_format.h"
#include "support/files.h"
#include "support/text.h"

using namespace Fncts;

namespace {

// Each table begins with the cells of the smaller deals.
constexpr std::array kSurDeuxRangees{10, 11, 12, 13, 21, 20, 19, 18, 17, 9, 14, 22};
constexpr std::array kSurQuatreRangees{10, 11, 12, 13, 21, 20, 19, 18, 2,  3,  4, 5, 29, 28, 27, 26,
                                       25, 17, 9,  1,  6,  14, 22, 30, 24, 16, 8, 0, 7,  15, 23, 31};

/// The position in `fichiers` of the one partner of `carte`.
std::variant<int, Celibataire> Partenaire(const QString& carte, const std::vector<FileItem>& fichiers)
{
    std::optional<int> trouve;
    for (int rang = 0; rang < std::ssize(fichiers); ++rang) {
        const QString autre = NomDeCarte(fichiers[rang]);
        if (!MemeTexte(Racine(autre), Racine(carte)))
            continue;
        if (!FormentUnePaire(carte, autre) && !FormentUnePaire(autre, carte))
            return Celibataire{carte, autre};
        if (std::exchange(trouve, rang))
            return Celibataire{carte, {}};
    }
    if (!trouve)
        return Celibataire{carte, {}};
    return *trouve;
}

bool EstListee(const FileItem& entree)
{
    const std::vector<FileItem> listees = entree.parent().children();
    return std::ranges::find(listees, entree) != listees.end();
}

} // namespace

Verdict Examiner(const FileItem& entree)
{
    if (entree.isAlias() && !PasNil_Existe_Alias(entree))
        return Verdict::AliasPerdu;
    if (!entree.isVisible())
        return Verdict::Invisible;
    if (!entree.exists()) // Gone, or still listed with a name that is not UTF-8.
        return EstListee(entree) ? Verdict::MauvaisNom : Verdict::Disparue;
    if (GenreDe(entree) == Genre::Inconnu)
        return Verdict::MauvaisType;
    return EstUnNomDeCarte(NomDeCarte(entree)) ? Verdict::Carte : Verdict::MauvaisNom;
}

std::variant<std::vector<FileItem>, Celibataire> Apparier(std::vector<FileItem> fichiers,
                                                          platform::Random& hasard)
{
    std::vector<FileItem> TabPaires;
    while (!fichiers.empty()) {
        TabPaires.push_back(hasard.takeFrom(fichiers));
        const auto partenaire = Partenaire(NomDeCarte(TabPaires.back()), fichiers);
        if (const auto* seule = std::get_if<Celibataire>(&partenaire))
            return *seule;
        const auto position = fichiers.begin() + std::get<int>(partenaire);
        TabPaires.push_back(*position);
        fichiers.erase(position);
    }
    return TabPaires;
}

std::vector<Case> CasesDeLaDonne(int nbCartes)
{
    const bool deuxRangees = nbCartes <= std::ssize(kSurDeuxRangees);
    std::vector<Case> cases;
    cases.reserve(nbCartes);
    for (int rang = 0; rang < nbCartes; ++rang)
        cases.push_back(Case::DeNumero(deuxRangees ? kSurDeuxRangees.at(rang) : kSurQuatreRangees.at(rang)));
    return cases;
}

FileItem ImageDuJeu(const FileItem& jeu, const QString& nom)
{
    for (const QString& extension : ImgExt + QStringList{QString()})
        if (FileItem image = jeu.child(nom + extension); PasNil_Existe_Alias(image))
            return image;
    return {};
}

bool EstALaTaille(QSize pixels, QSize taille)
{
    return pixels == taille || pixels == taille * 2;
}
