#pragma once

#include "platform/sound.h"
#include "settings/settings.h"
#include "support/dialog.h"

class QSlider;

/// Edits copies of the settings, which its OK button puts in force.
class WinPrefs : public Dialogue {
public:
    WinPrefs();
    ~WinPrefs() override { ArreterApercu(); }

private:
    /// How a slider with a heading, two end labels and its value is named and bounded.
    struct Reglette {
        QString nom;
        QString titre;
        int min;
        int max;
        /// What ends the names of the heading and the two end labels.
        std::array<QString, 3> etiquettes;
    };

    void CreerPositions();
    void CreerDistributions();
    void CreerAnimations();
    void CreerSons();
    void CreerPauses();
    void CreerChoix();
    void CreerOptions();
    void CreerBoutons();

    void Groupe(const QString& nom, const QRect& cadre, const QString& titre, Police police = {12, true});
    void CreerReglette(int haut, const Reglette& reglette, int& valeur, Verrou verrou);
    QSlider* Curseur(const Place& place, int min, int max, int& valeur, Verrou verrou);
    QCheckBox* Option(const Place& place, const QString& legende, bool& valeur, Verrou verrou);
    /// A box that puts `valeur` in `choix` or takes it out; the last one cannot be cleared.
    template <class T>
    void CaseDeChoix(const Place& place, const QString& legende, QList<T>& choix, T valeur, Verrou verrou);
    void Verrouiller(QWidget* controle, Verrou verrou) const;

    void ListSonsDoss(QComboBox& popup, Evenement evenement) const;
    void PopupSon_SelectionChanged(QComboBox& popup, Evenement evenement);
    void ArreterApercu();
    void PushButtOk_Pressed();

    Options options_;
    Reglages reglages_;
    platform::SoundPtr apercu_;
};
