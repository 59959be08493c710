#include "sections/pagelayout.h"

#include "eval/numtext.h"
#include "toolkit/widgets.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

namespace qv::layout {

QLabel* Caption(QWidget* parent, const char* text, int x, int y, int w, int h) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setGeometry(x, y, w, h);
    return label;
}

QLineEdit* Output(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* box = Named(new QLineEdit(parent), name);
    box->setGeometry(x, y, w, h);
    toolkit::MakeOutput(box);
    return box;
}

QLineEdit* Input(QWidget* parent, const char* name, int x, int y, int w) {
    auto* box = Named(new toolkit::SelectAllLineEdit(parent), name);
    box->setGeometry(x, y, w, 20);
    toolkit::MakeInput(box);
    return box;
}

QLineEdit* DecimalInput(QWidget* parent, const char* name, int x, int y, int w) {
    auto* box = Named(new toolkit::SelectAllLineEdit(parent), name);
    box->setGeometry(x, y, w, 20);
    toolkit::MakeDecimalInput(box);
    return box;
}

toolkit::LengthEdit* LengthInput(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* box = Named(new toolkit::LengthEdit(parent), name);
    box->setGeometry(x, y, w, h);
    toolkit::MakeInput(box);
    return box;
}

QLineEdit* Hidden(QWidget* parent, const char* name) {
    auto* box = Named(new QLineEdit(parent), name);
    box->setGeometry(0, 0, 16, 16);
    box->hide();
    return box;
}

toolkit::Picture* Drawing(QWidget* parent, const char* name, const char* resource, const QRect& geometry) {
    auto* drawing = Named(new toolkit::Picture(QString::fromUtf8(resource), parent), name);
    drawing->setGeometry(geometry);
    return drawing;
}

void UnitWithPower(QWidget* parent, const char* unit, const char* base, const char* power, int x, int y) {
    // The power is part of its unit: the unit's box reaches up over it, its text stays on the row.
    constexpr int Raise = 5;
    QLabel* label = Caption(parent, unit, x, y - Raise, 40, 20 + Raise);
    label->setContentsMargins(0, Raise, 0, 0);
    QLabel* raised =
        Caption(label, power, QFontMetrics(label->font()).horizontalAdvance(QString::fromUtf8(base)), 0, 8);
    QFont small = raised->font();
    small.setPointSizeF(small.pointSizeF() * 0.7);
    raised->setFont(small);
}

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Number(double value, int decimals) {
    return QString::fromStdString(FormatRounded(value, decimals));
}

} // namespace qv::layout
