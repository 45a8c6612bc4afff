#pragma once

#include "support/state.h"

#include <QTextBrowser>

/// Shows a text or an HTML page of a deck. Others make the decks, so it reads nothing outside the deck's
/// folder, reaches no network, and follows no link but a clicked web or mail address.
class VueDeNote : public QTextBrowser {
public:
    VueDeNote();

    /// The first line stands out.
    void AfficherTexte(const QString& texte);
    void AfficherPage(const FileItem& page, const FileItem& jeu);

    QVariant loadResource(int genre, const QUrl& adresse) override;

private:
    QByteArray Contenu(const QUrl& adresse) const;
    void Suivre(const QUrl& lien);

    FileItem jeu_;
};

/// The text of a deck's file; empty when it is missing, cannot be read, or lies outside the deck.
QString TexteDeLaNote(const FileItem& fichier, const FileItem& jeu);
