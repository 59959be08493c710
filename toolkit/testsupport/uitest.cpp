#include "toolkit/testsupport/uitest.h"

#include "toolkit/pagestrip.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace qv::test {

QWidget* FindWidget(const QWidget* root, const char* name) {
    const QString wanted = QString::fromUtf8(name);
    if (root->objectName() == wanted)
        return const_cast<QWidget*>(root);
    return root->findChild<QWidget*>(wanted);
}

QString Text(const QWidget* root, const char* name) {
    const auto* box = Find<QLineEdit>(root, name);
    return box ? box->text() : QString();
}

void Settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Settle();
}

void ClickInto(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
    Settle();
}

void Type(QWidget* widget, const QString& text) {
    ClickInto(widget);
    if (auto* box = qobject_cast<QLineEdit*>(widget))
        box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(widget, Qt::Key_Delete);
    for (const QChar character : text) {
        // Qt's key helpers take ASCII only; other characters arrive as the text of a key.
        if (character.unicode() < 0x80)
            QTest::keyClick(widget, character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
    Settle();
}

void TypeText(const QWidget* root, const char* name, const QString& text) {
    if (QWidget* widget = FindWidget(root, name))
        Type(widget, text);
    else
        ADD_FAILURE() << "no control " << name;
}

void PressEnter(QWidget* widget) {
    PressKey(widget, Qt::Key_Return);
}

void PressKey(QWidget* widget, Qt::Key key) {
    QTest::keyClick(widget, key);
    Settle();
}

void PressMnemonic(QWidget* focus, Qt::Key key) {
    QTest::keyClick(focus, key, Qt::AltModifier);
    WaitForMnemonicClicks();
    Settle();
}

void WaitForMnemonicClicks() {
    const auto anyDown = [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            for (const QAbstractButton* button : top->findChildren<QAbstractButton*>())
                if (button->isDown())
                    return true;
        return false;
    };
    // The click is due 100 ms after the key; a loaded machine may take longer.
    (void)QTest::qWaitFor([&] { return !anyDown(); }, 5000);
}

void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
}

void Pick(QComboBox* combo, int index) {
    combo->showPopup();
    Settle();
    QAbstractItemView* view = combo->view();
    view->setCurrentIndex(combo->model()->index(index, combo->modelColumn()));
    QTest::keyClick(view, Qt::Key_Return);
    Settle();
}

void Pick(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    Settle();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    Settle();
}

void ChooseMenuItem(QMenu* menu, int item) {
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().value(item)).center());
}

void OpenAndCloseList(QComboBox* combo) {
    OpenList(combo);
}

ShownList OpenList(QComboBox* combo) {
    combo->showPopup();
    Settle();
    QAbstractItemView* view = combo->view();
    const QWidget* list = view->window();
    const int rowHeight = std::max(1, view->sizeHintForRow(0));
    const ShownList shown{QRect(combo->mapToGlobal(QPoint()), combo->size()), list->geometry(),
                          view->viewport()->height() / rowHeight, view->verticalScrollBar()->isVisible()};
    QTest::keyClick(view, Qt::Key_Escape);
    Settle();
    return shown;
}

void SwitchTab(toolkit::PageStrip* strip, int index) {
    Click(strip->tabButton(index));
}

void SwitchTab(QTabWidget* tabs, int index) {
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    Settle();
}

QLabel* HoverToolTip(QWidget* widget, QPoint at) {
    if (at == QPoint(-1, -1))
        at = widget->rect().center();
    QHelpEvent hover(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &hover);
    Settle();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("qtooltip_label") && top->isVisible())
            return qobject_cast<QLabel*>(top);
    return nullptr;
}

OnNextDialog::OnNextDialog(std::function<void(QDialog*)> act) : act(std::move(act)) {
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, &timer, [this] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            timer.stop();
            done = true;
            Settle(); // the dialog settles its size and zoom
            this->act(dialog);
            dialog->reject();
        }
    });
    timer.start();
}

MessageCatcher::MessageCatcher() : timer(new QTimer) {
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [this] { poll(); });
    timer->start();
}

MessageCatcher::~MessageCatcher() {
    delete timer;
}

void MessageCatcher::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) {
        seen.push_back({modal->windowTitle(), QString(),
                        QString::fromLatin1(modal->metaObject()->className()), QString()});
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        return;
    }
    const QList<QAbstractButton*> buttons = box->buttons();
    seen.push_back({box->windowTitle(), box->text(), QStringLiteral("QMessageBox"),
                    buttons.isEmpty() ? QString() : buttons.front()->text()});
    // As on a desktop, the window under the message becomes active again when it closes.
    if (QWidget* owner = box->parentWidget())
        QTimer::singleShot(0, owner->window(),
                           [window = owner->window()] { QApplication::setActiveWindow(window); });
    EXPECT_EQ(buttons.size(), 1) << "a message has one button";
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon) << "a message has no icon";
    if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        ok->click();
    else
        box->reject();
}

} // namespace qv::test
