#pragma once

#include "support/controls.h"
#include "support/window.h"

/// A modal window. The program is busy while it is up, and only its own buttons close it.
class Dialogue : public Fenetre {
public:
    /// Returns once it has closed, with the answer given to `Terminer`.
    bool ShowModal();
    /// Disables `controle`, in a window that stays open beside the dialogs, while any dialog is up.
    static void DesactiverPendant(QWidget& controle);

protected:
    /// Placed near the top of `parent`, which is the main window unless another is given.
    Dialogue(const QString& nom, const QString& titre, QSize taille, QWidget* parent = nullptr);

    void Terminer(bool reponse);
    /// The buttons that Return and Escape press; there may be none for Escape.
    void DefinirBoutons(QPushButton* defaut, QPushButton* annuler = nullptr);
    /// The application's small icon, in the top left corner.
    void AjouterIcone();
    /// Where the text of `etiquette` cannot show whole, as with a long name without a break, puts in its
    /// place a view in its own font that wraps such a word anywhere, as high as the text needs: what lies
    /// below it moves down by as much, and the window grows with it.
    void AfficherEnEntier(Etiquette& etiquette);

private:
    bool Event_CancelClosing(bool appQuitting) override;
    void keyPressEvent(QKeyEvent* event) override;

    bool DrapMovableModal = false;
    bool ReponseAlerte = false;
    QPushButton* defaut_ = nullptr;
    QPushButton* annuler_ = nullptr;
};
