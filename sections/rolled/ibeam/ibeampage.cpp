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

namespace {
constexpr int DimStep = 19;
} // namespace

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
    const int y = OutputRows(dims,
                             {
                                 {"高度 (h)：", "高度I", &height},
                                 {"宽度 (b)：", "宽度I", &width},
                                 {"腹板(tw)：", "腹板I", &web},
                                 {"翼缘 (t)：", "翼缘I", &flange},
                                 {"圆角 (r)：", "圆角I", &radius},
                                 {"圆角(r1)：", "圆角I1", &toeRadius},
                             },
                             16, {8, 62, 72, 54, DimStep});
    Caption(dims, "单位：(mm)", 8, y, 80);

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
