#include "support/dialogs.h"

#include "platform/places.h"
#include "support/alerts.h"
#include "support/blocker.h"
#include "support/files.h"
#include "support/interlocutor.h"
#include "support/message_text.h"
#include "support/text.h"
#include "support/window.h"
#include "texts/localisation.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

namespace Fncts {
namespace {

/// A dialog without a parent would open behind the palettes, with a task-bar entry of its own.
QWidget* Porteuse(Fenetre* parent = nullptr)
{
    if (parent && parent->isVisible())
        return parent;
    if (QWidget* modale = QApplication::activeModalWidget())
        return modale;
    const auto& fenetres = Fenetre::Ouvertes();
    return !fenetres.empty() && fenetres.front()->isVisible() ? fenetres.front() : nullptr;
}

void Montrer(QDialog& dialogue, Fenetre* parent = nullptr)
{
    const Occupe occupe;
    const QScopedValueRollback ouvert(DrapDiagBox, true);
    const Feuille feuille(parent);
    // The menu's own shortcut does not reach past a modal window.
    const QShortcut quitterRefuse(Qt::CTRL | Qt::Key_Q, &dialogue, [] { BeepNbT(); });
    dialogue.setWindowModality(feuille.Posee() ? Qt::WindowModal : Qt::ApplicationModal);
    platform::eventLoop().runModal(dialogue);
}

QMessageBox::Icon IconeQt(Icone icone)
{
    switch (icone) {
    case Icone::Note:
        return QMessageBox::Information;
    case Icone::Attention:
        return QMessageBox::Warning;
    case Icone::Question:
        return QMessageBox::Question;
    case Icone::Stop:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

class Boite : public QMessageBox {
public:
    explicit Boite(const Message& message) : QMessageBox(Porteuse(message.parent))
    {
        setIcon(IconeQt(message.icone));
        setText(message.texte.isEmpty() ? " " : UnifierFinsDeLigne(message.texte));
        setInformativeText(message.explication);
        for (QLabel* label : findChildren<QLabel*>())
            label->setTextFormat(Qt::PlainText);
        AfficherTexteEntier(*this);

        setDefaultButton(Ajouter(Reponse::Action, message.action, AcceptRole));
        Ajouter(Reponse::Annuler, message.annuler, RejectRole);
        Ajouter(Reponse::Autre, message.autre, ActionRole);
        setEscapeButton(boutons_.key(message.echappe, defaultButton()));
    }

    Reponse ReponseDonnee() const { return boutons_.value(clickedButton(), Reponse::Aucune); }

private:
    QPushButton* Ajouter(Reponse reponse, const QString& legende, ButtonRole role)
    {
        if (legende.isEmpty())
            return nullptr;
        QPushButton* bouton = addButton(legende, role);
        boutons_.insert(bouton, reponse);
        return bouton;
    }

    QMap<QAbstractButton*, Reponse> boutons_;
};

FileItem DossierDeDepart(const FileItem& depart)
{
    for (const FileItem& dossier : {depart, depart.parent(), platform::documentsFolder()})
        if (IsDoss_f(dossier.resolved()))
            return dossier;
    return RetDossCetApp();
}

/// Newer Qt's catalogue no longer translates two of the chooser's labels, which gained a shortcut letter.
void Traduire(QFileDialog& choix)
{
    choix.setLabelText(QFileDialog::LookIn, Localisation::Choix_VoirDans());
    choix.setLabelText(QFileDialog::FileType, Localisation::Choix_TypesDeFichiers());
}

/// Boxes and choosers, which wait for the player's answer.
class Ecran final : public Interlocuteur {
public:
    void Alerter(const QString& texte) override
    {
        QMessageBox boite(QMessageBox::NoIcon, {}, texte, QMessageBox::Ok, QApplication::activeWindow());
        boite.setObjectName("Alerte");
        boite.setTextFormat(Qt::PlainText);
        AfficherTexteEntier(boite);
        Montrer(boite);
    }

    Reponse Repondre(const Message& message) override
    {
        Boite boite(message);
        Montrer(boite, message.parent);
        return boite.ReponseDonnee();
    }

    FileItem Choisir(Element genre, const FileItem& depart, const QString& invite) override
    {
        QFileDialog choix(Porteuse());
        if (genre == Element::Dossier) {
            choix.setFileMode(QFileDialog::Directory);
            choix.setOption(QFileDialog::ShowDirsOnly);
        } else {
            choix.setFileMode(QFileDialog::ExistingFile);
        }
        choix.setWindowTitle(invite);
        Traduire(choix);
        choix.setDirectory(DossierDeDepart(depart).path());
        Montrer(choix);
        return choix.result() == QDialog::Accepted ? FileItem(choix.selectedFiles().value(0)) : FileItem();
    }
};

} // namespace

Interlocuteur& Joueur()
{
    static Ecran ecran;
    return ecran;
}

Reponse MyDialogBox(const Message& message)
{
    return InterlocuteurActuel().Repondre(message);
}

Reponse Signaler(const Message& message)
{
    BeepNbT();
    return MyDialogBox(message);
}

bool AnnulerLesModales()
{
    bool annulees = false;
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (fenetre->isModal() && fenetre->isVisible()) {
            // Hidden, a modal window ends its loop as if it had been cancelled, and no button was pressed.
            fenetre->hide();
            annulees = true;
        }
    return annulees;
}

FileItem MyDialogLoad(const FileItem& depart, const QString& invite)
{
    return InterlocuteurActuel().Choisir(Interlocuteur::Element::Programme, depart, invite);
}

FileItem MyDialogFolder(const FileItem& depart, const QString& invite)
{
    return InterlocuteurActuel().Choisir(Interlocuteur::Element::Dossier, depart, invite);
}

} // namespace Fncts
