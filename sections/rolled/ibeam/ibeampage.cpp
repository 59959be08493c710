#include "sections/rolled/ibeam/ibeampage.h"

#include "eval/numtext.h"
#include "sections/rolled/cataloguelist.h"
#include "sections/rolled/ibeam/ibeamcatalogues.h"
#include "toolkit/widgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace qv {

using namespace listpage;
using toolkit::U;

IBeamPage::IBeamPage(PageHost& host, QWidget* parent) : SectionPage(host, parent) {
    normalRadio = Named(new QRadioButton(U("普通工字钢"), this), "普工");
    normalRadio->setGeometry(4, 2, 84, 20);
    normalRadio->setChecked(true);
    lightRadio = Named(new QRadioButton(U("轻型工字钢"), this), "轻工");
    lightRadio->setGeometry(98, 2, 84, 20);
    normalList = List(this, IBeamCatalogue(IBeamTable::Normal), "普工表", 4, 24, 74, 232);
    lightList = List(this, IBeamCatalogue(IBeamTable::Light), "轻工表", 98, 24, 74, 232);
    lightList->setEnabled(false);

    auto* dims = new QGroupBox(U("截面特性："), this);
    dims->setGeometry(186, 2, 134, 152);
    Caption(dims, "高度 (h)：", 8, 16, 62);
    height = Output(dims, "高度I", 72, 16, 54);
    Caption(dims, "宽度 (b)：", 8, 35, 62);
    width = Output(dims, "宽度I", 72, 35, 54);
    Caption(dims, "腹板(tw)：", 8, 54, 62);
    web = Output(dims, "腹板I", 72, 54, 54);
    Caption(dims, "翼缘 (t)：", 8, 73, 62);
    flange = Output(dims, "翼缘I", 72, 73, 54);
    Caption(dims, "圆角 (r)：", 8, 92, 62);
    radius = Output(dims, "圆角I", 72, 92, 54);
    Caption(dims, "圆角(r1)：", 8, 111, 62);
    toeRadius = Output(dims, "圆角I1", 72, 111, 54);
    Caption(dims, "单位：(mm)", 8, 130, 80);

    auto* drawing = Named(new toolkit::Picture(QStringLiteral(":/drawings/ibeam.svg"), this), "热工");
    drawing->setGeometry(324, 6, 164, 132);

    toolkit::LengthEdit* lengthInput =
        BuildWeightGroup(this,
                         {"热轧工字钢重量计算", "工字钢规格：", "型材规格I", "横截面积I", "每米单重I",
                          "计算长度I", "重量总计I"},
                         QRect(176, 156, 314, 100), {spec, area, unitWeight, length, weight});

    connect(normalList, &CatalogueList::itemPicked, this, &IBeamPage::onNormalIBeamSelected);
    connect(lightList, &CatalogueList::itemPicked, this, &IBeamPage::onLightIBeamSelected);
    connect(normalRadio, &QRadioButton::clicked, this, &IBeamPage::onNormalIBeamClicked);
    connect(lightRadio, &QRadioButton::clicked, this, &IBeamPage::onLightIBeamClicked);
    connect(lengthInput, &toolkit::LengthEdit::commitRequested, this, &IBeamPage::onLengthCommitted);
}

QWidget* IBeamPage::focusField() const {
    return length;
}

void IBeamPage::pick(const CatalogueList* list) {
    // Length and weight stay: the weight is the last commit's until the next one.
    WritePick(*list, spec, {height, width, web, flange, radius, toeRadius, area, unitWeight});
}

void IBeamPage::onNormalIBeamSelected() {
    pick(normalList);
}

void IBeamPage::onLightIBeamSelected() {
    pick(lightList);
}

void IBeamPage::switchTable(bool normalTable) {
    normalList->setEnabled(normalTable);
    lightList->setEnabled(!normalTable);
    for (QLineEdit* box :
         {height, width, web, flange, radius, toeRadius, area, unitWeight, length, weight, spec})
        box->clear();
    length->setFocus();
}

void IBeamPage::onNormalIBeamClicked() {
    switchTable(true);
}

void IBeamPage::onLightIBeamClicked() {
    switchTable(false);
}

void IBeamPage::onLengthCommitted() {
    if (const std::optional<double> committed = CommitLength(length))
        weight->setText(QString::fromStdString(FormatRounded(FieldNumber(unitWeight) * *committed, 3)));
}

std::optional<MaterialRule> IBeamPage::materialRule() const {
    return CatalogueMaterialRule(spec, length, weight);
}

} // namespace qv
