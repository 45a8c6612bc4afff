#pragma once

#include "platform/picture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <functional>

/// The system font at a size in points.
struct Police {
    static constexpr int kTailleStandard = 13;

    int taille = kTailleStandard;
    bool gras = false;
};

/// Where a control lies in its window, and the name by which it is found there.
struct Place {
    QWidget* fenetre;
    QString nom;
    QRect cadre;
};

/// Gives `controle` its window, name, place and font.
void Installer(QWidget& controle, const Place& place, Police police = {});

template <class Controle>
Controle* Creer(const Place& place, Police police = {})
{
    auto* controle = new Controle;
    Installer(*controle, place, police);
    return controle;
}

/// A label of plain text, whose font shrinks when the text would be clipped, and which shortens in its middle
/// a word that no font would fit.
class Etiquette : public QLabel {
    Q_OBJECT

public:
    /// With `Qt::TextWordWrap` the text runs over several lines, from the top.
    static constexpr int kParagraphe = int{Qt::AlignLeft} | Qt::TextWordWrap;

    Etiquette(const Place& place, const QString& texte, Police police = {}, int alignement = Qt::AlignLeft);

    void Ecrire(const QString& texte);
    /// The text as written, whole, where the label shows a word too wide for it shortened.
    const QString& Texte() const { return texte_; }
    /// False where even the smallest font leaves part of the text out.
    bool Tient() const { return tient_; }
    /// The font that it was given, before any fitting.
    Police PoliceVoulue() const { return police_; }

private:
    void resizeEvent(QResizeEvent* event) override;

    Police police_;
    QString texte_;
    bool tient_ = true;
};

/// A built-in picture at its own size. `image` is asked at every paint.
class Dessin : public QWidget {
public:
    Dessin(const Place& place, std::function<const platform::Picture&()> image);

private:
    void paintEvent(QPaintEvent* event) override;

    std::function<const platform::Picture&()> image_;
};

QPushButton* Bouton(const Place& place, const QString& legende, std::function<void()> action,
                    Police police = {});
QCheckBox* CaseACocher(const Place& place, const QString& legende, Police police = {});
QComboBox* Popup(const Place& place, const QStringList& lignes, Police police = {});

/// Sets the font of `controle`, made smaller if `legende` needs more than `largeur`.
void AjusterPolice(QWidget& controle, const QString& legende, int largeur, Police police);

/// Sets a help tag that is never read as markup.
void Bulle(QWidget& controle, const QString& texte);

/// Black on white, whatever the appearance.
void SurPapier(QWidget& controle);
