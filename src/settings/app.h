#pragma once

#include "decks/deck_menu.h"
#include "decks/library.h"
#include "platform/sound.h"
#include "settings/settings.h"

#include <QObject>

#include <memory>

class MenuBar1;
class Sortie;
class VerifMaJ;
class WinMain;
namespace platform {
class SessionEnd;
}

/// The application: its settings, the deck library and the menu commands.
/// Each group of functions is defined in the folder that its heading names.
class App : public QObject, public Reglages, public Souvenirs {
public:
    static const QString Version;
    static const QString Copyright;

    QDateTime DateDuJour;
    /// Pixels to a point in every picture: 1 or 2.
    int EcrFdpi = 1;
    QString FontScores;
    FileItem DossJeuCourant;
    MenuJeux FichSmJeu;
    /// The main window has agreed to quit.
    bool DrapOkQuit = false;

    // app/
    App();
    ~App() override;
    void Event_Opening();
    void Event_MenuBarSelected();
    void EnableMenuBoutons();
    /// The Quit command. The whole end of the program is in app/quit.cpp.
    void Quitter();
    /// Asks to quit once the present event has been answered.
    void QuitterBientot();
    /// Asks to quit at once, as the main window's close button does.
    void QuitterMaintenant();
    VerifMaJ& MiseAJour() { return *miseAJour_; }
    /// True at a first launch: there is no preferences file, or it cannot be read.
    bool PrefsCharger();
    void PrefsSauver() const;

    void OptionsPause_Action();
    void OptionsVoirTouches_Action();
    void OptionsAnimations_Action();
    void OptionsSon_Action();
    void OptSmNbC_Action(int index);
    void FenetreControle_Action();
    void FenetreScores_Action();
    void ApplePrefs_Action();
    void AideVerrPref_Action();
    void AideAide_Action();
    void AidePerso_Action();
    void AppleAPropos_Action();
    void AppleAPropJeu_Action();
    void AppleVMaJ_Action();

    // settings/
    /// The file that a sound choice names, or no item.
    FileItem RetEltSon(const QString& code) const;
    /// Null when the choice names no file that can be played.
    platform::SoundPtr OuvrirSon(const QString& code) const;
    void AppliquerVerrous() { Reglages::AppliquerVerrous(VerrouPref); }

    /// No item when the folder is not there.
    FileItem RetDossPlx(DossPlx genre) const;
    QString NomJeuCourant() const { return RetNomJeuCartes(PathJeuCourant); }
    /// The folder of a deck of the library, by its menu name.
    FileItem DossierDuJeu(const QString& nom) const;
    /// Makes a deck of the library the current one, without dealing it.
    void AdopterJeu(const QString& nom);
    /// Takes over a deck that the deck-making tool left on the clipboard.
    void LirePathPlxCreator(bool chercherDossier);
    bool CtrlImportJeu() const;

    // selection/
    /// The same as `AdopterJeu` after checking that it is there; otherwise it tells the player.
    bool ChoisirJeu(const QString& nom);
    /// Whether the current deck's folder is there; otherwise it tells the player.
    bool VerifierJeuCourant() const;
    /// False when "Classic" is gone, which the player has then been told.
    bool ChargerMenuJeu(bool choisirCollections);
    bool ChoixGroupes() { return ChargerMenuJeu(true); }
    static void AnnoncerClassicPerdu();
    void FichChoixGrp();
    /// Has the player choose the supplementary folder. False when there is none with decks afterwards.
    bool CreerSelPlxSupp();
    void ChargerAutreJeu(const FileItem& dossier);

    void FichierNouvellePartie_Action();
    void FichSmJeu_Action(int index);
    void FichierChargerAutreJeu_Action();
    void FichierChoixGrp_Action() { FichChoixGrp(); }
    void FichierChoiPlxSupp_Action() { CreerSelPlxSupp(); }
    void FichierImportJeuCour_Action();
    void FichierTeleChargerJeu_Action();
    void FichierLancePlxCrt_Action();

    // game/
    /// Opens the sound chosen for `evenement`, or falls back on the built-in one.
    void PrefSon(Evenement evenement) const;
    void DefVolSon() const;

private:
    // app/
    bool eventFilter(QObject* objet, QEvent* event) override;
    /// The desktop ends the session, or the program: it quits at once, whatever it is doing, asking nothing.
    void FinDeSession();
    void RetrouverJeuCourant(bool premierLancement);

    // settings/
    void ReconnaitreJeuSupp();

    std::unique_ptr<VerifMaJ> miseAJour_;
    std::unique_ptr<WinMain> fenetre_;
    MenuBar1* menus_ = nullptr;
    std::unique_ptr<Sortie> sortie_;
    std::unique_ptr<platform::SessionEnd> finDeSession_;
};

App& app();
