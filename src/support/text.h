#pragma once

#include <QColor>
#include <QStringList>

#include <optional>
#include <span>

namespace Fncts {

// The program compares texts without regard to case, and in no locale.
bool MemeTexte(const QString& a, const QString& b);
bool CommencePar(const QString& texte, const QString& debut);
bool Contient(const QStringList& liste, const QString& texte);
bool VientAvant(const QString& a, const QString& b);

/// Piece number `partie`, from 1, of a text cut at its "¿%" markers.
QString FracTexte(const QString& texte, int partie);
/// The pieces of `texte` with `valeurs` between them.
QString Remplir(const QString& texte, const QStringList& valeurs);
/// Two texts with a line that looks empty between them.
QString Paragraphes(const QString& premier, const QString& second);

struct Purge {
    /// 0 leaves the length free.
    int longueurMax = 0;
    QString aRetirer{};
    /// A run of one of these becomes a single one.
    QString aReduire{};
    /// Also removes `aReduire` from both ends.
    bool rogner = false;
    bool sansFinsDeLigne = false;
};

/// Cleans what the player typed. Control characters always go.
QString PurgeTexte(QString texte, const Purge& purge);

/// Reads UTF-8, dropping the bytes that are not part of a valid character, and a byte-order mark.
QString NettoiBadEncod(const QByteArray& octets);
/// Valid UTF-8 without a NUL, which no text holds: what `NettoiBadEncod` takes as it stands.
bool EstDuTexte(QByteArrayView octets);

/// CR LF and CR become LF.
QString UnifierFinsDeLigne(QString texte);
/// The position of the first LF, or the length of a text that has none.
qsizetype PositionEoF(const QString& texte);

/// The whole number that begins `texte`, after any blanks; 0 when there is none.
qint64 Entier(const QString& texte);
/// The same, but no number when it does not fit in 64 bits.
std::optional<qint64> LireEntier(const QString& texte);

/// A name as a menu item's text, in which "&" and a tab would mean something else.
QString MenuLabEt(QString texte);

/// Reads "&c" and two hexadecimal digits each for red, green, blue and transparency.
std::optional<QColor> ColConvLire(const QString& texte);

QString MyCstr(bool drapeau);
QString TransfTabDrapTxt(std::span<const bool> drapeaux, QChar separateur);

} // namespace Fncts
