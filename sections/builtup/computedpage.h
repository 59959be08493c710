// The pages that compute a section from typed dimensions: every dimension
// keystroke recomputes the page, the length commits on Enter or on leaving.
#pragma once

#include "sections/pagelayout.h"

#include "sections/builtup/computedprofile.h"
#include "sections/sectionpage.h"

#include <QList>
#include <QRect>

class QLabel;
class QLineEdit;

namespace qv {

namespace toolkit {
class LengthEdit;
class Picture;
} // namespace toolkit

// One mode of a computed page: its profile and its dimension inputs in spec text order.
struct ComputedMode {
    const ComputedProfile* profile;
    QList<QLineEdit*> inputs;
};

class ComputedPage : public SectionPage {
    Q_OBJECT
  public:
    bool usesDensity() const override { return true; }
    QWidget* focusField() const override;
    void onDensityChanged() override;
    std::optional<MaterialRule> materialRule() const override;

  protected:
    // The boxes every computed page has besides its dimensions.
    struct Fields {
        QLineEdit* firstInput = nullptr;
        QLineEdit* hiddenArea = nullptr;
        QLineEdit* area = nullptr;
        QLineEdit* unitWeight = nullptr;
        QLineEdit* spec = nullptr;
        toolkit::LengthEdit* length = nullptr;
        QLineEdit* weight = nullptr;
    };

    explicit ComputedPage(PageHost& host, QWidget* parent = nullptr);

    // Connects every dimension box to the recompute and the length box to its commit.
    void attach(const Fields& pageFields, const QList<QLineEdit*>& dimensions);
    // The mode whose profile applies now; none when no mode is chosen.
    virtual const ComputedMode* currentMode() const = 0;

    void onDimensionChanged();
    void onLengthCommitted();

    const Fields& computedFields() const { return fields; }

  private:
    Fields fields;
};

// Building blocks of the pages' fixed layouts; every control gets its name as
// objectName and accessible name.
namespace computed {

using namespace layout;

// The note over a drawing that opens a size table on a double click.
QLabel* DoubleClickNote(toolkit::Picture* drawing);

} // namespace computed

} // namespace qv
