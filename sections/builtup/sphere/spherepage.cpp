#include "sections/builtup/sphere/spherepage.h"

#include "eval/numtext.h"
#include "sections/builtup/sphere/sphereformulas.h"
#include "sections/pagelayout.h"
#include "toolkit/widgets.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace qv {

using toolkit::U;

using namespace layout;

namespace {

const char* const SolidDrawing = ":/drawings/sphere-solid.svg";
const char* const HollowDrawing = ":/drawings/sphere-hollow.svg";

// A unit such as "(cm )" with its small raised power over the blank.
} // namespace

SpherePage::SpherePage(PageHost& host, QWidget* parent) : SectionPage(host, parent) {
    auto* inputs = new QGroupBox(U("输入截面参数："), this);
    inputs->setGeometry(4, 2, 300, 128);
    solid = Named(new QRadioButton(U("实心球"), inputs), "实心球");
    solid->setGeometry(12, 20, 80, 20);
    solid->setChecked(true);
    hollow = Named(new QRadioButton(U("空心球"), inputs), "空心球");
    hollow->setGeometry(100, 20, 80, 20);
    Caption(inputs, "单位：(mm)", 210, 20, 80);

    Caption(inputs, "直径D：", 12, 48, 60);
    diameter = Named(new toolkit::SelectAllLineEdit(inputs), "球直径");
    diameter->setGeometry(80, 48, 110, 20);
    toolkit::MakeInput(diameter);
    Caption(inputs, "壁厚T：", 12, 74, 60);
    wall = Named(new toolkit::SelectAllLineEdit(inputs), "空心球厚");
    wall->setGeometry(80, 74, 110, 20);
    toolkit::MakeInput(wall);
    toolkit::SetInputEnabled(wall, false);
    Caption(inputs, "体积     ：", 12, 100, 66);
    volume = Named(new QLineEdit(inputs), "球体积");
    volume->setGeometry(80, 100, 124, 20);
    toolkit::MakeOutput(volume);
    UnitWithPower(inputs, "(cm )", "(cm", "3", 208, 100);

    results = Named(new QGroupBox(U("实心球重量计算"), this), "球体组");
    results->setGeometry(4, 134, 300, 122);
    specLabel = Named(Caption(results, "实心球规格：", 12, 30, 90), "球规格");
    spec = Named(new QLineEdit(results), "型材规格球");
    spec->setGeometry(104, 30, 184, 20);
    toolkit::MakeOutput(spec);
    Caption(results, "重量统计(Kg)：", 12, 70, 90);
    weight = Named(new QLineEdit(results), "球重量");
    weight->setGeometry(104, 70, 120, 20);
    toolkit::MakeOutput(weight);

    showDrawing(U(SolidDrawing));

    connect(diameter, &QLineEdit::textChanged, this, &SpherePage::onSphereDiameterChanged);
    connect(wall, &QLineEdit::textChanged, this, &SpherePage::onSphereWallChanged);
    connect(solid, &QRadioButton::clicked, this, &SpherePage::onSolidSphereClicked);
    connect(hollow, &QRadioButton::clicked, this, &SpherePage::onHollowSphereClicked);
}

QWidget* SpherePage::focusField() const {
    return diameter;
}

// The drawing follows the mode; the control keeps its name.
void SpherePage::showDrawing(const QString& resource) {
    if (drawing && drawing->resource() == resource)
        return;
    delete drawing;
    drawing = Named(new toolkit::Picture(resource, this), "球");
    drawing->setGeometry(310, 40, 178, 170);
    drawing->show();
}

void SpherePage::showSpecAndVolume() {
    const double d = FieldNumber(diameter);
    const double t = FieldNumber(wall);
    const float outer = OuterRadius(d);
    const float inner = InnerRadius(d, t);
    if (solid->isChecked()) {
        spec->setText(U("球") + diameter->text());
        volume->setText(Number(BallVolume(outer), 3));
    }
    if (hollow->isChecked()) {
        spec->setText(U("球") + diameter->text() + U("*") + wall->text());
        volume->setText(Number(HollowBallVolume(outer, inner), 3));
    }
}

// The weight is taken from the volume as shown, not from the unrounded volume.
void SpherePage::showWeight() {
    weight->setText(Number(FieldNumber(volume) * density() / 1000, 3));
}

void SpherePage::onSphereDiameterChanged() {
    // Only the background stays: the box takes input once a diameter is there.
    if (hollow->isChecked())
        wall->setEnabled(!diameter->text().isEmpty());
    showSpecAndVolume();
    showWeight();
}

void SpherePage::onSphereWallChanged() {
    if (!diameter->text().isEmpty() &&
        WallExceedsRadius(FieldNumber(wall), OuterRadius(FieldNumber(diameter)))) {
        if (!toolkit::ShowMessage(this, U("壁厚不能大于半径！"), U("错误信息")))
            return;
        clearFields();
        diameter->setFocus();
        return;
    }
    showSpecAndVolume();
    showWeight();
}

// Each cleared input recomputes; the outputs are cleared after them and end empty.
void SpherePage::clearFields() {
    for (QLineEdit* box : {diameter, wall, spec, volume, weight})
        box->clear();
}

void SpherePage::onHollowSphereClicked() {
    clearFields();
    toolkit::SetWhiteBackground(wall, true);
    results->setTitle(U("空心球重量计算"));
    specLabel->setText(U("空心球规格："));
    showDrawing(U(HollowDrawing));
    diameter->setFocus();
}

void SpherePage::onSolidSphereClicked() {
    clearFields();
    toolkit::SetInputEnabled(wall, false);
    results->setTitle(U("实心球重量计算"));
    specLabel->setText(U("实心球规格："));
    showDrawing(U(SolidDrawing));
    diameter->setFocus();
}

void SpherePage::onDensityChanged() {
    if (!volume->text().isEmpty())
        showWeight();
}

std::optional<MaterialRule> SpherePage::materialRule() const {
    MaterialRule rule;
    if (solid->isChecked())
        rule.textTest = diameter->text();
    else if (hollow->isChecked())
        rule.factorTexts = {diameter->text(), wall->text()};
    else
        return std::nullopt;
    rule.spec = spec->text();
    rule.size = SizeForm::None;
    rule.weight = weight->text();
    rule.remark = true;
    return rule;
}

} // namespace qv
