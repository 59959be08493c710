// The sphere page: one solid or hollow ball, weighed as one piece.
#pragma once

#include "sections/sectionpage.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace qv {

namespace toolkit {
class Picture;
}

class SpherePage : public SectionPage {
    Q_OBJECT
  public:
    explicit SpherePage(PageHost& host, QWidget* parent = nullptr);

    bool usesDensity() const override { return true; }
    QWidget* focusField() const override;
    void onDensityChanged() override;
    std::optional<MaterialRule> materialRule() const override;

  private:
    void onSphereDiameterChanged();
    void onSphereWallChanged();
    void onSolidSphereClicked();
    void onHollowSphereClicked();
    void showSpecAndVolume();
    void showWeight();
    void clearFields();
    void showDrawing(const QString& resource);

    QRadioButton* solid;
    QRadioButton* hollow;
    QLineEdit* diameter;
    QLineEdit* wall;
    QLineEdit* volume;
    QGroupBox* results;
    QLabel* specLabel;
    QLineEdit* spec;
    QLineEdit* weight;
    toolkit::Picture* drawing = nullptr; // replaced when the mode changes
};

} // namespace qv
