#pragma once
// The result panel of the pile-cap viewer and of the one-cap designer's result page:
// the frame fmeResult with the cap's name as caption, the general values, the one-pile
// or the two-or-more-piles frame (or, for a cap not designed, the message that stopped
// it in red), the note on the size and the axis sketch. Each window puts its own buttons
// on it at top 7800.
#include <QGroupBox>

#include "footing/pile/pileviewer.h"

class QLabel;

namespace dorvek {

class PilePanel : public QGroupBox {
    Q_OBJECT
public:
    // `notOnePileTop`: where the two-or-more-piles frame stands (twips).
    PilePanel(QWidget* parent, int notOnePileTop);

    // Fills the panel (ResultPF): hides both detail frames and the crack-control row, then
    // shows what the texts call for.
    void fill(const PileCapTexts& t);

    // The layer the buttons go on, in the window's own font.
    QWidget* rows = nullptr;
    QLabel *lblSize, *lblT, *lblTypeP, *lblNoP, *lblAvai, *lblAllow;
    QGroupBox* fmeOnePile;
    QLabel *lblSteel1, *lblStirrup;
    QGroupBox* fmeNotOnePile;
    QLabel *lblVcp, *lblVp, *lblVcb, *lblVb, *lblMc, *lblM, *lblAs, *lblO, *lblSteel;
    QLabel *lblFor2Pile, *lblTempSteel;
    QLabel* lblStopped;  // the message of a cap not designed
};

}  // namespace dorvek
