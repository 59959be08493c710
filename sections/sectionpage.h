// What the main window asks of each of its sixteen pages.
#pragma once

#include "sections/family.h"

#include <QStringList>
#include <QWidget>

#include <optional>

class QLineEdit;

namespace qv {

// The window services a page may use: the density controls belong to the window.
class PageHost {
  public:
    virtual ~PageHost() = default;
    virtual QString densityText() const = 0;
    virtual int materialIndex() const = 0;
    virtual void setDensityControlsVisible(bool visible) = 0;
};

// How a material-list line takes its calculation size.
enum class SizeForm { Length, PlateLengthWidth, PlateArea, None };

// One add rule of the material list, as the current page and mode give it.
struct MaterialRule {
    bool specLengthFactor = false; // the spec's byte length is the first validity factor
    QStringList factorTexts;       // field texts multiplied as plain numbers
    // In place of the product: a text that must be neither empty nor exactly "0".
    std::optional<QString> textTest;
    QString spec;
    SizeForm size = SizeForm::None;
    QStringList sizeTexts; // expressions: length, or plate length and width, or plate area
    QString weight;
    bool remark = false;
};

class SectionPage : public QWidget {
    Q_OBJECT
  public:
    explicit SectionPage(PageHost& host, QWidget* parent = nullptr);

    // Whether the density controls show while this page (in its current mode) is open.
    virtual bool usesDensity() const = 0;
    // The field where work on the page starts.
    virtual QWidget* focusField() const = 0;
    // The density changed while this page is current.
    virtual void onDensityChanged() {}
    // The add rule of the current mode; none when no mode applies.
    virtual std::optional<MaterialRule> materialRule() const { return std::nullopt; }

  protected:
    double density() const;
    PageHost& host;
};

// The common commit of a length box: nothing for an empty box; otherwise the
// text is evaluated, written back to 2 decimals, and the unrounded value returned.
std::optional<double> CommitLength(QLineEdit* box);

// The value of an expression field without rewriting it: 0 when empty or bad.
double EvaluateField(const QLineEdit* box);

// A field's plain number: empty or not a number gives 0.
double FieldNumber(const QLineEdit* box);

} // namespace qv
