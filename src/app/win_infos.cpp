#include "app/win_infos.h"

#include "build_config.h"
#include "build_stamp.h"
#include "platform/appearance.h"
#include "settings/app.h"
#include "support/media.h"
#include "support/system.h"
#include "texts/localisation.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>

using namespace Fncts;
using namespace Localisation;

namespace {

const QString kLicence =
    "The pictures, sounds and texts of the built-in decks were made for Pairlume. You are free "
    "to copy and adapt them; the file \"Copyright.txt\" of each deck says so.";

QString LigneDeVersion()
{
    return "Pairlume v." + App::Version + " built for " + TypeCompil(" with ") + " on " +
           DateDeConstruction();
}

QUrl Courriel()
{
    return QUrl::fromEncoded("mailto:" + QUrl::toPercentEncoding(build::kMail, "@") +
                             "?Subject=" + QUrl::toPercentEncoding("About " + LigneDeVersion()));
}

/// Runs an action when the mouse is pressed on a control and released on it, its edges included.
class SurClic : public QObject {
public:
    SurClic(QWidget* controle, std::function<void()> action) : QObject(controle), action_(std::move(action))
    {
        controle->installEventFilter(this);
    }

private:
    bool eventFilter(QObject* objet, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonRelease)
            return event->type() == QEvent::MouseButtonPress;
        const auto& souris = static_cast<const QMouseEvent&>(*event);
        const QRect zone = static_cast<QWidget*>(objet)->rect().adjusted(0, 0, 1, 1);
        if (souris.button() == Qt::LeftButton && zone.contains(souris.position().toPoint()))
            action_();
        return true;
    }

    std::function<void()> action_;
};

void Lier(QWidget* controle, const QUrl& adresse)
{
    controle->setCursor(Qt::PointingHandCursor);
    new SurClic(controle, [adresse] { Ouvrir(adresse); });
}

/// Underlined, in a blue that can be read on the window.
class Lien : public Etiquette {
public:
    Lien(const Place& place, const QString& texte, int alignement) : Etiquette(place, texte, {10}, alignement)
    {
    }

private:
    static constexpr QRgb kSurClair = 0x0000ff;
    static constexpr QRgb kSurSombre = 0x7fb2ff;

    void paintEvent(QPaintEvent*) override
    {
        QPainter peintre(this);
        QFont soulignee = font();
        soulignee.setUnderline(true);
        peintre.setFont(soulignee);
        peintre.setPen(QColor(platform::isDarkAppearance() ? kSurSombre : kSurClair));
        peintre.drawText(rect(), static_cast<int>(alignment()), text());
    }
};

const platform::Picture& LogoDeLOutil()
{
    return platform::isDarkAppearance() ? Kiln_Logo_Dm() : Kiln_Logo_Lm();
}

} // namespace

QString DateDeConstruction()
{
    return QString(build::kStamp).replace(u' ', QChar::Nbsp);
}

WinInfos::WinInfos() : Dialogue("WinInfos", Menu_AppleApropos1(), {430, 480})
{
    new Dessin({this, "CanvIcon", {151, 14, 128, 128}}, IconApp_128);
    new Etiquette({this, "StaticTextNomProg", {111, 138, 208, 36}}, "Pairlume", {16, true}, Qt::AlignHCenter);
    new Etiquette({this, "StTextCopRight", {20, 179, 390, 16}}, App::Copyright + Infos_StTextCopRight(), {10},
                  Qt::AlignHCenter);
    CreerVersion();
    CreerTexte();
    CreerLiens();
    DefinirBoutons(Bouton({this, "BoutonOk", {336, 440, 74, 20}}, Btn_Ok(), [this] { Terminer(true); }));
}

void WinInfos::CreerTexte()
{
    auto* TexteInfo = Creer<QPlainTextEdit>({this, "TexteInfo", {20, 205, 390, 162}}, {11});
    TexteInfo->setReadOnly(true);
    TexteInfo->setTabChangesFocus(true);
    TexteInfo->setPlainText(Infos_Texte() + "\n \n \n" + kLicence);
    SurPapier(*TexteInfo);
}

void WinInfos::CreerVersion()
{
    auto* version = new Etiquette({this, "StaticTextVersion", {310, 151, 100, 16}}, "v." + App::Version,
                                  {10, true}, Qt::AlignRight);
    Bulle(*version, LigneDeVersion() + Infos_StTextVersion());
    new SurClic(version, [] {
        if (!ToucheOption())
            return;
        PlayT(Bip());
        PressPapTxt(LigneDeVersion());
    });
}

void WinInfos::CreerLiens()
{
    Lier(new Lien({this, "Web2", {20, 375, 190, 14}}, AdresseDuSite(), Qt::AlignLeft), AdresseDuSite());
    Lier(new Lien({this, "Email2", {250, 375, 160, 14}}, build::kMail, Qt::AlignRight), Courriel());
    Lier(new Dessin({this, "CanvDevLogo", {20, 439, 148, 22}}, LogoDeLOutil), AdresseDuSite("/Kiln/"));
}
