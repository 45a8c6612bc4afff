#include "support/controls.h"

#include "platform/desktop.h"
#include "platform/failure.h"
#include "support/text.h"

#include <QPainter>
#include <QRegularExpression>

namespace {

constexpr int kPlusPetiteTaille = 8;
/// What a control's frame, box or arrow takes from the room for its caption.
constexpr int kBordsDuBouton = 8;
constexpr int kBordsDeLaCase = 22;
constexpr int kBordsDuPopup = 28;
constexpr int kLignesDuPopup = 24;

/// The largest font up to `police` in which a caption is not clipped.
QFont PoliceAjustee(Police police, const std::function<bool(const QFontMetrics&)>& tient)
{
    const auto fonte = [&] { return platform::systemFont(police.taille, police.gras); };
    while (police.taille > kPlusPetiteTaille && !tient(QFontMetrics(fonte())))
        --police.taille;
    return fonte();
}

/// `texte` with each word too wide for `largeur` shortened in its middle, so that both its ends show.
QString MotsRaccourcis(const QString& texte, const QFontMetrics& mesure, int largeur)
{
    static const QRegularExpression kMot("\\S+");
    QString resultat;
    qsizetype suite = 0;
    for (const QRegularExpressionMatch& trouve : kMot.globalMatch(texte)) {
        const QString mot = trouve.captured();
        resultat += texte.sliced(suite, trouve.capturedStart() - suite);
        resultat +=
            mesure.horizontalAdvance(mot) > largeur ? mesure.elidedText(mot, Qt::ElideMiddle, largeur) : mot;
        suite = trouve.capturedEnd();
    }
    return resultat + texte.sliced(suite);
}

} // namespace

void Installer(QWidget& controle, const Place& place, Police police)
{
    controle.setParent(place.fenetre);
    controle.setObjectName(place.nom);
    controle.setGeometry(place.cadre);
    controle.setFont(platform::systemFont(police.taille, police.gras));
}

void AjusterPolice(QWidget& controle, const QString& legende, int largeur, Police police)
{
    controle.setFont(PoliceAjustee(
        police, [&](const QFontMetrics& mesure) { return mesure.horizontalAdvance(legende) <= largeur; }));
}

Etiquette::Etiquette(const Place& place, const QString& texte, Police police, int alignement)
    : police_(police)
{
    Installer(*this, place, police);
    setTextFormat(Qt::PlainText);
    setWordWrap((alignement & Qt::TextWordWrap) != 0);
    setAlignment(Qt::Alignment(alignement & Qt::AlignHorizontal_Mask) |
                 (wordWrap() ? Qt::AlignTop : Qt::AlignVCenter));
    Ecrire(texte);
}

void Etiquette::Ecrire(const QString& texte)
{
    texte_ = Fncts::UnifierFinsDeLigne(texte);
    if (!wordWrap()) {
        AjusterPolice(*this, texte_, width(), police_);
        tient_ = fontMetrics().horizontalAdvance(texte_) <= width();
        setText(tient_ ? texte_ : fontMetrics().elidedText(texte_, Qt::ElideMiddle, width()));
        return;
    }
    const auto tient = [this](const QFontMetrics& mesure, const QString& montre) {
        const QSize besoin = mesure.boundingRect(rect(), Qt::TextWordWrap, montre).size();
        return besoin.width() <= width() && besoin.height() <= height();
    };
    setFont(PoliceAjustee(police_, [&](const QFontMetrics& mesure) { return tient(mesure, texte_); }));
    tient_ = tient(fontMetrics(), texte_);
    // Before its layout has given it a width, nothing would be left of the text.
    if (tient_ || width() <= 0) {
        setText(texte_);
        return;
    }
    // A word wider than the label, as a file's name may be, would run past its edge in any font.
    const auto raccourci = [this](const QFontMetrics& mesure) {
        return MotsRaccourcis(texte_, mesure, width());
    };
    setFont(
        PoliceAjustee(police_, [&](const QFontMetrics& mesure) { return tient(mesure, raccourci(mesure)); }));
    setText(raccourci(fontMetrics()));
}

void Etiquette::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    Ecrire(texte_);
}

Dessin::Dessin(const Place& place, std::function<const platform::Picture&()> image) : image_(std::move(image))
{
    Installer(*this, place);
}

void Dessin::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.setRenderHint(QPainter::SmoothPixmapTransform);
    peintre.drawImage(QPoint(), image_().form(qCeil(devicePixelRatio())));
}

QPushButton* Bouton(const Place& place, const QString& legende, std::function<void()> action, Police police)
{
    auto* bouton = Creer<QPushButton>(place);
    bouton->setText(legende);
    AjusterPolice(*bouton, legende, bouton->width() - kBordsDuBouton, police);
    QObject::connect(bouton, &QPushButton::clicked,
                     [action = std::move(action)] { platform::guarded(action); });
    return bouton;
}

QCheckBox* CaseACocher(const Place& place, const QString& legende, Police police)
{
    auto* coche = Creer<QCheckBox>(place);
    coche->setText(legende);
    AjusterPolice(*coche, legende, coche->width() - kBordsDeLaCase, police);
    return coche;
}

QComboBox* Popup(const Place& place, const QStringList& lignes, Police police)
{
    auto* popup = Creer<QComboBox>(place);
    popup->setMaxVisibleItems(kLignesDuPopup);
    popup->addItems(lignes);
    popup->setFont(PoliceAjustee(police, [&](const QFontMetrics& mesure) {
        return std::ranges::all_of(lignes, [&](const QString& ligne) {
            return mesure.horizontalAdvance(ligne) <= popup->width() - kBordsDuPopup;
        });
    }));
    return popup;
}

void Bulle(QWidget& controle, const QString& texte)
{
    controle.setToolTip("<p style='white-space:pre'>" + texte.toHtmlEscaped() + "</p>");
}

void SurPapier(QWidget& controle)
{
    QPalette couleurs = controle.palette();
    for (const auto groupe : {QPalette::Active, QPalette::Inactive}) {
        couleurs.setColor(groupe, QPalette::Base, Qt::white);
        couleurs.setColor(groupe, QPalette::Text, Qt::black);
        couleurs.setColor(groupe, QPalette::Link, Qt::blue);
    }
    controle.setPalette(couleurs);
}
