#pragma once

#include "game/partie.h"
#include "scores/score_table.h"
#include "support/palette.h"

class Canevas;
class QKeyEvent;
class QMenuBar;
class WinChrono;
class WinControle;
class WinScores;

/// The board window, and the game that is played in it.
/// Each group of functions is defined in the folder that its heading names.
class WinMain : public FenetrePrincipale, public Partie {
public:
    TableScores scores;
    /// The text of the menu item that shows the deck's notice.
    QString TexteAPropJeu;

    // game/
    /// Takes over `menus`.
    explicit WinMain(QMenuBar* menus);
    ~WinMain() override;
    void Event_Opening();
    /// Asks to quit, as the close button does.
    void Fermer();
    /// The same, once the present event has been answered.
    void FermerBientot() override;
    bool QuitteDeja() const override;
    /// Stops the game where it is, a deal or a flip too, for good: no command, click or key is taken any
    /// more, and a flip ends without its animation.
    void Immobiliser();
    /// Ends a start that cannot go on, without writing anything.
    void Abandonner();
    /// Gives the player the commands back after a failure.
    void Retablir();
    void Titrer(const QString& suite);
    void Rafraichir();
    void Event_KeyDown(const QKeyEvent& touche) override;
    /// Turns a card that was picked by its name, in the control palette.
    void Tricher(Case c);
    void BasculerPause();
    void BasculerTouches();
    /// Draws every card that is not turned, with its key if keys are shown.
    void AfficherTouches();
    /// Runs or stops the chronometer and its ticking, as `activite` requires.
    void AccorderChrono();
    /// The cell at `point`, if it holds a card that takes a click there.
    std::optional<Case> CarteSous(QPoint point) const;

    // loader/
    void DebChgtPlateau();
    void MontrerLeTapis();
    void FinChgtPlateau(IssueDuChargement issue, const QString& nomJeu, const QString& illisible);

    // dealing/
    void FinAffPlateau();

    // play/
    /// No cell stands for a click or a key that missed the cards.
    void InverserCarte(std::optional<Case> c);
    void FinRetournement(const FileItem& FichWinCopRight);

    // scores/
    void FinPartie(bool aClasser);
    /// Empties the best scores of the deal on the board, on disk too.
    void EffacerScores();

    // companions/
    /// Rows of the control palette, for the workers' requests.
    void DeselectionnerLignes(int premiere, int seconde);
    /// `haute` goes first, so that `basse` keeps its number.
    void RetirerLignes(int haute, int basse);
    void InformerLeControle(const QString& texte);
    void ListerCarte(Case c, const QString& texte);

private:
    /// How the first deck was come by, while the start sequence waits for it to load.
    enum class Demarrage { Termine, JeuMemorise, JeuChoisi };

    friend WinChrono& winChrono();
    friend WinControle& winControle();
    friend WinScores& winScores();

    // game/
    bool Event_CancelClosing(bool appQuitting) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; }
    bool Preparer();
    void ToucheAppuyee(const QKeyEvent& touche);
    std::optional<Case> SiJouable(std::optional<Case> c) const;
    void ModePause(bool enPause);
    void ArreterRetournement();

    // loader/
    void FinWMopen(bool demanderLeJeu);
    void DemanderPremierJeu();
    void PoursuivreDemarrage(bool charge, const QString& illisible);
    void RechargerJeuDeBase(const QString& illisible);
    void PresenterAuPremierLancement();
    void RendreLaMain();

    // dealing/
    void Distribuer();

    // play/
    void DebAffInvCarte(Case c);
    void FinAffInvCarte();
    void CommencerPartie();
    /// The flip under way turns a card of the last pair.
    bool DernierRetournement() const;

    // scores/
    void ClasserDesQuePossible();
    void Feliciter();
    bool VerifierScore(Secondes temps);

    // companions/
    void AffWRgPr(const FileItem& note);
    /// -1 when the card is not listed.
    int LigneDeLaCarte(Case c) const;
    void DesignerLesLignes(int premiere, int seconde);

    Demarrage TypWMopen = Demarrage::Termine;
    /// This is the first launch.
    bool DrapPrefs = false;
    Canevas* CanvPlat;
    std::unique_ptr<Palette> controle_, scores_, chrono_;
    platform::Timer TimerClasser;

    // Last, so that a worker which is unwound at exit still finds the state above.
    platform::Thread ThreadChgPlateau;
    platform::Thread ThreadAffPlateau;
    platform::Thread ThreadAffInvCarte;
};

WinMain& winMain();
