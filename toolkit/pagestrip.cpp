#include "toolkit/pagestrip.h"

#include "toolkit/widgets.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace qv::toolkit {

namespace {
constexpr int RowGap = 2;
}

PageStrip::PageStrip(int columns, QWidget* parent)
    : QWidget(parent), columns(columns), tabs(new QGridLayout), group(new QButtonGroup(this)),
      stack(new QStackedWidget(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    tabs->setContentsMargins(0, 0, 0, 0);
    tabs->setSpacing(0);
    // A gap of ground between the rows, so that the current tab's top edge in
    // the second row does not read as the underline of the tab above it.
    tabs->setVerticalSpacing(RowGap);
    layout->addLayout(tabs);
    stack->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(stack, 1);
    group->setExclusive(true);
    connect(group, &QButtonGroup::idClicked, this, &PageStrip::setCurrentIndex);
}

int PageStrip::addTab(QWidget* page, const QString& caption, const QString& toolTip) {
    const int index = stack->addWidget(page);
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("pageTab"));
    // Styled on the button itself: a style sheet on the strip would reach every page's fields.
    button->setStyleSheet(TabLook(QStringLiteral("QToolButton"), QStringLiteral(":checked")) +
                          QStringLiteral("QToolButton { padding: 1px 1px 0px 1px; }")); // the gap's room
    button->setText(caption);
    button->setToolTip(RedToolTip(toolTip));
    button->setAccessibleName(caption);
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    group->addButton(button, index);
    tabs->addWidget(button, index / columns, index % columns);
    toolTips.append(toolTip);
    if (index == 0)
        button->setChecked(true);
    return index;
}

int PageStrip::count() const {
    return stack->count();
}
int PageStrip::currentIndex() const {
    return stack->currentIndex();
}
QWidget* PageStrip::widget(int index) const {
    return stack->widget(index);
}
QWidget* PageStrip::currentWidget() const {
    return stack->currentWidget();
}

QString PageStrip::tabText(int index) const {
    const QToolButton* button = tabButton(index);
    return button ? button->text() : QString();
}

QString PageStrip::tabToolTip(int index) const {
    return toolTips.value(index);
}

QToolButton* PageStrip::tabButton(int index) const {
    return qobject_cast<QToolButton*>(group->button(index));
}

void PageStrip::setCurrentIndex(int index) {
    if (index < 0 || index >= count())
        return;
    if (QAbstractButton* button = group->button(index))
        button->setChecked(true);
    if (index == stack->currentIndex())
        return;
    stack->setCurrentIndex(index);
    emit currentChanged(index);
}

} // namespace qv::toolkit
