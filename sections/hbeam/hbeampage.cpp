#include "sections/hbeam/hbeampage.h"

#include "eval/numtext.h"
#include "sections/hbeam/hbeamcatalogues.h"
#include "sections/hbeam/hbeamformulas.h"
#include "sections/pagelayout.h"
#include "sections/seriespicker.h"
#include "toolkit/widgets.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

namespace qv {

using toolkit::U;

using namespace layout;

namespace {

constexpr int CatalogueTabWidth = 192;
constexpr int CatalogueTabHeight = 108;
constexpr int UserTabWidth = 490;
constexpr int UserTabHeight = 254;

} // namespace

HBeamPage::HBeamPage(PageHost& host, QWidget* parent) : SectionPage(host, parent) {
    // The catalogue fields lie right of and below the small inner tab, and under it when it grows.
    auto* dims = new QGroupBox(U("截面特性："), this);
    dims->setGeometry(200, 4, 290, 108);
    Caption(dims, "高度(h)：", 8, 18, 62);
    height = Output(dims, "热轧高度H", 72, 18, 60);
    Caption(dims, "宽度(b)：", 8, 40, 62);
    width = Output(dims, "热轧宽度H", 72, 40, 60);
    width->setReadOnly(false); // editable, though nothing reads what is typed there
    Caption(dims, "腹板(tw)：", 8, 62, 62);
    web = Output(dims, "热轧腹板H", 72, 62, 60);
    Caption(dims, "翼缘(t)：", 146, 18, 62);
    flange = Output(dims, "热轧翼缘H", 210, 18, 60);
    Caption(dims, "圆角(r)：", 146, 40, 62);
    radius = Output(dims, "热轧圆角H", 210, 40, 60);
    Caption(dims, "单位：(mm)", 146, 84, 80);

    auto* results = new QGroupBox(U("热轧H型钢重量计算"), this);
    results->setGeometry(4, 114, 300, 142);
    Caption(results, "H型钢规格：", 8, 18, 104);
    spec = Output(results, "型材规格H", 112, 18, 180);
    Caption(results, "横截面积(c㎡)：", 8, 42, 104);
    area = Output(results, "截面积热H", 112, 42, 100);
    Caption(results, "单位重量(Kg/m)：", 8, 66, 104);
    unitWeight = Output(results, "单重热H", 112, 66, 100);
    Caption(results, "计算长度   ：", 8, 90, 104);
    auto* lengthInput = LengthInput(results, "长度热H", 112, 90, 100);
    connect(lengthInput, &toolkit::LengthEdit::commitRequested, this, &HBeamPage::onCatalogueLengthCommitted);
    length = lengthInput;
    Caption(results, "(m)", 216, 90, 30);
    Caption(results, "重量统计(Kg)：", 8, 114, 104);
    weight = Output(results, "重量热H", 112, 114, 100);

    auto* drawing =
        Named(new toolkit::Picture(QStringLiteral(":/drawings/hbeam-symmetric.svg"), this), "热轧图片H");
    drawing->setGeometry(310, 118, 180, 138);

    innerTab = Named(new QTabWidget(this), "热轧夹H");
    innerTab->setGeometry(4, 4, CatalogueTabWidth, CatalogueTabHeight);
    toolkit::MakeInnerTabs(innerTab);
    const CatalogueFields fields{spec, height, width, web, flange, radius, area, unitWeight, length, weight};
    edition98 = new SeriesPicker(HBeamCatalogue(CatalogueEdition::Edition98), fields, this);
    edition05 = new SeriesPicker(HBeamCatalogue(CatalogueEdition::Edition05), fields, this);
    innerTab->addTab(edition98->buildPage({"分组框1", "标签1", "标签2", "主框H98", "次框H98"}),
                     U("热轧98版"));
    innerTab->addTab(edition05->buildPage({"分组框2", "标签4", "标签5", "主框H05", "次框H05"}),
                     U("热轧05版"));
    innerTab->addTab(buildUserPage(), U("自定义截面"));
    innerTab->setTabToolTip(0, toolkit::RedToolTip(Text(EditionStandard(CatalogueEdition::Edition98))));
    innerTab->setTabToolTip(1, toolkit::RedToolTip(Text(EditionStandard(CatalogueEdition::Edition05))));
    innerTab->setTabToolTip(2, toolkit::RedToolTip(U("自定义截面的H型钢")));
    // The length box lies outside the inner tab, read after the lists in it.
    toolkit::SetTabOrder({edition05->sizeList(), length});
    innerTab->setAutoFillBackground(true);
    innerTab->raise(); // grown, it covers the catalogue fields

    connect(innerTab, &QTabWidget::currentChanged, this, &HBeamPage::onHBeamTabChanged);
}

QWidget* HBeamPage::buildUserPage() {
    auto* page = new QWidget;

    auto* type = new QGroupBox(U("截面类型："), page);
    type->setGeometry(4, 2, 150, 62);
    symmetric = Named(new QRadioButton(U("对称截面H型钢"), type), "对称框H");
    symmetric->setGeometry(8, 16, 136, 20);
    symmetric->setChecked(true);
    unequal = Named(new QRadioButton(U("不对称截面H型钢"), type), "不对称框H");
    unequal->setGeometry(8, 38, 136, 20);
    symmetricDrawing =
        Named(new toolkit::Picture(QStringLiteral(":/drawings/hbeam-symmetric.svg"), page), "对称H");
    symmetricDrawing->setGeometry(4, 68, 150, 156);
    unequalDrawing =
        Named(new toolkit::Picture(QStringLiteral(":/drawings/hbeam-unequal.svg"), page), "不对称H");
    unequalDrawing->setGeometry(4, 68, 150, 156);
    unequalDrawing->hide();

    auto* inputs = new QGroupBox(U("输入参数："), page);
    inputs->setGeometry(160, 2, 322, 112);
    Caption(inputs, "高度(h)：", 8, 18, 66);
    userHeight = DecimalInput(inputs, "定义高H", 76, 18, 70);
    Caption(inputs, "宽度(b)：", 8, 41, 66);
    userWidth = DecimalInput(inputs, "定义宽H", 76, 41, 70);
    Caption(inputs, "宽度(b1)：", 8, 64, 66);
    userWidth1 = DecimalInput(inputs, "定义宽1H", 76, 64, 70);
    Caption(inputs, "单位：(mm)", 8, 88, 80);
    Caption(inputs, "腹板(tw)：", 166, 18, 66);
    userWeb = DecimalInput(inputs, "定义腹板H", 234, 18, 70);
    Caption(inputs, "翼缘(t)：", 166, 41, 66);
    userFlange = DecimalInput(inputs, "定义翼缘H", 234, 41, 70);
    Caption(inputs, "翼缘(t1)：", 166, 64, 66);
    userFlange1 = DecimalInput(inputs, "定义翼缘1H", 234, 64, 70);
    Caption(inputs, "圆角(r)：", 166, 87, 66);
    userRadius = DecimalInput(inputs, "定义圆角H", 234, 87, 70);
    userHiddenArea = Named(new QLineEdit(inputs), "自定义截面积H");
    userHiddenArea->setGeometry(140, 90, 16, 16);
    userHiddenArea->hide();
    toolkit::SetInputEnabled(userWidth1, false);
    toolkit::SetInputEnabled(userFlange1, false);

    auto* results = new QGroupBox(U("自定义H型截面重量计算"), page);
    results->setGeometry(160, 118, 322, 106);
    Caption(results, "H型钢规格：", 8, 18, 92);
    userSpec = Output(results, "自定义截面H", 100, 18, 214);
    Caption(results, "横截面积(c㎡)：", 8, 40, 92);
    userArea = Output(results, "定义面积H", 100, 40, 56);
    Caption(results, "单位重量(Kg/m)：", 160, 40, 102);
    userUnitWeight = Output(results, "定义单重H", 262, 40, 54);
    Caption(results, "计算长度   ：", 8, 62, 92);
    auto* lengthInput = LengthInput(results, "定义长度H", 100, 62, 60);
    connect(lengthInput, &toolkit::LengthEdit::commitRequested, this, &HBeamPage::onUserLengthCommitted);
    userLength = lengthInput;
    Caption(results, "(m)", 162, 62, 24);
    Caption(results, "重量统计(Kg)：", 8, 84, 92);
    userWeight = Output(results, "定义重量H", 100, 84, 130);

    for (QLineEdit* box : {userHeight, userWidth, userWeb, userFlange, userWidth1, userFlange1})
        connect(box, &QLineEdit::textChanged, this, &HBeamPage::onUserHDimensionChanged);
    connect(userRadius, &QLineEdit::textChanged, this, &HBeamPage::onUserHRadiusChanged);
    connect(symmetric, &QRadioButton::clicked, this, [this] { onUserHModeClicked(true); });
    connect(unequal, &QRadioButton::clicked, this, [this] { onUserHModeClicked(false); });
    return page;
}

RolledTabPage HBeamPage::currentInnerPage() const {
    return static_cast<RolledTabPage>(innerTab->currentIndex());
}

bool HBeamPage::usesDensity() const {
    return currentInnerPage() == RolledTabPage::UserDefined;
}

QWidget* HBeamPage::focusField() const {
    return usesDensity() ? userLength : length;
}

void HBeamPage::onHBeamTabChanged() {
    edition98->detach();
    edition05->detach();
    // Inputs before outputs: each cleared input recomputes, then the outputs end empty.
    for (QLineEdit* box :
         {height,     width,    web,        flange,         radius,     spec,      area,       unitWeight,
          length,     weight,   userHeight, userWidth,      userWidth1, userWeb,   userFlange, userFlange1,
          userRadius, userSpec, userArea,   userUnitWeight, userLength, userWeight})
        box->clear();

    const bool user = currentInnerPage() == RolledTabPage::UserDefined;
    if (user)
        userHeight->setFocus();
    else
        length->setFocus();
    host.setDensityControlsVisible(user);
    if (user) {
        innerTab->resize(innerTab->width(), UserTabHeight);
        innerTab->resize(UserTabWidth, UserTabHeight);
    } else {
        innerTab->resize(innerTab->width(), CatalogueTabHeight);
        innerTab->resize(CatalogueTabWidth, CatalogueTabHeight);
    }
}

void HBeamPage::onCatalogueLengthCommitted() {
    if (const std::optional<double> committed = CommitLength(length))
        weight->setText(Number(FieldNumber(unitWeight) * *committed, 3));
}

void HBeamPage::onUserHDimensionChanged() {
    if (symmetric->isChecked())
        userSpec->setText(U("H") + userHeight->text() + U("*") + userWidth->text() + U("*") +
                          userWeb->text() + U("*") + userFlange->text());
    else
        userSpec->setText(U("H") + userHeight->text() + U("*") + userWidth->text() + U("(") +
                          userWidth1->text() + U(")*") + userWeb->text() + U("*") + userFlange->text() +
                          U("(") + userFlange1->text() + U(")"));
    recomputeUserSection();
}

void HBeamPage::onUserHRadiusChanged() {
    recomputeUserSection();
}

void HBeamPage::recomputeUserSection() {
    const double l = userLength->text().isEmpty() ? 0.0 : EvaluateField(userLength);
    const double h = FieldNumber(userHeight);
    const double b = FieldNumber(userWidth);
    const double tw = FieldNumber(userWeb);
    const double t = FieldNumber(userFlange);
    const double r = FieldNumber(userRadius);
    std::optional<double> a;
    if (symmetric->isChecked())
        a = SymmetricHArea(h, b, tw, t, r);
    if (unequal->isChecked())
        a = UnequalHArea(h, b, FieldNumber(userWidth1), tw, t, FieldNumber(userFlange1), r);
    if (!a)
        return;
    // The area is held as a 32-bit float text; everything after works from what it reads back.
    userHiddenArea->setText(QString::fromStdString(SingleToText(static_cast<float>(*a))));
    const double held = FieldNumber(userHiddenArea);
    const double rho = density();
    userArea->setText(Number(held, 2));
    userUnitWeight->setText(Number(held * rho / 10, 2));
    userWeight->setText(Number(held * rho * l / 10, 3));
}

void HBeamPage::onUserHModeClicked(bool symmetricMode) {
    symmetricDrawing->setVisible(symmetricMode);
    unequalDrawing->setVisible(!symmetricMode);
    userHeight->setFocus();
    toolkit::SetInputEnabled(userWidth1, !symmetricMode);
    toolkit::SetInputEnabled(userFlange1, !symmetricMode);
    for (QLineEdit* box : {userHeight, userWidth, userWeb, userFlange, userWidth1, userFlange1, userRadius,
                           userSpec, userArea, userUnitWeight, userLength, userWeight})
        box->clear();
}

void HBeamPage::onUserLengthCommitted() {
    if (const std::optional<double> committed = CommitLength(userLength))
        userWeight->setText(Number(FieldNumber(userHiddenArea) * density() * *committed / 10, 3));
}

void HBeamPage::onDensityChanged() {
    if (currentInnerPage() != RolledTabPage::UserDefined || userLength->text().isEmpty())
        return;
    const double l = EvaluateField(userLength);
    const double a = FieldNumber(userHiddenArea);
    const double rho = density();
    userUnitWeight->setText(Number(a * rho / 10, 2));
    userWeight->setText(Number(a * rho * l / 10, 3));
}

std::optional<MaterialRule> HBeamPage::materialRule() const {
    MaterialRule rule;
    rule.size = SizeForm::Length;
    if (currentInnerPage() != RolledTabPage::UserDefined) {
        rule.specLengthFactor = true;
        rule.factorTexts = {length->text()};
        rule.spec = spec->text();
        rule.sizeTexts = {length->text()};
        rule.weight = weight->text();
        return rule;
    }
    if (symmetric->isChecked())
        rule.factorTexts = {userHeight->text(), userWidth->text(), userWeb->text(), userFlange->text(),
                            userLength->text()};
    else if (unequal->isChecked())
        rule.factorTexts = {userHeight->text(), userWidth->text(),   userWidth1->text(), userWeb->text(),
                            userFlange->text(), userFlange1->text(), userLength->text()};
    else
        return std::nullopt;
    rule.spec = userSpec->text();
    rule.sizeTexts = {userLength->text()};
    rule.weight = userWeight->text();
    rule.remark = true;
    return rule;
}

} // namespace qv
