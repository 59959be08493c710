#include "sections/rolled/channel/channelpage.h"

#include "eval/numtext.h"
#include "sections/rolled/cataloguelist.h"
#include "sections/rolled/channel/channelcatalogues.h"
#include "toolkit/widgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace qv {

using namespace listpage;
using toolkit::U;

namespace {
constexpr int DimStep = 17;
} // namespace

ChannelPage::ChannelPage(PageHost& host, QWidget* parent) : SectionPage(host, parent) {
    normalRadio = Named(new QRadioButton(U("普通槽钢"), this), "普槽");
    normalRadio->setGeometry(4, 2, 84, 20);
    normalRadio->setChecked(true);
    lightRadio = Named(new QRadioButton(U("轻型槽钢"), this), "轻槽");
    lightRadio->setGeometry(98, 2, 84, 20);
    normalList = List(this, ChannelCatalogue(ChannelTable::Normal), "普槽表", 4, 24, 74, 232);
    lightList = List(this, ChannelCatalogue(ChannelTable::Light), "轻槽表", 98, 24, 74, 232);
    lightList->setEnabled(false);

    auto* dims = new QGroupBox(U("截面特性："), this);
    dims->setGeometry(186, 2, 134, 152);
    const int y = OutputRows(dims,
                             {
                                 {"高度 (h)：", "高度C", &height},
                                 {"宽度(b)：", "宽度C", &width},
                                 {"腹板(tw)：", "腹板C", &web},
                                 {"翼缘(t)：", "翼缘C", &flange},
                                 {"圆角(r)：", "圆角C", &radius},
                                 {"圆角(r1)：", "圆角C1", &toeRadius},
                                 {"重心矩Zo：", "重心C", &centroid},
                             },
                             15, {8, 64, 74, 52, DimStep, DimStep});
    // A little below the last row, whose box its tall line would otherwise touch.
    Caption(dims, "单位：(mm)", 8, y + 2, 80, DimStep - 1);

    auto* drawing = Named(new toolkit::Picture(QStringLiteral(":/drawings/channel.svg"), this), "热槽");
    drawing->setGeometry(324, 6, 164, 132);

    toolkit::LengthEdit* lengthInput = BuildWeightGroup(
        this,
        {"热轧槽钢重量计算", "槽钢规格：", "型材规格C", "横截面积C", "每米单重C", "计算长度C", "重量总计C"},
        QRect(176, 156, 314, 100), {spec, area, unitWeight, length, weight});

    connect(normalList, &CatalogueList::itemPicked, this, &ChannelPage::onNormalChannelSelected);
    connect(lightList, &CatalogueList::itemPicked, this, &ChannelPage::onLightChannelSelected);
    connect(normalRadio, &QRadioButton::clicked, this, &ChannelPage::onNormalChannelClicked);
    connect(lightRadio, &QRadioButton::clicked, this, &ChannelPage::onLightChannelClicked);
    connect(lengthInput, &toolkit::LengthEdit::commitRequested, this, &ChannelPage::onLengthCommitted);
}

QWidget* ChannelPage::focusField() const {
    return length;
}

void ChannelPage::pick(const CatalogueList* list) {
    // Length and weight stay: the weight is the last commit's until the next one.
    WritePick(*list, spec, {height, width, web, flange, radius, toeRadius, centroid, area, unitWeight});
}

void ChannelPage::onNormalChannelSelected() {
    pick(normalList);
}

void ChannelPage::onLightChannelSelected() {
    pick(lightList);
}

void ChannelPage::switchTable(bool normalTable) {
    normalList->setEnabled(normalTable);
    lightList->setEnabled(!normalTable);
    for (QLineEdit* box :
         {height, width, web, flange, radius, toeRadius, centroid, area, unitWeight, length, weight, spec})
        box->clear();
    length->setFocus();
}

void ChannelPage::onNormalChannelClicked() {
    switchTable(true);
}

void ChannelPage::onLightChannelClicked() {
    switchTable(false);
}

void ChannelPage::onLengthCommitted() {
    if (const std::optional<double> committed = CommitLength(length))
        weight->setText(QString::fromStdString(FormatRounded(FieldNumber(unitWeight) * *committed, 3)));
}

std::optional<MaterialRule> ChannelPage::materialRule() const {
    return CatalogueMaterialRule(spec, length, weight);
}

} // namespace qv
