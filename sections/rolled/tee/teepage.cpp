#include "sections/rolled/tee/teepage.h"

#include "eval/numtext.h"
#include "sections/pagelayout.h"
#include "sections/rolled/tee/teecatalogues.h"
#include "sections/rolled/tee/teeformulas.h"
#include "sections/seriespicker.h"
#include "toolkit/widgets.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include <functional>
#include <utility>

namespace qv {

using toolkit::U;

using namespace layout;

namespace {

// Kept for the life of the program, not of a window.
float userTeeArea = 0;

constexpr int InnerTabWidth = 192;
constexpr int InnerTabHeight = 108;

const char* const CatalogueCaption = "热轧T型钢重量计算";
const char* const UserCaption = "自定义截面T型钢重量计算";

// A dimension box selects its whole text on focus only while it is an input.
class DimensionEdit : public QLineEdit {
  public:
    DimensionEdit(std::function<bool()> isInput, QWidget* parent)
        : QLineEdit(parent), isInput(std::move(isInput)) {}

  protected:
    void focusInEvent(QFocusEvent* event) override {
        const bool hadSelection = hasSelectedText();
        QLineEdit::focusInEvent(event);
        selectAfterMouse = false;
        if (isInput()) {
            selectAll();
            // A mouse press that brought the focus would place the cursor; select again after it.
            selectAfterMouse = event->reason() == Qt::MouseFocusReason;
        } else if (!hadSelection && hasSelectedText()) {
            deselect(); // Qt selects on Tab; an output selects nothing
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        QLineEdit::mousePressEvent(event);
        if (selectAfterMouse)
            selectAll();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        QLineEdit::mouseReleaseEvent(event);
        if (selectAfterMouse) {
            selectAll();
            selectAfterMouse = false;
        }
    }

  private:
    std::function<bool()> isInput;
    bool selectAfterMouse = false;
};

} // namespace

float UserTeeArea() {
    return userTeeArea;
}

TeePage::TeePage(PageHost& host, QWidget* parent) : SectionPage(host, parent) {
    innerTab = Named(new QTabWidget(this), "热轧夹T");
    innerTab->setGeometry(4, 4, InnerTabWidth, InnerTabHeight);
    toolkit::MakeInnerTabs(innerTab);

    auto* dims = new QGroupBox(U("截面特性："), this);
    dims->setGeometry(200, 4, 290, 108);
    Caption(dims, "高度(h)：", 8, 18, 62);
    height = dimensionBox(dims, "热轧高度T", 72, 18);
    Caption(dims, "宽度(b)：", 8, 40, 62);
    width = dimensionBox(dims, "热轧宽度T", 72, 40);
    Caption(dims, "腹板(tw)：", 8, 62, 62);
    web = dimensionBox(dims, "热轧腹板T", 72, 62);
    Caption(dims, "翼缘(t)：", 146, 18, 62);
    flange = dimensionBox(dims, "热轧翼缘T", 210, 18);
    Caption(dims, "圆角(r)：", 146, 40, 62);
    radius = dimensionBox(dims, "热轧圆角T", 210, 40);
    Caption(dims, "单位：(mm)", 146, 84, 80);

    results = Named(new QGroupBox(U(CatalogueCaption), this), "计算组T");
    results->setGeometry(4, 114, 300, 142);
    Caption(results, "T型钢规格：", 8, 18, 104);
    spec = Output(results, "型材规格T", 112, 18, 180);
    Caption(results, "横截面积(c㎡)：", 8, 42, 104);
    area = Output(results, "截面积T", 112, 42, 100);
    Caption(results, "单位重量(Kg/m)：", 8, 66, 104);
    unitWeight = Output(results, "单重T", 112, 66, 100);
    Caption(results, "计算长度   ：", 8, 90, 104);
    auto* lengthInput = Named(new toolkit::LengthEdit(results), "长度T");
    lengthInput->setGeometry(112, 90, 100, 20);
    toolkit::MakeInput(lengthInput);
    connect(lengthInput, &toolkit::LengthEdit::commitRequested, this, &TeePage::onLengthCommitted);
    length = lengthInput;
    Caption(results, "重量统计(Kg)：", 8, 114, 104);
    weight = Output(results, "重量T", 112, 114, 130);

    auto* drawing = Named(new toolkit::Picture(QStringLiteral(":/drawings/tee.svg"), this), "T形图");
    drawing->setGeometry(310, 118, 180, 138);

    const CatalogueFields fields{spec, height, width, web, flange, radius, area, unitWeight, length, weight};
    edition98 = new SeriesPicker(TeeCatalogue(CatalogueEdition::Edition98), fields, this);
    edition05 = new SeriesPicker(TeeCatalogue(CatalogueEdition::Edition05), fields, this);
    innerTab->addTab(edition98->buildPage({nullptr, nullptr, nullptr, "主框T98", "次框T98"}), U("热轧98版"));
    innerTab->addTab(edition05->buildPage({nullptr, nullptr, nullptr, "主框T05", "次框T05"}), U("热轧05版"));
    innerTab->addTab(buildUserPage(), U("自定义截面"));
    innerTab->setTabToolTip(0, toolkit::RedToolTip(Text(EditionStandard(CatalogueEdition::Edition98))));
    innerTab->setTabToolTip(1, toolkit::RedToolTip(Text(EditionStandard(CatalogueEdition::Edition05))));
    innerTab->setTabToolTip(2, toolkit::RedToolTip(U("自定义截面的T型钢")));

    // The tab comes first, then the lists in it, the dimensions and the length.
    toolkit::SetTabOrder({edition05->sizeList(), height, width, web, flange, radius, length});
    for (QLineEdit* box : {height, width, web, flange, radius})
        connect(box, &QLineEdit::textChanged, this, &TeePage::onUserTeeDimensionChanged);
    connect(innerTab, &QTabWidget::currentChanged, this, &TeePage::onTeeTabChanged);
}

QLineEdit* TeePage::dimensionBox(QWidget* parent, const char* name, int x, int y) {
    auto* box = Named(
        new DimensionEdit([this] { return currentInnerPage() == RolledTabPage::UserDefined; }, parent), name);
    box->setGeometry(x, y, 60, 20);
    toolkit::MakeOutput(box);
    return box;
}

QWidget* TeePage::buildUserPage() {
    auto* page = new QWidget;
    Caption(page, "请在右侧编辑框\n中输入实际尺寸：", 12, 16, 170, 44);
    return page;
}

RolledTabPage TeePage::currentInnerPage() const {
    return static_cast<RolledTabPage>(innerTab->currentIndex());
}

bool TeePage::usesDensity() const {
    return currentInnerPage() == RolledTabPage::UserDefined;
}

QWidget* TeePage::focusField() const {
    return usesDensity() ? height : length;
}

void TeePage::onTeeTabChanged() {
    edition98->detach();
    edition05->detach();
    // Dimensions first: on the user-defined page each cleared one recomputes, then the outputs end empty.
    for (QLineEdit* box : {height, width, web, flange, radius, spec, area, unitWeight, length, weight})
        box->clear();

    const bool user = currentInnerPage() == RolledTabPage::UserDefined;
    if (user)
        userTeeArea = 0;
    for (QLineEdit* box : {height, width, web, flange, radius}) {
        if (user)
            toolkit::MakeInput(box);
        else
            toolkit::MakeOutput(box);
    }
    results->setTitle(U(user ? UserCaption : CatalogueCaption));
    if (user)
        height->setFocus();
    else
        length->setFocus();
    host.setDensityControlsVisible(user);
}

void TeePage::onLengthCommitted() {
    const std::optional<double> committed = CommitLength(length);
    if (!committed)
        return;
    if (currentInnerPage() == RolledTabPage::UserDefined)
        weight->setText(Number(static_cast<double>(userTeeArea) * density() * *committed / 10, 3));
    else
        weight->setText(Number(FieldNumber(unitWeight) * *committed, 3));
}

void TeePage::onUserTeeDimensionChanged() {
    if (currentInnerPage() != RolledTabPage::UserDefined)
        return;
    spec->setText(U("T") + height->text() + U("*") + width->text() + U("*") + web->text() + U("*") +
                  flange->text());
    const double a = TeeSectionArea(FieldNumber(height), FieldNumber(width), FieldNumber(web),
                                    FieldNumber(flange), FieldNumber(radius));
    userTeeArea = static_cast<float>(a);
    // Everything after works from the float, widened back.
    const double held = userTeeArea;
    area->setText(Number(held, 2));
    unitWeight->setText(Number(held * density() / 10, 2));
    const double l = length->text().isEmpty() ? 0.0 : EvaluateField(length);
    weight->setText(Number(held * density() * l / 10, 3));
}

void TeePage::onDensityChanged() {
    if (currentInnerPage() != RolledTabPage::UserDefined || length->text().isEmpty())
        return;
    const double l = EvaluateField(length);
    const double a = userTeeArea;
    const double rho = density();
    unitWeight->setText(Number(a * rho / 10, 2));
    weight->setText(Number(a * rho * l / 10, 3));
}

std::optional<MaterialRule> TeePage::materialRule() const {
    MaterialRule rule;
    rule.spec = spec->text();
    rule.size = SizeForm::Length;
    rule.sizeTexts = {length->text()};
    rule.weight = weight->text();
    if (currentInnerPage() == RolledTabPage::UserDefined) {
        // Never the fillet radius: a section without fillets is complete.
        rule.factorTexts = {height->text(), width->text(), web->text(), flange->text(), length->text()};
        rule.remark = true;
    } else {
        rule.specLengthFactor = true;
        rule.factorTexts = {length->text()};
    }
    return rule;
}

} // namespace qv
