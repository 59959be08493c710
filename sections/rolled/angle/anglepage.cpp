#include "sections/rolled/angle/anglepage.h"

#include "eval/numtext.h"
#include "sections/rolled/angle/anglecatalogues.h"
#include "sections/rolled/cataloguelist.h"
#include "toolkit/widgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace qv {

using namespace listpage;
using toolkit::U;

namespace {
constexpr int Step = 19;
} // namespace

AnglePage::AnglePage(PageHost& host, QWidget* parent) : SectionPage(host, parent) {
    equalRadio = Named(new QRadioButton(U("等边角钢"), this), "等角框");
    equalRadio->setGeometry(4, 2, 88, 20);
    equalRadio->setChecked(true);
    unequalRadio = Named(new QRadioButton(U("不等边角钢"), this), "不等角框");
    unequalRadio->setGeometry(96, 2, 114, 20);
    // The unequal designations ("∠200*125*18") are longer than the equal ones ("∠200*24").
    equalList = List(this, AngleCatalogue(AngleTable::Equal), "等角表", 4, 24, 88, 232);
    unequalList = List(this, AngleCatalogue(AngleTable::Unequal), "不等角表", 96, 24, 114, 232);
    unequalList->setEnabled(false);

    auto* dims = new QGroupBox(U("截面特性："), this);
    dims->setGeometry(214, 2, 146, 94);
    const struct {
        const char* caption;
        const char* name;
        const char* unit;
        QLineEdit** box;
    } rows[] = {
        {"圆角 (r)：", "圆角L", "mm", &radius},
        {"圆角(r1)：", "圆角L1", "mm", &toeRadius},
        {"横截面积：", "横截面积L", "c㎡", &area},
        {"单位重量：", "每米单重L", "Kg/m", &unitWeight},
    };
    int y = 16;
    for (const auto& row : rows) {
        Caption(dims, row.caption, 6, y, 62);
        *row.box = Output(dims, row.name, 68, y, 40);
        Caption(dims, row.unit, 110, y, 34);
        y += Step;
    }

    auto* centroids = new QGroupBox(U("重心矩："), this);
    centroids->setGeometry(214, 98, 146, 75);
    Caption(centroids, "Zo：", 6, 16, 30);
    centroid = Output(centroids, "Z0", 38, 16, 36);
    Caption(centroids, "Zx：", 6, 35, 30);
    centroidX = Output(centroids, "ZX", 38, 35, 36);
    Caption(centroids, "Zy：", 6, 54, 30);
    centroidY = Output(centroids, "ZY", 38, 54, 36);
    Caption(centroids, "单位：(mm)", 75, 35, 70);

    // The two drawings share one place; the table switch shows one of them.
    equalDrawing = Named(new toolkit::Picture(QStringLiteral(":/drawings/angle-equal.svg"), this), "等角");
    equalDrawing->setGeometry(364, 6, 126, 166);
    unequalDrawing =
        Named(new toolkit::Picture(QStringLiteral(":/drawings/angle-unequal.svg"), this), "不等角");
    unequalDrawing->setGeometry(364, 6, 126, 166);
    unequalDrawing->hide();

    auto* results = new QGroupBox(U("热轧角钢重量计算"), this);
    results->setGeometry(214, 177, 276, 79);
    Caption(results, "角钢规格：", 8, 16, 86);
    spec = Output(results, "型材规格L", 94, 16, 150);
    Caption(results, "计算长度   ：", 8, 36, 86);
    toolkit::LengthEdit* lengthInput = LengthInput(results, "计算长度L", 94, 35, 60);
    length = lengthInput;
    Caption(results, "(m)", 156, 36, 24);
    Caption(results, "重量统计(Kg)：", 8, 58, 86);
    weight = Output(results, "重量总计L", 94, 58, 90);

    connect(equalList, &CatalogueList::itemPicked, this, &AnglePage::onEqualAngleSelected);
    connect(unequalList, &CatalogueList::itemPicked, this, &AnglePage::onUnequalAngleSelected);
    connect(equalRadio, &QRadioButton::clicked, this, &AnglePage::onEqualAngleClicked);
    connect(unequalRadio, &QRadioButton::clicked, this, &AnglePage::onUnequalAngleClicked);
    connect(lengthInput, &toolkit::LengthEdit::commitRequested, this, &AnglePage::onLengthCommitted);
}

QWidget* AnglePage::focusField() const {
    return length;
}

// Length and weight stay on a pick: the weight is the last commit's until the next one.
void AnglePage::onEqualAngleSelected() {
    WritePick(*equalList, spec, {radius, toeRadius, centroid, area, unitWeight});
}

void AnglePage::onUnequalAngleSelected() {
    WritePick(*unequalList, spec, {radius, toeRadius, centroidX, centroidY, area, unitWeight});
}

void AnglePage::switchTable(bool equalTable) {
    equalList->setEnabled(equalTable);
    unequalList->setEnabled(!equalTable);
    equalDrawing->setVisible(equalTable);
    unequalDrawing->setVisible(!equalTable);
    radius->clear();
    toeRadius->clear();
    centroid->setEnabled(equalTable);
    centroidX->setEnabled(!equalTable);
    centroidY->setEnabled(!equalTable);
    for (QLineEdit* box : {centroid, centroidX, centroidY, area, unitWeight, length, weight, spec})
        box->clear();
    length->setFocus();
}

void AnglePage::onEqualAngleClicked() {
    switchTable(true);
}

void AnglePage::onUnequalAngleClicked() {
    switchTable(false);
}

void AnglePage::onLengthCommitted() {
    if (const std::optional<double> committed = CommitLength(length))
        weight->setText(QString::fromStdString(FormatRounded(FieldNumber(unitWeight) * *committed, 3)));
}

std::optional<MaterialRule> AnglePage::materialRule() const {
    return CatalogueMaterialRule(spec, length, weight);
}

} // namespace qv
