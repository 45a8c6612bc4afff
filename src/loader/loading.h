#pragma once

#include "game/board.h"
#include "game/worker.h"
#include "loader/card_files.h"
#include "platform/picture_batch.h"

/// The message of a load that failed; `illisible` names the file that could not be read, when that was why.
QString TexteDeLEchec(const QString& nomJeu, const QString& illisible);

/// One run of the loading thread: it checks the current deck and prepares the cards of a deal.
class Chargement : Travail {
public:
    Chargement(Partie& partie, platform::Thread& thread);

    void ThreadChgPlateau_Run();

private:
    IssueDuChargement Issue();
    bool Charger();
    void Echouer();

    void ViderLePlateau();
    void PreparerLeDecor();
    FileItem Commander(const QString& nom, QSize taille);
    QImage ImageDuDecor(const FileItem& fichier, QSize taille, const platform::Picture& integree,
                        const QString& avis);

    bool ValiderLesFichiers();
    bool Admettre(const FileItem& entree);
    bool FormerLesPaires();

    void PreparerLesCartes();
    std::vector<FileItem> TirerLesCartes();
    void CommanderLesImages(const std::vector<FileItem>& cartes);
    QString Preparer(Carte& carte, const FileItem& fichier);
    void Conclure();

    void Decoder(const FileItem& fichier, QSize taille);
    void Progresser(int pourcentage, const QString& legende);
    void ProgresserParfois(int fait, int total, const QString& legende);
    void FinirLaBarre(const QString& legende);
    void Avertir(const QString& texte);
    bool JoueurContinue(const QString& texte);
    void GuetterMajuscule();

    Donne& donne_;
    const FileItem dossier_;
    const QString nomJeu_;
    const int echelle_;
    platform::Random hasard_;
    /// The valid card files, and the same pair by pair.
    std::vector<FileItem> TabNomCartes;
    std::vector<FileItem> TabPaires;
    int NbFichiers = 0;
    int NbReconnus = 0;
    /// Shift was seen held, which reverses the face-up option for this deal.
    bool majuscule_ = false;
    bool mauvaiseTaille_ = false;
    /// The name of the file that could not be read, when one could not.
    QString illisible_;
    /// The deck's pictures, decoded on every core while the load goes on.
    platform::PictureBatch images_;
};
