#include "cards/deck_format.h"

#include "support/colon_paths.h"
#include "support/files.h"
#include "support/text.h"

namespace {

constexpr int kLongueurDeLaFin = 2;

QString Fin(const QString& nom)
{
    return nom.right(kLongueurDeLaFin);
}

} // namespace

Genre GenreDe(const FileItem& fichier)
{
    const QString extension = Fncts::Extension_f(fichier.resolved());
    if (Fncts::Contient(ImgExt, extension))
        return Genre::Image;
    if (Fncts::Contient(TextExt, extension))
        return Genre::Texte;
    return Fncts::Contient(SonExt, extension) ? Genre::Son : Genre::Inconnu;
}

QString NomDeCarte(const FileItem& fichier)
{
    return Fncts::NrmStgEnc(Fncts::NomSansExtension(fichier));
}

bool EstUnNomDeCarte(const QString& nom)
{
    return Fncts::Contient({"-1", "-2"}, Fin(nom)) || EstOrdonnee(nom);
}

QString Racine(const QString& nom)
{
    return nom.chopped(Fin(nom).size());
}

bool EstOrdonnee(const QString& nom)
{
    return Fncts::Contient({"-A", "-B"}, Fin(nom));
}

bool FormentUnePaire(const QString& premiere, const QString& seconde)
{
    return Fncts::MemeTexte(Racine(premiere), Racine(seconde)) &&
           Fncts::Contient({"-A-B", "-1-2", "-2-1"}, Fin(premiere) + Fin(seconde));
}

std::optional<int> TailleDesNotes(const FileItem& jeu)
{
    if (DossierDesNotes(jeu, 0))
        return 0;
    for (int taille = kPlusPetitTexte; taille <= kPlusGrandTexte; ++taille)
        if (DossierDesNotes(jeu, taille))
            return taille;
    return {};
}

FileItem DossierDesNotes(const FileItem& jeu, int taille)
{
    const FileItem dossier =
        jeu.child(taille == 0 ? "NotesCartes" : "NotesCartes#" + QString::number(taille));
    return Fncts::IsDoss_f(dossier) ? dossier : FileItem();
}

FileItem NoteDeLaPaire(const FileItem& notes, const QString& racine)
{
    for (const char* extension : {".txt", ".htm", ".html", ".pdf"})
        if (FileItem note = notes.child(racine + extension); note.exists() && !note.isAlias())
            return note;
    return {};
}
