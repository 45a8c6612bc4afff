#include "game/felt.h"

#include "platform/desktop.h"
#include "platform/picture.h"
#include "support/media.h"

#include <QPainter>

namespace {

constexpr QRect kPlateau{{0, 0}, kTaillePlateau};
constexpr QRect kLogo{352, 160, 128, 128};

/// A text in the middle of a translucent rounded panel.
struct Panneau {
    QRect cadre;
    int rayon;
    QRgb fond;
    QRgb encre;
    int taille;
};
constexpr Panneau kPause{{236, 230, 360, 140}, 18, qRgba(20, 20, 20, 205), qRgb(255, 255, 255), 72};
constexpr Panneau kTouche{{19, 40, 60, 60}, 10, qRgba(255, 255, 255, 205), qRgb(20, 20, 20), 44};

constexpr QRgb kVoileDuDepot = qRgba(0, 0, 0, 77);
constexpr int kRayonDuVoile = 4;

namespace Progression {
constexpr QRect kBoite{216, 304, 400, 64};
constexpr QRect kCadre{0, 1, 400, 32};
constexpr QRect kBarre{4, 4, 392, 26};
constexpr QRect kLegende{0, 38, 400, 20};
constexpr int kTrait = 4;
constexpr QRgb kCouleur = qRgba(200, 200, 200, 155);
constexpr int kTailleDuNombre = 16;
constexpr int kTailleDeLaLegende = 14;
constexpr int kFondSombre = 127;
} // namespace Progression

void Colorier(QPainter& peintre, const QRectF& cadre, qreal rayon, QRgb couleur)
{
    peintre.save();
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(QColor::fromRgba(couleur));
    peintre.drawRoundedRect(cadre, rayon, rayon);
    peintre.restore();
}

void Centrer(QPainter& peintre, const QRect& cadre, const QString& texte, const QFont& police, QColor encre)
{
    peintre.setFont(police);
    peintre.setPen(encre);
    peintre.drawText(cadre, Qt::AlignCenter | Qt::TextSingleLine, texte);
}

void Afficher(QPainter& peintre, const Panneau& panneau, const QString& texte, QPoint origine = {})
{
    const QRect cadre = panneau.cadre.translated(origine);
    Colorier(peintre, cadre, panneau.rayon, panneau.fond);
    Centrer(peintre, cadre, texte, platform::systemFont(panneau.taille), panneau.encre);
}

} // namespace

Tapis::Tapis(int echelle) : echelle_(echelle), MasqClic(platform::blankImage(kTailleCarte, echelle))
{
    MasqClic.fill(Qt::white);
    QPainter(&MasqClic).drawImage(QPoint(), Fncts::GetPctDeSetImg(Fncts::CarteCadre(), echelle));
}

void Tapis::Etendre(const QImage& fond)
{
    Fond = fond;
    poses_ = {};
    avecLogo_ = false;
    modifie_ = kPlateau;
}

void Tapis::AfficherLogo(bool visible)
{
    avecLogo_ = visible;
    modifie_ += kLogo;
}

void Tapis::Effacer(Case c)
{
    Poser(c, {});
}

void Tapis::Poser(Case c, const QImage& carte, int hauteur)
{
    poses_.at(c.Numero()) = {carte, hauteur, {}};
    modifie_ += c.Cadre();
}

void Tapis::AfficherLaTouche(Case c, const QString& touche)
{
    poses_.at(c.Numero()).touche = touche;
    modifie_ += c.Cadre();
}

void Tapis::Survoler(const QList<QPoint>& coins)
{
    for (const QPoint coin : enVol_ + coins)
        modifie_ += QRect(coin, kTailleCarte);
    enVol_ = coins;
}

void Tapis::AfficherProgressBar(int pourcentage, const QString& legende)
{
    using namespace Progression;
    BarBoxProgress = platform::blankImage(kBoite.size(), echelle_);
    QPainter peintre(&BarBoxProgress);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(QPen(Qt::black, kTrait));
    constexpr int kDemiTrait = kTrait / 2;
    peintre.drawRoundedRect(kCadre.adjusted(kDemiTrait, kDemiTrait, -kDemiTrait, -kDemiTrait), kDemiTrait,
                            kDemiTrait);

    QRectF barre = kBarre;
    barre.setWidth(barre.width() * pourcentage / 100);
    Colorier(peintre, barre, 1, kCouleur);
    Centrer(peintre, kCadre, QString::number(pourcentage) + u'%', platform::systemFont(kTailleDuNombre, true),
            Qt::white);
    Centrer(peintre, kLegende, legende, platform::systemFont(kTailleDeLaLegende, true),
            GetLuminance(Fond) > kFondSombre ? Qt::black : Qt::white);
    modifie_ += kBoite;
}

void Tapis::CacherProgressBar()
{
    BarBoxProgress = {};
    modifie_ += Progression::kBoite;
}

bool Tapis::EstSurLaCarte(QPoint point) const
{
    const std::optional<Case> c = Case::Sous(point);
    return c && MasqClic.pixelColor((point - c->Coin()) * echelle_) == QColor(Qt::white);
}

void Tapis::Peindre(QPainter& peintre, const QRect& zone) const
{
    peintre.setRenderHint(QPainter::SmoothPixmapTransform);
    peintre.drawImage(kPlateau, Fond);
    for (const Case c : kCases)
        if (c.Cadre().intersects(zone))
            Peindre(peintre, c);
    if (avecLogo_)
        peintre.drawImage(kLogo, Fncts::GetPctDeSetImg(Fncts::IconApp_128(), echelle_));
    for (const QPoint coin : enVol_)
        peintre.drawImage(coin, CarteVerso);
    peintre.drawImage(Progression::kBoite, BarBoxProgress);
}

void Tapis::Peindre(QPainter& peintre, Case c) const
{
    const auto& [carte, hauteur, touche] = poses_.at(c.Numero());
    const int marge = (kTailleCarte.height() - hauteur) / 2;
    peintre.drawImage(c.Cadre().adjusted(0, marge, 0, -marge), carte);
    if (!touche.isEmpty())
        Afficher(peintre, kTouche, touche, c.Coin());
}

int GetLuminance(const QImage& image)
{
    constexpr int kCote = 64;
    constexpr int kPas = 8;
    constexpr int kNbValeurs = 3 * (kCote / kPas) * (kCote / kPas);
    if (image.width() < kCote || image.height() < kCote)
        return 0;
    const QPoint coin((image.width() - kCote) / 2, (image.height() - kCote) / 2);
    int somme = 0;
    for (int x = kPas / 2; x < kCote; x += kPas) {
        for (int y = kPas / 2; y < kCote; y += kPas) {
            const QRgb pixel = image.pixel(coin + QPoint(x, y));
            somme += qRed(pixel) + qGreen(pixel) + qBlue(pixel);
        }
    }
    return somme / kNbValeurs;
}

void AfficherPause(QPainter& peintre, const QString& texte)
{
    Afficher(peintre, kPause, texte);
}

void AffCanvDrag(QPainter& peintre)
{
    Colorier(peintre, kPlateau, kRayonDuVoile, kVoileDuDepot);
}
