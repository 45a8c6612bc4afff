#pragma once

#include "app/version_file.h"
#include "platform/https_client.h"

/// Asks the maker's host for the latest version, and tells the player once the program is idle.
class VerifMaJ {
public:
    VerifMaJ();

    /// Reports whatever comes of it.
    void Verifier();
    /// Reports only a new version.
    void VerifierEnSilence();

    /// Of the version file.
    QUrl adresse;

private:
    void Demander(bool toutDire);
    void Retenir(QString texte, bool estUneErreur);
    void TimerVerMaJ_Action();
    void VrfVerMaJ(const QString& texte) const;
    void AnnoncerNouvelle(const Parution& parution) const;
    void AnnoncerAJour(const Parution& parution) const;
    void OuvrirHistorique() const;

    bool AlertVerAjour = false;
    /// The server's reply, or what kept it from replying.
    QString TexteVerMaJ;
    bool estUneErreur_ = false;
    platform::HttpsClient URLCnctVerMaJ;
    platform::Timer TimerVerMaJ;
};
