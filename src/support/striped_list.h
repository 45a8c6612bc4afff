#pragma once

#include "support/controls.h"

#include <QTreeWidget>

#include <optional>

/// A flat list of rows of one height, every other one tinted. A row is as high as the layout has it, or
/// higher where its font's accents and descenders need more.
class Liste : public QTreeWidget {
public:
    /// A width that takes what the other columns leave.
    static constexpr int kLeReste = -1;

    Liste(const Place& place, Police police, const QList<int>& largeurs, int hauteurDeLigne);

    int NbLignes() const { return topLevelItemCount(); }
    int HauteurDeLigne() const { return hauteurDeLigne_; }
    /// How much taller than laid out `nbLignes` rows are.
    int EnPlus(int nbLignes) const { return nbLignes * (hauteurDeLigne_ - hauteurPrevue_); }
    QTreeWidgetItem& Ajouter(const QStringList& cellules);
    /// A row that does not exist is passed over.
    void Selectionner(int ligne, bool choisie);
    /// Scrolls as little as brings `ligne` into view, or back to the first row when there is no such row. A
    /// hidden list does so when it is shown.
    void MontrerLigne(int ligne);

private:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void AjusterLesLignes();
    void Defiler();

    /// The height that the layout gives a row.
    const int hauteurPrevue_;
    int hauteurDeLigne_;
    std::optional<int> ligneAMontrer_;
};
