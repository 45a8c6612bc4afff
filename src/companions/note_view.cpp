#include "companions/note_view.h"

#include "platform/failure.h"
#include "platform/picture.h"
#include "support/controls.h"
#include "support/system.h"
#include "support/text.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace {

constexpr qint64 kMegaoctet = qint64{1024} * 1024;
/// A hundred pages; laying out much more would freeze the game.
constexpr qint64 kPlusGrandTexte = kMegaoctet / 4;
/// Pages and their pictures, which a page may also hold within itself.
constexpr qint64 kPlusGrandFichier = 16 * kMegaoctet;
constexpr int kMargeDuTexte = 10;

QByteArray LireDansLeJeu(const FileItem& fichier, const FileItem& jeu, qint64 limite)
{
    QByteArray contenu;
    if (jeu.holds(fichier))
        platform::succeeds([&] { contenu = fichier.read(limite); });
    return contenu;
}

/// As much of a page as can be laid out. The pictures written within it cost little, and do not count.
QString Abreger(const QString& page)
{
    static const QRegularExpression kImageIncluse(R"(src=["']data:[^"'<>]*+)");
    qsizetype limite = kPlusGrandTexte;
    for (const QRegularExpressionMatch& image : kImageIncluse.globalMatch(page)) {
        if (image.capturedStart() >= limite)
            break;
        limite += image.capturedLength();
    }
    return page.left(limite);
}

} // namespace

VueDeNote::VueDeNote()
{
    SurPapier(*this);
    setOpenLinks(false);
    document()->setDocumentMargin(kMargeDuTexte);
    connect(this, &QTextBrowser::anchorClicked, [this](const QUrl& lien) { Suivre(lien); });
}

void VueDeNote::AfficherTexte(const QString& texte)
{
    setPlainText(texte);
    QTextCursor premiereLigne(document());
    premiereLigne.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    QTextCharFormat gras;
    gras.setFontWeight(QFont::Bold);
    premiereLigne.mergeCharFormat(gras);
}

void VueDeNote::AfficherPage(const FileItem& page, const FileItem& jeu)
{
    document()->setBaseUrl(QUrl::fromLocalFile(page.path()));
    jeu_ = jeu;
    const QByteArray octets = LireDansLeJeu(page, jeu, kPlusGrandFichier);
    QStringDecoder decodeur(QStringDecoder::encodingForHtml(octets).value_or(QStringDecoder::Utf8));
    document()->setDefaultStyleSheet("a { color: blue }");
    setHtml(Abreger(decodeur(octets)));
}

QVariant VueDeNote::loadResource(int genre, const QUrl& adresse)
{
    // Never a null answer: Qt would then go and open the file by itself.
    const QByteArray contenu = Contenu(adresse);
    if (genre != QTextDocument::ImageResource)
        return QString::fromUtf8(contenu) + u' ';
    const QImage image = platform::decodeImage(contenu);
    return image.isNull() ? platform::blankImage({1, 1}, 1) : image;
}

QByteArray VueDeNote::Contenu(const QUrl& adresse) const
{
    if (adresse.scheme() == "data")
        return QByteArray::fromBase64(adresse.path().section(u',', 1).toLatin1());
    const QUrl complete = document()->baseUrl().resolved(adresse);
    const FileItem nomme(complete.host().isEmpty() ? complete.toLocalFile() : QString());
    return LireDansLeJeu(nomme.parent().child(nomme.name()), jeu_, kPlusGrandFichier);
}

void VueDeNote::Suivre(const QUrl& lien)
{
    if (Fncts::Contient({"http", "https", "mailto"}, lien.scheme()))
        Fncts::Ouvrir(lien);
    else if (lien.path().isEmpty())
        scrollToAnchor(lien.fragment());
}

QString TexteDeLaNote(const FileItem& fichier, const FileItem& jeu)
{
    return Fncts::UnifierFinsDeLigne(Fncts::NettoiBadEncod(LireDansLeJeu(fichier, jeu, kPlusGrandTexte)));
}
