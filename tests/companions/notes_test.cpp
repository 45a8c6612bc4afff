#include "companions/note_view.h"
#include "companions/win_controle.h"
#include "harness/program.h"
#include "support/text.h"

#include <QHeaderView>
#include <QPdfDocument>
#include <QPdfView>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

using namespace Localisation;
using testing::ElementsAre;

namespace {

class Notes : public Program {
protected:
    /// The setting that makes current a deck whose every pair has this note.
    QString deckWithNotes(const QString& extension, const QByteArray& note) const
    {
        for (int pair = 0; pair < 16; ++pair)
            home.file(QString::asprintf("Deck/NotesCartes#17/P%02d", pair) + extension, note);
        return "Dossier Courant=" + IdentifiantExterne(home.textDeck("Deck"));
    }

    QTextBrowser& view() const { return control<QTextBrowser>("CopyRgPaireHTMLView"); }
};

bool shows(QWidget& widget, QColor colour)
{
    const QImage image = widget.grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

} // namespace

TEST_F(Notes, AreShownOutsideTheGameTimeUntilThePlayerHasHadEnough)
{
    start({deckWithNotes(".txt", "<i>Title\r\nBody")});
    findPair();
    const QTextDocument& text = *view().document();
    EXPECT_EQ(text.toPlainText(), "<i>Title\nBody");
    EXPECT_TRUE(text.firstBlock().begin().fragment().charFormat().font().bold());
    EXPECT_FALSE(text.lastBlock().begin().fragment().charFormat().font().bold());
    EXPECT_EQ(text.defaultFont().pixelSize(), 17);
    EXPECT_FALSE(isPlaying("TicTac"));
    loop.runFor(1h);
    loop.modal()->setGeometry(50, 100, 500, 300);
    press("BoutonFermer");
    EXPECT_LT(winMain().horloge.TpsChrono(), 2s);
    EXPECT_TRUE(isPlaying("TicTac"));

    findPair();
    EXPECT_EQ(loop.modal()->geometry(), QRect(50, 100, 500, 300));
    press("ChBoxNePluAff");
    press("BoutonFermer");
    findPair();
    EXPECT_EQ(dialog(), "");

    app().AffWinPaire = AffichageNotes::Toujours;
    command("FichierNouvellePartie");
    findPair();
    EXPECT_FALSE(control("ChBoxNePluAff").isVisible());
    press("BoutonFermer");
    app().AffWinPaire = AffichageNotes::Jamais;
    findPair();
    EXPECT_EQ(dialog(), "");
}

TEST_F(Notes, APageReachesNothingOutsideItsDeck)
{
    const QColor own(1, 200, 1);
    const QColor secret(200, 1, 1);
    home.picture("Deck/own picture.png", {20, 20}, own);
    const FileItem outside = home.picture("secret.png", {20, 20}, secret);
    home.link("Deck/link.png", outside.path());
    home.file("secret.css", "p { background: #c80101 }");
    QString page =
        "<head><link rel=stylesheet type='text/css' href='../../secret.css'></head><p>Text</p><img "
        "src='../own%20picture.png'>";
    for (const QString& source :
         {outside.path(), outside.url(), QString("../../secret.png"), QString("../link.png")})
        page += "<img src='" + source + "'><table background='" + source + "'><tr><td>cell</table>";
    start({deckWithNotes(".html", page.toUtf8())});
    findPair();
    EXPECT_TRUE(shows(view(), own));
    EXPECT_FALSE(shows(view(), secret));

    for (const QString link : {"https://example.org/", "file:///etc/passwd", "../../secret.png",
                               "smb://host/x", "mailto:a@example.org"})
        Q_EMIT view().anchorClicked(QUrl(link));
    EXPECT_THAT(opened, ElementsAre("https://example.org/", "mailto:a@example.org"));
}

TEST_F(Notes, AnEndlessPageIsCutShortButNotItsOwnPictures)
{
    const QColor colour(1, 200, 1);
    const QByteArray picture = contentOf(home.picture("large.bmp", {400, 400}, colour)).toBase64();
    start({deckWithNotes(".html", "<img src='data:image/bmp;base64," + picture + "'>" +
                                      QByteArray("<p>word").repeated(500000))});
    findPair();
    EXPECT_TRUE(shows(view(), colour));
    EXPECT_THAT(view().document()->blockCount(), testing::AllOf(testing::Gt(1000), testing::Lt(50000)));
}

TEST_F(Notes, APdfOpensAsLargeAsATextAndCanBeEnlargedAndScrolled)
{
    start({deckWithNotes(
        ".pdf",
        contentOf(FileItem(PAIRLUME_SOURCE_DIR "/resources/ImpRsc/ReadMe").child(NameFichReadMe())))});
    findPair();
    auto& pages = control<QPdfView>("CopyRgPaireHTMLView");
    EXPECT_TRUE(pages.isVisible());
    // A body text of 10 points on the page, as large as the text of a note.
    const auto scale = [&] {
        const int width = pages.horizontalScrollBar()->maximum() + pages.viewport()->width() -
                          pages.documentMargins().left() - pages.documentMargins().right();
        return width / pages.document()->pagePointSize(0).width() * 10;
    };
    EXPECT_NEAR(scale(), 17, 0.5);
    EXPECT_GT(pages.verticalScrollBar()->maximum(), 0);

    const auto zoom = [&](Qt::Key key) {
        loop.act([&] { QTest::keyClick(loop.modal()->windowHandle(), key, Qt::ControlModifier); });
        return scale();
    };
    EXPECT_NEAR(zoom(Qt::Key_Plus), 17 * 1.25, 0.5);
    EXPECT_NEAR(zoom(Qt::Key_Minus), 17, 0.5);
    EXPECT_NEAR(zoom(Qt::Key_Minus), 17 / 1.25, 0.5);
    EXPECT_NEAR(zoom(Qt::Key_0), 17, 0.5);
    EXPECT_NEAR(zoom(Qt::Key_Equal), 17 * 1.25, 0.5);
}

TEST_F(Notes, TheDecksNoticeIsShownOrSaidToBeMissing)
{
    start({});
    command("AppleAPropJeu");
    EXPECT_THAT(view().toPlainText(), Says("Pairlume"));
    press("BoutonFermer");
    home.link("Deck/Copyright.txt", home.file("private.txt", "private").path());
    load(home.textDeck("Deck"));
    EXPECT_THAT(item("AppleAPropJeu").text(), Says("Deck"));
    command("AppleAPropJeu");
    EXPECT_EQ(view().toPlainText(), Txt_PasInfoCopyright());
}

TEST_F(Notes, ThePaletteKeepsItsColumnsAndItsCloseButtonHasOptionForms)
{
    start({"Aff F Ctrl=True"});
    const int usual = winControle().ListBoxCartes->columnWidth(0);
    winControle().ListBoxCartes->header()->resizeSection(0, 90);
    restart();
    EXPECT_EQ(winControle().ListBoxCartes->columnWidth(0), 90);

    held = {Key::Option, Key::Command};
    press("BoutonFermer", &winControle());
    EXPECT_EQ(winControle().ListBoxCartes->columnWidth(0), usual);
    held = {Key::Option};
    press("BoutonFermer", &winControle());
    EXPECT_THAT(opened, ElementsAre("reveal " + app().DossJeuCourant.path()));
    EXPECT_TRUE(winControle().isVisible());
}

TEST_F(Notes, ADeckThatNothingCanShowIsToldOfByItsFolder)
{
    start({"Aff F Ctrl=True"});
    cannotOpen = true;
    held = {Key::Option};
    press("BoutonFermer", &winControle());
    held = {};
    EXPECT_THAT(opened, ElementsAre("reveal " + app().DossJeuCourant.path()));
    ASSERT_TRUE(loop.runUntil([this] { return !message().isEmpty(); }, 5s));
    EXPECT_EQ(message(), Fncts::Remplir(Txt_OuvertureImpossible(), {app().DossJeuCourant.parent().path()}));
}
