#include "support/text.h"

#include "support/alerts.h"

#include <QRegularExpression>

#include <bit>

namespace Fncts {
namespace {

const QString kMarqueur = "¿%";

bool EstDeControle(QChar c)
{
    return c < u' ' && c != u'\t' && c != u'\n' && c != u'\r';
}

void Reduire(QString& texte, const QString& caracteres)
{
    for (const QChar c : caracteres)
        while (texte.contains(QString(2, c), Qt::CaseInsensitive))
            texte.replace(QString(2, c), c, Qt::CaseInsensitive);
}

void Rogner(QString& texte, const QString& caracteres)
{
    while (!texte.isEmpty() && caracteres.contains(texte.front(), Qt::CaseInsensitive))
        texte.remove(0, 1);
    while (!texte.isEmpty() && caracteres.contains(texte.back(), Qt::CaseInsensitive))
        texte.chop(1);
}

/// Counts characters, so that it never cuts a surrogate pair in two.
QString Couper(const QString& texte, int longueur)
{
    return QString::fromStdU32String(texte.toStdU32String().substr(0, longueur));
}

/// How many bytes the character at the start of `octets` takes; 0 when they begin with none.
qsizetype LongueurDuCaractere(QByteArrayView octets)
{
    const int uns = std::countl_one(static_cast<unsigned char>(octets.front()));
    if (uns == 0)
        return 1;
    return uns <= octets.size() && octets.first(uns).isValidUtf8() ? uns : 0;
}

} // namespace

bool MemeTexte(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool CommencePar(const QString& texte, const QString& debut)
{
    return texte.startsWith(debut, Qt::CaseInsensitive);
}

bool Contient(const QStringList& liste, const QString& texte)
{
    return liste.contains(texte, Qt::CaseInsensitive);
}

bool VientAvant(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

QString FracTexte(const QString& texte, int partie)
{
    const QStringList parties = texte.split(kMarqueur);
    if (partie >= 1 && partie <= parties.size())
        return parties[partie - 1];
    Alerte(TexteAlerte(Paragraphes("FracTexte. Partie = " + QString::number(partie), texte)));
    return {};
}

QString Remplir(const QString& texte, const QStringList& valeurs)
{
    int partie = 1;
    QString resultat = FracTexte(texte, partie);
    for (const QString& valeur : valeurs)
        resultat += valeur + FracTexte(texte, ++partie);
    return resultat;
}

QString Paragraphes(const QString& premier, const QString& second)
{
    return premier + "\n \n" + second;
}

QString PurgeTexte(QString texte, const Purge& purge)
{
    texte.removeIf([&](QChar c) {
        return EstDeControle(c) || purge.aRetirer.contains(c, Qt::CaseInsensitive) ||
               (purge.sansFinsDeLigne && (c == u'\n' || c == u'\r'));
    });
    Reduire(texte, purge.aReduire);
    if (purge.rogner)
        Rogner(texte, purge.aReduire);
    return purge.longueurMax > 0 ? Couper(texte, purge.longueurMax) : texte;
}

QString NettoiBadEncod(const QByteArray& octets)
{
    QByteArray valides;
    valides.reserve(octets.size());
    for (QByteArrayView reste = octets; !reste.isEmpty();) {
        const qsizetype longueur = LongueurDuCaractere(reste);
        valides.append(reste.first(longueur));
        reste = reste.sliced(std::max<qsizetype>(longueur, 1));
    }
    return QString::fromUtf8(QByteArrayView(valides));
}

bool EstDuTexte(QByteArrayView octets)
{
    for (QByteArrayView reste = octets; !reste.isEmpty();) {
        const qsizetype longueur = LongueurDuCaractere(reste);
        if (longueur == 0 || reste.front() == '\0')
            return false;
        reste = reste.sliced(longueur);
    }
    return true;
}

QString UnifierFinsDeLigne(QString texte)
{
    return texte.replace("\r\n", "\n").replace(u'\r', u'\n');
}

qsizetype PositionEoF(const QString& texte)
{
    const qsizetype position = texte.indexOf(u'\n');
    return position < 0 ? texte.size() : position;
}

qint64 Entier(const QString& texte)
{
    return LireEntier(texte).value_or(0);
}

std::optional<qint64> LireEntier(const QString& texte)
{
    static const QRegularExpression nombre(R"(^\s*([+-]?[0-9]+))");
    const QString chiffres = nombre.match(texte).captured(1);
    if (chiffres.isEmpty())
        return 0;
    bool tient = false;
    const qint64 lu = chiffres.toLongLong(&tient);
    return tient ? std::optional(lu) : std::nullopt;
}

QString MenuLabEt(QString texte)
{
    return texte.replace(u'&', "&&").replace(u'\t', u' ');
}

std::optional<QColor> ColConvLire(const QString& texte)
{
    static const QRegularExpression forme(R"(\A&[cC]([0-9a-fA-F]{6})([0-9a-fA-F]{2})\z)");
    const QRegularExpressionMatch lu = forme.match(texte);
    if (!lu.hasMatch())
        return {};
    constexpr int kHexadecimal = 16;
    constexpr int kOpaque = 255;
    QColor couleur(lu.captured(1).toUInt(nullptr, kHexadecimal));
    couleur.setAlpha(kOpaque - lu.captured(2).toInt(nullptr, kHexadecimal));
    return couleur;
}

QString MyCstr(bool drapeau)
{
    return drapeau ? "True" : "False";
}

QString TransfTabDrapTxt(std::span<const bool> drapeaux, QChar separateur)
{
    QStringList textes;
    for (const bool drapeau : drapeaux)
        textes.append(MyCstr(drapeau));
    return textes.join(separateur);
}

} // namespace Fncts
