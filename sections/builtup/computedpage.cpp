#include "sections/builtup/computedpage.h"

#include "toolkit/widgets.h"

#include <QLabel>

#include <string>
#include <vector>

namespace qv {

namespace {

std::vector<std::string> Texts(const QList<QLineEdit*>& boxes) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(boxes.size()));
    for (const QLineEdit* box : boxes)
        texts.push_back(box->text().toStdString());
    return texts;
}

double LengthOrZero(const QLineEdit* length) {
    return length->text().isEmpty() ? 0.0 : EvaluateField(length);
}

} // namespace

ComputedPage::ComputedPage(PageHost& host, QWidget* parent) : SectionPage(host, parent) {}

void ComputedPage::attach(const Fields& pageFields, const QList<QLineEdit*>& dimensions) {
    fields = pageFields;
    for (QLineEdit* box : dimensions)
        connect(box, &QLineEdit::textChanged, this, &ComputedPage::onDimensionChanged);
    connect(fields.length, &toolkit::LengthEdit::commitRequested, this, &ComputedPage::onLengthCommitted);
}

QWidget* ComputedPage::focusField() const {
    return fields.firstInput;
}

void ComputedPage::onDimensionChanged() {
    const ComputedMode* mode = currentMode();
    if (!mode)
        return;
    const double length = LengthOrZero(fields.length);
    const ComputedFigures figures = Recompute(*mode->profile, Texts(mode->inputs), density(), length);
    // None of these boxes has a handler of its own, so the writes run nothing further.
    fields.spec->setText(layout::Text(figures.spec));
    fields.hiddenArea->setText(layout::Text(figures.hiddenArea));
    fields.area->setText(layout::Text(figures.area));
    fields.unitWeight->setText(layout::Text(figures.unitWeight));
    fields.weight->setText(layout::Text(figures.weight));
}

void ComputedPage::onLengthCommitted() {
    if (const std::optional<double> length = CommitLength(fields.length))
        fields.weight->setText(
            layout::Text(CommittedWeight(fields.hiddenArea->text().toStdString(), density(), *length)));
}

void ComputedPage::onDensityChanged() {
    if (fields.length->text().isEmpty())
        return;
    const double length = EvaluateField(fields.length);
    const DensityFigures figures =
        RecomputeForDensity(fields.hiddenArea->text().toStdString(), density(), length);
    fields.unitWeight->setText(layout::Text(figures.unitWeight));
    fields.weight->setText(layout::Text(figures.weight));
}

std::optional<MaterialRule> ComputedPage::materialRule() const {
    const ComputedMode* mode = currentMode();
    if (!mode)
        return std::nullopt;
    MaterialRule rule;
    for (const QLineEdit* box : mode->inputs)
        rule.factorTexts.append(box->text());
    rule.factorTexts.append(fields.length->text());
    rule.spec = fields.spec->text();
    rule.size = SizeForm::Length;
    rule.sizeTexts = {fields.length->text()};
    rule.weight = fields.weight->text();
    rule.remark = true;
    return rule;
}

namespace computed {

QLabel* DoubleClickNote(toolkit::Picture* drawing) {
    auto* note = new QLabel(toolkit::U("双击图片查看"), drawing);
    note->move(2, 2);
    note->adjustSize();
    // Clicks on the note belong to the drawing below it.
    note->setAttribute(Qt::WA_TransparentForMouseEvents);
    return note;
}

} // namespace computed

} // namespace qv
