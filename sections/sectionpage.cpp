#include "sections/sectionpage.h"

#include "eval/expression.h"
#include "eval/numtext.h"

#include <QLineEdit>

namespace qv {

SectionPage::SectionPage(PageHost& host, QWidget* parent) : QWidget(parent), host(host) {}

double SectionPage::density() const {
    return TextToNumber(host.densityText().toStdString());
}

double EvaluateField(const QLineEdit* box) {
    double value = 0;
    std::string expression = box->text().toStdString();
    std::string error;
    EvaluateExpression(expression, value, error);
    return value;
}

std::optional<double> CommitLength(QLineEdit* box) {
    if (box->text().isEmpty())
        return std::nullopt;
    const double length = EvaluateField(box);
    box->setText(QString::fromStdString(FormatRounded(length, 2)));
    return length;
}

double FieldNumber(const QLineEdit* box) {
    return TextToNumber(box->text().toStdString());
}

} // namespace qv
