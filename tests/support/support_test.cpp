#include "harness/desktop.h"
#include "harness/pixels.h"
#include "platform/style.h"
#include "platform/timer.h"
#include "support/alerts.h"
#include "support/cipher.h"
#include "support/colon_paths.h"
#include "support/controls.h"
#include "support/dialogs.h"
#include "support/files.h"
#include "support/interlocutor.h"
#include "support/media.h"
#include "support/system.h"
#include "support/text.h"
#include "texts/localisation.h"

#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>

using namespace Fncts;
using namespace Qt::StringLiterals;
using testing::ElementsAre;
using Support = Desktop;

TEST_F(Support, PiecesAreFilledOnceAndAMissingOneIsReported)
{
    EXPECT_EQ(Remplir("¿% and ¿%.", {"a¿%", "b"}), "a¿% and b.");
    EXPECT_EQ(FracTexte("one", 2), "");
    EXPECT_THAT(alerts(), ElementsAre("Error ! Please contact the authors.\nFracTexte. Partie = 2\n \none"));
}

TEST_F(Support, AtTheEndOfTheSessionMessagesWaitForNoClickAndGoToStandardError)
{
    ParlerA(Personne());
    const auto joueur = qScopeGuard([] { ParlerA(Joueur()); });
    testing::internal::CaptureStderr();
    std::optional<Reponse> answer;
    loop.act([&] {
        Alerte(TexteAlerte("SauverScores, problem while writing file!\nScores 12C Classic.txt"));
        answer = MyDialogBox(
            {.texte = "Le jeu est abîmé.", .explication = "Il manque 3 cartes.", .annuler = "Non"});
    });
    const QStringList said = QString::fromStdString(testing::internal::GetCapturedStderr()).split('\n');
    EXPECT_EQ(answer, Reponse::Aucune);
    EXPECT_EQ(loop.modal(), nullptr);
    EXPECT_THAT(alerts(), ElementsAre());
    const QString name = QCoreApplication::applicationName() + ": ";
    EXPECT_THAT(said, ElementsAre(name + "Error ! Please contact the authors.",
                                  name + "SauverScores, problem while writing file!",
                                  name + "Scores 12C Classic.txt", name + "Le jeu est abîmé.",
                                  name + "Il manque 3 cartes.", ""));
}

TEST_F(Support, AtTheEndOfTheSessionAChooserIsCancelledWithoutShowing)
{
    ParlerA(Personne());
    const auto joueur = qScopeGuard([] { ParlerA(Joueur()); });
    FileItem folder = home.root();
    FileItem program = home.root();
    loop.act([&] {
        folder = MyDialogFolder(home.root(), "Choose a folder");
        program = MyDialogLoad(home.root(), "Choose a program");
    });
    EXPECT_EQ(loop.modal(), nullptr);
    EXPECT_FALSE(folder);
    EXPECT_FALSE(program);
}

TEST_F(Support, TheFolderChooserSpeaksTheGamesLanguageAndDrawsItsArrowsInTheTextColours)
{
    QApplication::setStyle(new platform::Style);
    const QPalette desktop = QApplication::palette();
    const QString language = Localisation::Langue();
    const auto restore = qScopeGuard([&] {
        QApplication::setPalette(desktop);
        Localisation::ChoisirLangue(language);
        Localisation::TraduireToolkit();
    });
    // Texts that Qt shows where its catalogue has no translation.
    const QRegularExpression english("^(Look in|Files of type|File name|Directory|Open|Choose|Cancel)\\b");
    const FileItem deeper = home.folder("decks/more");
    for (const char* code : {"fr", "de"}) {
        Localisation::ChoisirLangue(code);
        Localisation::TraduireToolkit();
        for (const QRgb window : {0x323232U, 0xefefefU}) {
            SCOPED_TRACE(testing::Message() << code << " on " << std::hex << window);
            QApplication::setPalette(QPalette(QColor(window), QColor(window)));
            FileItem chosen = home.root();
            loop.act([&] { chosen = MyDialogFolder(deeper.parent(), "Choose a folder"); });
            auto* chooser = qobject_cast<QFileDialog*>(loop.modal());
            ASSERT_TRUE(chooser);
            QStringList shown;
            for (const QLabel* label : chooser->findChildren<QLabel*>())
                shown << label->text();
            for (const QPushButton* button : chooser->findChildren<QPushButton*>())
                shown << button->text();
            for (const QString& text : shown)
                EXPECT_FALSE(english.match(QString(text).remove('&')).hasMatch()) << text.toStdString();

            // Back has somewhere to go, Forward nowhere.
            chooser->setDirectory(deeper.path());
            const auto starkest = [&](const char* name, qreal scale) {
                auto* button = chooser->findChild<QToolButton*>(name);
                return button ? Starkest(picture(*button, button->rect(), scale), QColor(window)) : 0.;
            };
            for (const qreal scale : {1, 2}) {
                const double forward = starkest("forwardButton", scale);
                for (const char* enabled : {"backButton", "toParentButton"}) {
                    EXPECT_GE(starkest(enabled, scale), 4.5) << enabled << " at scale " << scale;
                    EXPECT_GT(starkest(enabled, scale), forward + 1) << enabled << " at scale " << scale;
                }
            }
            loop.act([=] { chooser->reject(); });
            EXPECT_FALSE(chosen);
        }
    }
}

TEST_F(Support, ANameWithoutABreakShowsWholeInEitherMessageBox)
{
    // What a box shows at scales 1 and 2. It fits on the screen.
    const auto look = [](QWidget& box) {
        box.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(box.screen()->availableGeometry().contains(box.frameGeometry())) << box.width();
        std::vector<QImage> pictures;
        for (const qreal scale : {1, 2})
            pictures.push_back(picture(box, box.rect(), scale));
        box.hide();
        return pictures;
    };
    const std::function<std::vector<QImage>(const QString&)> boxes[] = {
        [&](const QString& name) {
            std::vector<QImage> pictures;
            loop.whileAlerting = [&] {
                for (QWidget* window : QApplication::topLevelWidgets())
                    if (window->objectName() == "Alerte" && !window->isVisible())
                        pictures = look(*window);
            };
            Alerte(TexteAlerte("ChargerScores, problem while reading file!\n" + name));
            loop.whileAlerting = {};
            EXPECT_THAT(alerts(), ElementsAre(Says(name)));
            return pictures;
        },
        [&](const QString& name) {
            loop.act([&] { MyDialogBox({.texte = name + "\nThe cards could not be loaded…"}); });
            std::vector<QImage> pictures = look(*loop.modal());
            loop.runUntil([this] { return !loop.modal(); });
            return pictures;
        },
    };
    // Digits are all as wide, so that one in place of another changes only its own ink.
    const QString digits = QString("0123456789").repeated(23);
    for (const auto& box : boxes) {
        const std::vector<QImage> whole = box("Scores 16C " + digits + ".txt");
        ASSERT_EQ(whole.size(), 2U);
        for (qsizetype at = 9; at < digits.size(); at += 10) {
            QString changed = digits;
            changed[at] = QChar(u'0' + (digits[at].digitValue() + 5) % 10);
            const std::vector<QImage> other = box("Scores 16C " + changed + ".txt");
            for (const std::size_t scale : {0U, 1U})
                EXPECT_NE(other.at(scale), whole.at(scale)) << "Digit " << at << ", scale " << scale + 1;
        }
    }
}

namespace {

/// The alert to the authors, with its one button, and the box that asks the player, here with two.
enum class Boite { Alerte, Question };

class MessageBoxes : public Desktop {
protected:
    /// Opens a `boite` that says `text` and hands it to `use` while it waits for the player. The answer is
    /// what closed it, the alert's one button counting as the action; a box still open is then cancelled.
    Reponse whileShown(Boite boite, const QString& text, const std::function<void(QMessageBox&)>& use)
    {
        if (boite == Boite::Question) {
            std::optional<Reponse> answer;
            loop.act([&] { answer = MyDialogBox({.texte = text, .annuler = Localisation::Btn_Annuler()}); });
            auto* box = qobject_cast<QMessageBox*>(loop.modal());
            if (!box) {
                ADD_FAILURE() << "No box";
                return Reponse::Aucune;
            }
            use(*box);
            if (loop.modal() == box)
                box->hide();
            loop.runUntil([&] { return answer.has_value(); });
            return answer.value();
        }
        Reponse answer = Reponse::Aucune;
        loop.whileAlerting = [&] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->objectName() == "Alerte" && !window->isVisible()) {
                    auto& box = *qobject_cast<QMessageBox*>(window);
                    box.show();
                    QCoreApplication::processEvents();
                    use(box);
                    if (!box.isVisible() && box.clickedButton())
                        answer = Reponse::Action;
                    box.hide();
                }
        };
        Alerte(text);
        loop.whileAlerting = {};
        EXPECT_THAT(alerts(), ElementsAre(text));
        return answer;
    }

    void key(QWidget& box, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        loop.act([&] { QTest::keyClick(box.windowHandle(), key, modifiers); });
    }

    /// False when Tab, pressed once for each control of `box`, does not bring the focus to `control`.
    bool tabTo(QWidget& box, const QWidget* control)
    {
        for (qsizetype tab = box.findChildren<QWidget*>().size(); tab > 0 && box.focusWidget() != control;
             --tab)
            key(box, Qt::Key_Tab);
        return box.focusWidget() == control;
    }

    static constexpr Boite kBoites[] = {Boite::Alerte, Boite::Question};
    const QString name = "Scores 16C " + QString("0123456789").repeated(20) + ".txt";
};

} // namespace

TEST_F(MessageBoxes, TabReachesTheTextWhichTheKeyboardThenSelectsAndCopiesAsItIs)
{
    for (const Boite boite : kBoites) {
        SCOPED_TRACE(boite == Boite::Alerte ? "alert" : "question");
        whileShown(boite, name + "\nThe cards could not be loaded…", [&](QMessageBox& box) {
            const auto* text = box.findChild<QTextEdit*>();
            ASSERT_TRUE(qobject_cast<QPushButton*>(box.focusWidget())) << "A button has the focus first";
            ASSERT_TRUE(tabTo(box, text));
            for (int letter = 0; letter < 6; ++letter)
                key(box, Qt::Key_Right, Qt::ShiftModifier);
            EXPECT_EQ(text->textCursor().selectedText(), "Scores");
            key(box, Qt::Key_A, Qt::ControlModifier);
            key(box, Qt::Key_C, Qt::ControlModifier);
            EXPECT_EQ(QGuiApplication::clipboard()->text(), box.text());
            EXPECT_TRUE(box.isVisible());
            key(box, Qt::Key_Tab);
            EXPECT_TRUE(qobject_cast<QPushButton*>(box.focusWidget())) << "Tab goes on to the buttons";
        });
    }
}

TEST_F(MessageBoxes, TheTextViewAloneShowsTheMessageNotTheLabelThatItReplaces)
{
    for (const Boite boite : kBoites) {
        SCOPED_TRACE(boite == Boite::Alerte ? "alert" : "question");
        whileShown(boite, name, [](QMessageBox& box) {
            EXPECT_TRUE(box.findChild<QTextEdit*>()->isVisible());
            QStringList shown;
            for (const QLabel* label : box.findChildren<QLabel*>())
                if (label->isVisible() && !label->text().isEmpty())
                    shown.append(label->text());
            EXPECT_THAT(shown, testing::IsEmpty());
        });
    }
}

TEST_F(MessageBoxes, ReturnAndEscapeAnswerAsTheyDidWhicheverControlHasTheFocus)
{
    // The text, or the button of that role.
    constexpr auto kText = QMessageBox::InvalidRole;
    const struct {
        Boite boite;
        QMessageBox::ButtonRole focus;
        Qt::Key key;
        Reponse answer;
    } cases[] = {
        {Boite::Alerte, kText, Qt::Key_Return, Reponse::Action},
        {Boite::Alerte, kText, Qt::Key_Escape, Reponse::Action},
        {Boite::Alerte, QMessageBox::AcceptRole, Qt::Key_Return, Reponse::Action},
        {Boite::Alerte, QMessageBox::AcceptRole, Qt::Key_Escape, Reponse::Action},
        {Boite::Question, kText, Qt::Key_Return, Reponse::Action},
        {Boite::Question, kText, Qt::Key_Escape, Reponse::Annuler},
        {Boite::Question, QMessageBox::AcceptRole, Qt::Key_Return, Reponse::Action},
        {Boite::Question, QMessageBox::AcceptRole, Qt::Key_Escape, Reponse::Annuler},
        {Boite::Question, QMessageBox::RejectRole, Qt::Key_Return, Reponse::Annuler},
        {Boite::Question, QMessageBox::RejectRole, Qt::Key_Escape, Reponse::Annuler},
    };
    for (const auto& [boite, focus, pressed, answer] : cases) {
        SCOPED_TRACE(QString("%1, focus on %2, %3")
                         .arg(boite == Boite::Alerte ? "alert" : "question",
                              focus == kText                     ? "the text"
                              : focus == QMessageBox::AcceptRole ? "the action button"
                                                                 : "the cancel button",
                              pressed == Qt::Key_Return ? "Return" : "Escape")
                         .toStdString());
        const Reponse given = whileShown(boite, name, [&](QMessageBox& box) {
            const QWidget* control = box.findChild<QTextEdit*>();
            if (focus != kText) {
                const auto buttons = box.buttons();
                const auto button = std::ranges::find(
                    buttons, focus, [&](auto* candidate) { return box.buttonRole(candidate); });
                ASSERT_NE(button, buttons.end());
                control = *button;
            }
            ASSERT_TRUE(tabTo(box, control));
            key(box, pressed);
        });
        EXPECT_EQ(given, answer);
    }
}

namespace {

QString shown(const TestLoop& loop)
{
    const auto* box = qobject_cast<const QMessageBox*>(loop.modal());
    return box ? box->text() : QString();
}

void closeBox(TestLoop& loop)
{
    auto* box = qobject_cast<QMessageBox*>(loop.modal());
    ASSERT_TRUE(box);
    ASSERT_EQ(box->buttons().size(), 1);
    loop.act([box] { box->buttons().front()->click(); });
}

} // namespace

TEST_F(Support, ABoxDueWhileASaveWaitsForTheLockOpensOnceTheWaitIsOverAndTimersKeepTime)
{
    ASSERT_TRUE(DefDossAppDataPref());
    const QScopedValueRollback idle(DrapMenu, true);
    cannotOpen = true;
    constexpr auto kGoesOn = 100ms;
    StalledInstance other(DossierPref);
    other.goOnAfter(kGoesOn);
    std::optional<platform::Duration> fired;
    platform::Timer timer([&] { fired = loop.now(); });
    const platform::Duration start = loop.now();
    std::optional<platform::Duration> locked;
    loop.act([&] {
        // Nothing can open it, which the desktop says just as the save begins.
        Ouvrir(QUrl("https://example.org/"));
        timer.startOnce(10ms);
        const VerrouDesDonnees verrou(200ms);
        EXPECT_FALSE(verrou.Occupe());
        locked = loop.now();
    });
    ASSERT_TRUE(loop.runUntil([this] { return loop.modal(); }, 5s));
    ASSERT_TRUE(locked);
    EXPECT_GE(*locked - start, kGoesOn);
    EXPECT_EQ(loop.now(), *locked) << "The box waited for the end of the wait, and no longer";
    EXPECT_THAT(shown(loop), Says("https://example.org/"));
    ASSERT_TRUE(loop.runUntil([&] { return fired.has_value(); }, 5s));
    EXPECT_EQ(*fired, *locked) << "The timer fired as the wait ended, and did not wait for the box";
    EXPECT_THAT(shown(loop), Says("https://example.org/"));
    closeBox(loop);
}

TEST_F(Support, NoBoxOpensOverAnAlert)
{
    const QScopedValueRollback idle(DrapMenu, true);
    cannotOpen = true;
    loop.alertsWait = true;
    loop.act([] {
        Ouvrir(QUrl("https://example.org/"));
        Alerte(TexteAlerte("Something is wrong"));
    });
    EXPECT_THAT(alerts(), ElementsAre(Says("Something is wrong")));
    loop.runFor(5s);
    ASSERT_TRUE(loop.modal());
    EXPECT_EQ(loop.modal()->objectName(), "Alerte");
    closeBox(loop);
    ASSERT_TRUE(loop.runUntil([this] { return loop.modal(); }, 5s));
    EXPECT_THAT(shown(loop), Says("https://example.org/"));
    closeBox(loop);
    EXPECT_EQ(loop.modal(), nullptr);
}

TEST_F(Support, AParagraphShortensInItsMiddleOnlyAWordThatNoFontWouldFit)
{
    QWidget window;
    // As the control palette tells of a deck whose folder's name has no break.
    const QString digits = QString("0123456789").repeated(23);
    const QString infos = "Deck: " + digits + "\n32 files";
    Etiquette label({&window, "Infos", {0, 0, 260, 60}}, infos, {11}, Etiquette::kParagraphe);
    const QString shown = label.text();
    EXPECT_EQ(label.Texte(), infos);
    EXPECT_TRUE(shown.startsWith("Deck: 0123456789")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(u'…')) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("3456789\n32 files")) << shown.toStdString();
    const QSize needed = label.fontMetrics().boundingRect(label.rect(), Qt::TextWordWrap, shown).size();
    EXPECT_LE(needed.width(), label.width());
    EXPECT_LE(needed.height(), label.height());
    EXPECT_FALSE(label.Tient());

    for (const QString& fits :
         {QString("Deck: Owls\n32 files"), QString("Deck: Owls of Europe and of Asia too")}) {
        label.Ecrire(fits);
        EXPECT_EQ(label.text(), fits);
        EXPECT_TRUE(label.Tient());
    }
}

TEST(Texts, TypedTextIsCleaned)
{
    const Purge name{.longueurMax = 4, .aRetirer = "\t", .sansFinsDeLigne = true};
    EXPECT_EQ(PurgeTexte("a\tb\r\n\ac\x7f", name), "abc\x7f");
    EXPECT_EQ(PurgeTexte("  a 😀😀", name), "  a ");
    EXPECT_EQ(PurgeTexte("abc😀😀", name), "abc😀");
    EXPECT_EQ(PurgeTexte("  aX   b  ", {.aRetirer = "x", .aReduire = " ", .rogner = true}), "a b");
}

TEST(Texts, OnlyInvalidBytesAreDropped)
{
    const std::pair<QByteArray, QString> cases[] = {
        {"\xc3\xa9t\xff\xc3\xa9", "été"}, {"a\xe2\x82", "a"},       {"\xc0\xaf\x80z", "z"},
        {"\xed\xa0\x80z", "z"},           {"\xef\xbb\xbf#9", "#9"}, {"\xf0\x9f\x98\x80\xc3", "😀"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(NettoiBadEncod(bytes), text);
}

TEST(Cipher, GivesBackWhatItEncipheredAndNothingElse)
{
    for (const QString line : {"Zoé 😀\t00:01:02'03\t0000062.03", "\t\t9999999.99"}) {
        const QString hidden = CoDec(line, "key", Sens::Chiffrer);
        EXPECT_EQ(hidden.size(), 2 * line.toUtf8().size());
        EXPECT_EQ(CoDec(hidden.toUpper(), "key", Sens::Dechiffrer), line);
    }
    for (const QString foreign : {"k", "k7k", "é7", "||", "k "})
        EXPECT_EQ(CoDec(foreign, "key", Sens::Dechiffrer), "");
    // Stored files rely on the alphabet, and on the key's second byte coming first: 97 + 66 = 2 × 62 + 39.
    EXPECT_EQ(CoDec("a", "AB", Sens::Chiffrer), "(j");
}

TEST(ColonPaths, ComeBackToTheSameItem)
{
    const Sandbox box;
    const FileItem folder = box.folder("A:B/e\u0301");
    const QString path = AbsPath_f(folder, Fin::DeuxPointsSiDossier);
    EXPECT_THAT(path, Says(":A/B:é:"));
    EXPECT_EQ(GetFitemAbsPath(path, Alias::Garde), folder);
    EXPECT_EQ(GetFitemAbsPath(path + "new", Alias::Garde), folder.child("new"));
    EXPECT_EQ(GetFitemAbsPath("/:", Alias::Garde), FileItem("/"));
    for (const QString& nothing :
         {QString(), QString(":"), QString("HD:tmp"), path + ":", path + "..", path + "no:no"})
        EXPECT_FALSE(GetFitemAbsPath(nothing, Alias::Garde)) << nothing.toStdString();
}

TEST(Files, Extensions)
{
    const Sandbox box;
    const std::pair<QString, QString> cases[] = {
        {"a.tar.gz", ".gz"}, {"a", ""}, {"a.", ""}, {".a", ""}, {"..a", ".a"}};
    for (const auto& [name, extension] : cases)
        EXPECT_EQ(Extension_f(box.file(name)), extension);
    EXPECT_EQ(Extension_f(box.folder("Cards.old")), "");
}

TEST(Files, RemovingATreeSparesWhatItsLinksPointTo)
{
    const Sandbox box;
    const FileItem precious = box.file("elsewhere/photo");
    box.file("tree/sub/file");
    box.link("tree/sub/link", precious.parent().path());
    EXPECT_FALSE(RemoveFileOrFolder(box.at("tree")));
    EXPECT_FALSE(RemoveFileOrFolder(box.link("link", precious.parent().path())));
    EXPECT_THAT(namesIn(box.root()), ElementsAre("elsewhere"));
    EXPECT_TRUE(precious.exists());
}

TEST(Files, LinesAreReadUpToTheLimitLineEndsIncludedAndOnlyThoseThatCannotBeTakenAreLeftOut)
{
    const Sandbox box;
    // Reading goes by 64 KiB: this CR LF is cut in two there.
    const QByteArray acrossAChunk = QByteArray(64 * 1024 - 1, 'x') + "\r\ny";
    const QByteArray tooLong(64 * 1024 + 1, 'x');
    const struct {
        QByteArray content;
        qint64 longest;
        qint64 limit;
        QByteArrayList kept;
        int leftOut;
    } cases[] = {
        {"a\r\nb\rc\n\nd", 9, 99, {"a", "b", "c", "", "d"}, 0},
        {acrossAChunk, 128 * 1024, 256 * 1024, {QByteArray(64 * 1024 - 1, 'x'), "y"}, 0},
        {"abc\nabcd\nab", 3, 99, {"abc", "ab"}, 1},
        // A last line without its end.
        {"a\n" + tooLong, 64 * 1024, 1024 * 1024, {"a"}, 1},
        {tooLong, 64 * 1024, 1024 * 1024, {}, 1},
        // Up to the limit and one byte more; line ends count, CR LF as two.
        {"ab\r\ncd", 9, 6, {"ab", "cd"}, 0},
        {"ab\r\ncd\n", 9, 6, {"ab"}, 1},
        {"ab\r\n", 9, 3, {"ab"}, 1},
        {"\n\n\n\n", 9, 3, {"", "", ""}, 1},
        {QByteArray(100 * 1024, '\n'), 9, 64 * 1024 + 1, QByteArrayList(64 * 1024 + 1), 1},
    };
    for (const auto& [content, longest, limit, kept, leftOut] : cases) {
        SCOPED_TRACE(content.left(20).toPercentEncoding().toStdString());
        const FileItem file = box.file("lines");
        file.write(content);
        FileItem::Identity identity;
        const FileItem::Lines lines = file.readLines(longest, limit, identity);
        EXPECT_TRUE(lines.kept == (kept.isEmpty() ? "" : kept.join('\n') + '\n'))
            << lines.kept.left(40).toPercentEncoding().toStdString();
        EXPECT_EQ(lines.leftOut, leftOut);
        EXPECT_EQ(identity, file.identity());
        const LignesLues read = LireLignes(file, longest, limit, identity);
        EXPECT_TRUE(read.texte == QString(kept.join('\n')));
        EXPECT_EQ(read.entieres, leftOut == 0);
    }
}

TEST(Files, ReadLinesAreCleanedOfWhatIsNoText)
{
    const Sandbox box;
    const struct {
        QByteArray content;
        QString text;
        bool whole;
        bool nothingReadable;
    } cases[] = {
        {"Zo\xc3\xa9\nb\0c\nd\xff"_ba, "Zoé\nbc\nd", false, false},
        {"", "", true, false},
        {"\n", "", true, false},
        // What a crash may leave of a file.
        {QByteArray(4096, '\0'), "", false, true},
        {"\0\n\0\0\xff\n"_ba, "\n", false, true},
        {QByteArray(64 * 1024 + 1, 'x'), "", false, true},
    };
    for (const auto& [content, text, whole, nothingReadable] : cases) {
        SCOPED_TRACE(content.left(20).toPercentEncoding().toStdString());
        const FileItem file = box.file("lines");
        file.write(content);
        FileItem::Identity identity;
        const LignesLues read = LireLignes(file, 64 * 1024, 1024 * 1024, identity);
        EXPECT_TRUE(read.texte == text) << read.texte.left(40).toStdString();
        EXPECT_EQ(read.entieres, whole);
        EXPECT_EQ(read.rienDeLisible, nothingReadable);
    }
}

TEST_F(Support, EarlierPreferencesMoveIntoANewDataFolderOnly)
{
    home.file("config/Pairlume/Scores.txt");
    home.file("config/Pairlume Prefs.txt");
    ASSERT_TRUE(DefDossAppDataPref());
    EXPECT_EQ(DossierPref, home.at("data/org.pairlume.Pairlume Datas"));
    ASSERT_TRUE(DefDossAppDataPref());
    EXPECT_THAT(namesIn(DossierPref), ElementsAre("Scores.txt"));

    RemoveFileOrFolder(DossierPref);
    ASSERT_TRUE(DefDossAppDataPref());
    EXPECT_THAT(namesIn(DossierPref), ElementsAre("Pairlume Prefs.txt"));
    EXPECT_THAT(namesIn(home.at("config")), ElementsAre());
}

TEST_F(Support, AnEarlierDataPlaceOnAnotherDiskIsCopiedInWholeAndOnlyThenRemoved)
{
    const FileItem data = home.at("data/org.pairlume.Pairlume Datas");
    // Larger than a full disk lets a file grow.
    const QByteArray content(500, 'x');
    for (const QString earlier : {"Pairlume", "Pairlume Prefs.txt"}) {
        SCOPED_TRACE(earlier.toStdString());
        const bool folder = earlier == "Pairlume";
        // Reached through an alias, so that no rename can move it.
        const FileItem original = folder ? home.file("other disk/Earlier/Scores.txt", content).parent()
                                         : home.file("other disk/Earlier", content);
        home.link("config/" + earlier, original.path());
        const AnotherDisk anotherDisk(home.at("other disk"));
        if (folder) {
            // The copy is cut short.
            std::optional<bool> made;
            {
                const FullDisk full;
                loop.act([&] { made = DefDossAppDataPref(); });
                ASSERT_TRUE(loop.runUntil([&] { return made.has_value(); }));
            }
            EXPECT_FALSE(*made);
            // Which folder, and why.
            EXPECT_THAT(alerts(), ElementsAre(testing::AllOf(
                                      Says("problem while creating Preferences folder!"),
                                      Says("“" + data.path() + "”"), Says(std::strerror(EFBIG)))));
            EXPECT_EQ(contentOf(original.child("Scores.txt")), content);
            EXPECT_THAT(namesIn(home.at("data")), ElementsAre()) << "So that the next start moves it in";
        }

        ASSERT_TRUE(DefDossAppDataPref());
        EXPECT_EQ(contentOf(data.child(folder ? "Scores.txt" : earlier)), content);
        EXPECT_FALSE(original.exists());
        EXPECT_THAT(namesIn(home.at("data")), ElementsAre(data.name()));
        RemoveFileOrFolder(data);
        RemoveFileOrFolder(home.at("config"));
    }
}

namespace {

/// The hidden temporary items in `folder`.
QStringList temporariesIn(const FileItem& folder)
{
    QStringList names = namesIn(folder);
    names.removeIf([](const QString& name) { return !name.startsWith(".Pairlume-"); });
    return names;
}

} // namespace

TEST_F(Support, AMoveOfAnEarlierDataPlaceThatWasKilledIsFinishedAtTheNextStart)
{
    const FileItem home_ = home.at("data");
    const FileItem data = home.at("data/org.pairlume.Pairlume Datas");
    const FileItem disk = home.folder("other disk");
    const AnotherDisk anotherDisk(disk);
    // Larger than a file may grow before the kill.
    const QByteArray content(500, 'x');
    for (const QString earlier : {"Pairlume", "Pairlume Prefs.txt"}) {
        const bool folder = earlier == "Pairlume";
        const FileItem original = disk.child("Earlier");
        const FileItem moved = folder ? data.child("Scores.txt") : data.child(earlier);
        // The copy lands beside what it becomes, on the disk of the data home.
        const FileItem besideTheCopy = folder ? home_ : data;
        const struct {
            const char* when;
            std::function<bool(const QString&, const QString&)> at;
            int signal;
        } kills[] = {
            {"while it is copied", {}, SIGXFSZ},
            {"once the copy has taken its place",
             [&](const QString& from, const QString& to) {
                 return from == original.path() && to.startsWith(disk.path() + '/');
             },
             SIGKILL},
        };
        for (const auto& [when, at, signal] : kills) {
            SCOPED_TRACE(earlier.toStdString() + ", killed " + when);
            if (folder)
                home.file("other disk/Earlier/Scores.txt", content);
            else
                home.file("other disk/Earlier", content);
            home.link("config/" + earlier, original.path());
            ASSERT_EQ(killedIn([] { DefDossAppDataPref(); }, at), signal);
            EXPECT_EQ(contentOf(folder ? original.child("Scores.txt") : original), content);
            // A copy that is not beside what it becomes would have to cross disks again.
            ASSERT_THAT(temporariesIn(disk), ElementsAre());
            ASSERT_EQ(temporariesIn(besideTheCopy).size(), at ? 0 : 1);

            ASSERT_TRUE(DefDossAppDataPref());
            EXPECT_EQ(contentOf(moved), content);
            EXPECT_FALSE(original.exists());
            EXPECT_THAT(namesIn(home_), ElementsAre(data.name()));
            EXPECT_THAT(namesIn(data), ElementsAre(moved.name()));
            EXPECT_THAT(namesIn(disk), ElementsAre());
            RemoveFileOrFolder(data);
            RemoveFileOrFolder(home.at("config"));
        }
    }
}

TEST_F(Support, ASaveThroughAnAliasThatWasKilledIsClearedAwayBesideItsTarget)
{
    const FileItem data = home.folder("data/org.pairlume.Pairlume Datas");
    const FileItem dotfiles = home.folder("dotfiles");
    const FileItem table = home.file("dotfiles/Scores 12C Classic.txt", "old");
    const FileItem alias = home.link("data/org.pairlume.Pairlume Datas/Scores 12C Classic.txt", table.path());
    // Through two aliases, the second one relative.
    home.link("dotfiles/Pairlume Prefs.txt", "prefs/Pairlume Prefs.txt");
    const FileItem prefs = home.file("dotfiles/prefs/Pairlume Prefs.txt", "old");
    home.link("data/org.pairlume.Pairlume Datas/Pairlume Prefs.txt",
              dotfiles.child("Pairlume Prefs.txt").path());
    for (const FileItem& file : {alias, data.child("Pairlume Prefs.txt")})
        ASSERT_EQ(killedIn([&] { file.write(QByteArray(500, 'x')); }), SIGXFSZ);
    ASSERT_EQ(temporariesIn(dotfiles).size(), 1);
    ASSERT_EQ(temporariesIn(prefs.parent()).size(), 1);

    ASSERT_TRUE(DefDossAppDataPref());
    EXPECT_THAT(temporariesIn(dotfiles), ElementsAre());
    EXPECT_THAT(temporariesIn(prefs.parent()), ElementsAre());
    EXPECT_EQ(contentOf(table), "old");
    EXPECT_EQ(contentOf(prefs), "old");
}

TEST_F(Support, OnlyWhatOurInterruptedSavesLeftIsClearedAway)
{
    const QString data = "data/org.pairlume.Pairlume Datas/";
    const QStringList leftovers = {".Pairlume-save-0123456789abcdef", ".Pairlume-save-ffffffffffffffff"};
    // Earlier versions left such names as a player may give a copy, so those stay too.
    QStringList others = {".Pairlume-save-0123456789abcde",
                          ".Pairlume-save-0123456789abcdef0",
                          ".Pairlume-save-0123456789ABCDEF",
                          ".Pairlume.lock",
                          ".txt.Monday",
                          "Pairlume Prefs.txt",
                          "Pairlume Prefs.txt.AbCdEf",
                          "Pairlume Prefs.txt.Before",
                          "Pairlume-save-0123456789abcdef",
                          "Scores 12C Classic.txt",
                          "Scores 12C Classic.txt.Backup",
                          "Scores 12C Classic.txt.damaged",
                          "Scores 12C Classic.txt.Monday",
                          "Scores 12C Classic.txt.QwErTy"};
    for (const QString& name : leftovers + others)
        home.file(data + name);
    home.folder(data + ".Pairlume-save-aaaaaaaaaaaaaaaa");
    home.link(data + ".Pairlume-save-bbbbbbbbbbbbbbbb", home.at(data + "Scores 12C Classic.txt").path());
    others << ".Pairlume-save-aaaaaaaaaaaaaaaa"
           << ".Pairlume-save-bbbbbbbbbbbbbbbb";
    // A move makes files and folders, and an import only folders.
    const QStringList folders = {".Pairlume-move-0123456789abcdef", ".Pairlume-import-0123456789abcdef"};
    for (const QString& name : folders)
        home.file(data + name + "/inside/card", "half");
    const QStringList files = {".Pairlume-move-aaaaaaaaaaaaaaaa"};
    for (const QString& name : files)
        home.file(data + name, "half");
    home.file(data + ".Pairlume-import-aaaaaaaaaaaaaaaa");
    home.file(data + ".Pairlume-copy-0123456789abcdef");
    others << ".Pairlume-import-aaaaaaaaaaaaaaaa"
           << ".Pairlume-copy-0123456789abcdef";
    others.sort();

    {
        // Another instance is in the middle of a save to this one.
        const platform::FileLock saving(home.at(data + ".Pairlume-save-ffffffffffffffff"), 0ms);
        ASSERT_EQ(saving.state(), platform::FileLock::State::held);
        // And another in the middle of an import.
        const int importing =
            ::open(QFile::encodeName(home.at(data + folders[1]).path()), O_RDONLY | O_DIRECTORY);
        const auto closing = qScopeGuard([&] { ::close(importing); });
        ASSERT_EQ(::flock(importing, LOCK_EX | LOCK_NB), 0);
        ASSERT_TRUE(DefDossAppDataPref());
        QStringList kept = others + QStringList{leftovers[1], folders[1]};
        kept.sort();
        EXPECT_EQ(namesIn(DossierPref), kept);
    }
    ASSERT_TRUE(DefDossAppDataPref());
    EXPECT_EQ(namesIn(DossierPref), others);
}

TEST_F(Support, ABurstOfSoundsIsCutAtFifty)
{
    for (int call = 0; call < 60; ++call)
        PlayT(Bip());
    loop.runFor(190ms);
    PlayT(Bip());
    EXPECT_EQ(played.size(), 50);
    loop.runFor(11ms);
    PlayT(Bip());
    EXPECT_EQ(played.size(), 51);
}

TEST_F(Support, BeepsAreTenTicksApart)
{
    const platform::Ticks before = platform::ticks();
    loop.act([] { BeepNbT(3); });
    loop.runUntil([this] { return beeps == 3; });
    EXPECT_EQ((platform::ticks() - before).count(), 20);
}

TEST(Media, EveryBuiltInPictureAndSoundOpens)
{
#define CHECK_PICTURE(name)                                                                                  \
    EXPECT_FALSE(name().form(1).isNull()) << #name;                                                          \
    EXPECT_EQ(name().form(2).size(), name().form(1).size() * 2) << #name;
    PAIRLUME_IMAGES(CHECK_PICTURE)
    EXPECT_THAT(SonsIntegres(), testing::Each(testing::NotNull()));
    EXPECT_TRUE(TicTac());
}
