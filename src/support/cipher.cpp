#include "support/cipher.h"

namespace Fncts {
namespace {

/// Stored files depend on this order.
constexpr QStringView kAlphabet = u"k7(w!c]0q+z<e4#n_h9{s%b;1u)m@x5-g[p2=v$j8>a*t3}f?r6&y:d^l~o/i|";
constexpr int kBase = 62;
constexpr int kValeursDUnOctet = 256;
static_assert(kAlphabet.size() == kBase);

/// The key's second byte serves the line's first.
uchar Decalage(const QByteArray& cle, qsizetype position)
{
    return static_cast<uchar>(cle[(position + 1) % cle.size()]);
}

QString Chiffrer(const QByteArray& ligne, const QByteArray& cle)
{
    QString resultat;
    for (qsizetype position = 0; position < ligne.size(); ++position) {
        const auto valeur = static_cast<uchar>(ligne[position] + Decalage(cle, position));
        resultat.append(kAlphabet[valeur / kBase]).append(kAlphabet[valeur % kBase]);
    }
    return resultat;
}

QString Dechiffrer(const QString& texte, const QByteArray& cle)
{
    if (texte.size() % 2 != 0)
        return {};
    QByteArray ligne;
    for (qsizetype position = 0; position < texte.size() / 2; ++position) {
        const qsizetype haut = kAlphabet.indexOf(texte[2 * position].toLower());
        const qsizetype bas = kAlphabet.indexOf(texte[2 * position + 1].toLower());
        const qsizetype valeur = haut * kBase + bas;
        if (haut < 0 || bas < 0 || valeur >= kValeursDUnOctet)
            return {};
        ligne.append(static_cast<char>(valeur - Decalage(cle, position)));
    }
    return QString::fromUtf8(ligne);
}

} // namespace

QString CoDec(const QString& texte, const QString& cle, Sens sens)
{
    if (cle.isEmpty())
        return texte;
    return sens == Sens::Chiffrer ? Chiffrer(texte.toUtf8(), cle.toUtf8()) : Dechiffrer(texte, cle.toUtf8());
}

} // namespace Fncts
