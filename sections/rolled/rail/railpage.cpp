#include "sections/rolled/rail/railpage.h"

#include "eval/numtext.h"
#include "sections/rolled/cataloguelist.h"
#include "sections/rolled/rail/railcatalogue.h"
#include "toolkit/widgets.h"

#include <QGroupBox>
#include <QLabel>

namespace qv {

using namespace listpage;
using toolkit::U;

RailPage::RailPage(PageHost& host, QWidget* parent) : SectionPage(host, parent) {
    auto* section = new QGroupBox(U("截面参数："), this);
    section->setGeometry(4, 2, 282, 152);
    rails = List(section, RailCatalogue(), "轨道表", 8, 18, 100, 128);
    OutputRows(section,
               {
                   {"钢轨高度(mm)：", "钢轨高度", &railHeight},
                   {"上翼缘宽(mm)：", "钢轨上宽", &headWidth},
                   {"下翼缘宽(mm)：", "钢轨下宽", &baseWidth},
                   {"腹板厚度(mm)：", "钢轨腹板", &webThickness},
                   {"单位重量(Kg/m)：", "轨道单重", &unitWeight},
               },
               20, {114, 102, 216, 58, 25});

    auto* drawing = Named(new toolkit::Picture(QStringLiteral(":/drawings/rail.svg"), this), "钢轨");
    drawing->setGeometry(290, 4, 200, 250);

    auto* results = new QGroupBox(U("钢轨重量计算"), this);
    results->setGeometry(4, 158, 282, 98);
    Caption(results, "钢轨规格：", 8, 18, 88);
    spec = Output(results, "型材规格轨道", 96, 18, 170);
    spec->setReadOnly(false); // looks like an output, takes typing
    Caption(results, "计算长度   ：", 8, 44, 88);
    toolkit::LengthEdit* lengthInput = LengthInput(results, "轨道长度", 96, 43, 80);
    length = lengthInput;
    Caption(results, "(m)", 178, 44, 24);
    Caption(results, "重量统计(Kg)：", 8, 70, 88);
    weight = Output(results, "轨道重量", 96, 70, 100);
    weight->setReadOnly(false);

    connect(rails, &CatalogueList::itemPicked, this, &RailPage::onRailSelected);
    connect(unitWeight, &QLineEdit::textChanged, this, &RailPage::onRailUnitWeightChanged);
    connect(lengthInput, &toolkit::LengthEdit::commitRequested, this, &RailPage::onLengthCommitted);
}

QWidget* RailPage::focusField() const {
    return length;
}

void RailPage::onRailSelected() {
    // The weight per metre comes last; its write recomputes the weight for the rail shown.
    WritePick(*rails, spec, {railHeight, headWidth, baseWidth, webThickness, unitWeight});
}

void RailPage::onRailUnitWeightChanged() {
    const double l = length->text().isEmpty() ? 0.0 : EvaluateField(length);
    weight->setText(QString::fromStdString(FormatRounded(FieldNumber(unitWeight) * l, 3)));
}

void RailPage::onLengthCommitted() {
    if (const std::optional<double> committed = CommitLength(length))
        weight->setText(QString::fromStdString(FormatRounded(FieldNumber(unitWeight) * *committed, 3)));
}

std::optional<MaterialRule> RailPage::materialRule() const {
    return CatalogueMaterialRule(spec, length, weight);
}

} // namespace qv
