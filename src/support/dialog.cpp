#include "support/dialog.h"

#include "platform/desktop.h"
#include "support/alerts.h"
#include "support/media.h"
#include "support/message_text.h"
#include "support/placement.h"
#include "support/state.h"

#include <QKeyEvent>
#include <QPointer>
#include <QTextEdit>

#include <deque>

namespace {

/// Disables a control for as long as it lives.
class Inactif {
public:
    explicit Inactif(QWidget* controle) : controle_(controle), actif_(controle->isEnabled())
    {
        controle_->setEnabled(false);
    }
    ~Inactif()
    {
        if (controle_)
            controle_->setEnabled(actif_);
    }
    Inactif(const Inactif&) = delete;
    Inactif& operator=(const Inactif&) = delete;

private:
    QPointer<QWidget> controle_;
    bool actif_;
};

std::vector<QPointer<QWidget>> desactivables;

} // namespace

Dialogue::Dialogue(const QString& nom, const QString& titre, QSize taille, QWidget* parent)
    : Fenetre(parent ? parent : &FenetrePrincipale::Instance(), Qt::Dialog, titre)
{
    setObjectName(nom);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(taille);
    Placer(PlaceDuDialogue(taille, parentWidget()->geometry(), platform::mainScreen()));
}

bool Dialogue::ShowModal()
{
    const Fncts::Occupe occupe;
    std::deque<Inactif> inactifs;
    for (QWidget* controle : desactivables)
        if (controle)
            inactifs.emplace_back(controle);
    DrapMovableModal = true;
    platform::eventLoop().runModal(*this);
    return ReponseAlerte;
}

void Dialogue::DesactiverPendant(QWidget& controle)
{
    if (std::find(desactivables.begin(), desactivables.end(), &controle) == desactivables.end())
        desactivables.emplace_back(&controle);
}

void Dialogue::Terminer(bool reponse)
{
    ReponseAlerte = reponse;
    DrapMovableModal = false;
    hide();
}

void Dialogue::DefinirBoutons(QPushButton* defaut, QPushButton* annuler)
{
    defaut_ = defaut;
    annuler_ = annuler;
    defaut_->setDefault(true);
}

void Dialogue::AjouterIcone()
{
    new Dessin({this, "CanvIcon", {20, 14, 48, 48}}, Fncts::IconApp_48);
}

void Dialogue::AfficherEnEntier(Etiquette& etiquette)
{
    if (etiquette.Tient())
        return;
    QTextEdit* vue = Fncts::VueDuTexteEntier(etiquette);
    vue->setPlainText(etiquette.Texte());
    vue->setFont(platform::systemFont(etiquette.PoliceVoulue().taille, etiquette.PoliceVoulue().gras));
    const QRect cadre = etiquette.geometry();
    const int enPlus = std::max(0, vue->heightForWidth(cadre.width()) - cadre.height());
    vue->setGeometry(cadre.adjusted(0, 0, 0, enPlus));
    for (QWidget* controle : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (controle->y() > cadre.bottom())
            controle->move(controle->x(), controle->y() + enPlus);
    setFixedSize(size() + QSize(0, enPlus));
}

bool Dialogue::Event_CancelClosing(bool)
{
    if (DrapMovableModal)
        Fncts::BeepNbT();
    return DrapMovableModal;
}

void Dialogue::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        defaut_->click();
    else if (event->key() == Qt::Key_Escape && annuler_)
        annuler_->click();
    else if (event->keyCombination() == (Qt::CTRL | Qt::Key_Q))
        Event_CancelClosing(true);
}
