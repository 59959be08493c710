// The T page: two hot-rolled catalogues and a user-defined section that share one field set.
#pragma once

#include "sections/catalogue.h"
#include "sections/sectionpage.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QTabWidget;

namespace qv {

class SeriesPicker;

class TeePage : public SectionPage {
    Q_OBJECT
  public:
    explicit TeePage(PageHost& host, QWidget* parent = nullptr);

    bool usesDensity() const override;
    QWidget* focusField() const override;
    void onDensityChanged() override;
    std::optional<MaterialRule> materialRule() const override;

  private:
    QWidget* buildUserPage();
    QLineEdit* dimensionBox(QWidget* parent, const char* name, int x, int y);

    void onTeeTabChanged();
    void onLengthCommitted();
    void onUserTeeDimensionChanged();
    RolledTabPage currentInnerPage() const;

    QTabWidget* innerTab;
    SeriesPicker* edition98 = nullptr;
    SeriesPicker* edition05 = nullptr;

    // One field set for all three inner pages; the dimensions are inputs only on the user-defined one.
    QLineEdit* height;
    QLineEdit* width;
    QLineEdit* web;
    QLineEdit* flange;
    QLineEdit* radius;
    QGroupBox* results;
    QLineEdit* spec;
    QLineEdit* area;
    QLineEdit* unitWeight;
    QLineEdit* length;
    QLineEdit* weight;
};

// The unrounded area (cm2) of the user-defined T section as a 32-bit float. It lives outside
// the controls, so it outlasts a re-created main window.
float UserTeeArea();

} // namespace qv
