// The cross section page: two H shapes crossing, of one size or of two.
#pragma once

#include "sections/builtup/computedpage.h"

class QRadioButton;

namespace qv {

class CrossPage : public ComputedPage {
    Q_OBJECT
  public:
    explicit CrossPage(PageHost& host, QWidget* parent = nullptr);

  protected:
    const ComputedMode* currentMode() const override;

  private:
    void onCrossSymmetricClicked();
    void onCrossAsymmetricClicked();
    void startMode(bool unequalChosen);

    QRadioButton* symmetric;
    QRadioButton* unequal;
    toolkit::Picture* symmetricDrawing;
    toolkit::Picture* unequalDrawing;
    ComputedMode symmetricMode;
    ComputedMode unequalMode;
    // In the order the mode clicks empty them.
    QList<QLineEdit*> clearedByModeClick;
    QList<QLineEdit*> secondArm;
};

} // namespace qv
