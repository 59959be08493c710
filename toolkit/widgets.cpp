#include "toolkit/widgets.h"

#include "toolkit/lifetime.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSvgRenderer>

namespace qv::toolkit {

QString RedToolTip(const QString& text) {
    return QStringLiteral("<span style=\"color:#ff0000\">") + text.toHtmlEscaped() +
           QStringLiteral("</span>");
}

SelectAllLineEdit::SelectAllLineEdit(QWidget* parent) : QLineEdit(parent) {}

void SelectAllLineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    selectAll();
    // A mouse press that brought the focus would place the cursor; select again after it.
    selectAfterMouse = event->reason() == Qt::MouseFocusReason;
}

void SelectAllLineEdit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (selectAfterMouse)
        selectAll();
}

void SelectAllLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (selectAfterMouse) {
        selectAll();
        selectAfterMouse = false;
    }
}

LengthEdit::LengthEdit(QWidget* parent) : SelectAllLineEdit(parent) {}

void LengthEdit::keyPressEvent(QKeyEvent* event) {
    SelectAllLineEdit::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit commitRequested();
}

void LengthEdit::focusOutEvent(QFocusEvent* event) {
    SelectAllLineEdit::focusOutEvent(event);
    // Switching to another program or opening a menu is no leaving of the box.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit commitRequested();
}

NotifyComboBox::NotifyComboBox(QWidget* parent) : QComboBox(parent) {}

void NotifyComboBox::showPopup() {
    QComboBox::showPopup();
    QWidget* list = view()->window();
    list->removeEventFilter(this);
    list->installEventFilter(this);
    listOpen = list->isVisible();
}

bool NotifyComboBox::eventFilter(QObject* watched, QEvent* event) {
    // The list window hides on a pick, on Escape, on a click outside and when
    // the program loses the focus: each is a closing of the list.
    if (event->type() == QEvent::Hide && listOpen && watched == view()->window()) {
        listOpen = false;
        // Qt closes the list before it applies the pick; report once the pick is done.
        QMetaObject::invokeMethod(this, &NotifyComboBox::listClosed, Qt::QueuedConnection);
    }
    return QComboBox::eventFilter(watched, event);
}

Picture::Picture(const QString& resource, QWidget* parent)
    : QWidget(parent), source(resource), renderer(new QSvgRenderer(resource, this)) {}

void Picture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!renderer->isValid())
        return;
    QSizeF size = renderer->defaultSize();
    size.scale(QSizeF(width(), height()), Qt::KeepAspectRatio);
    const QRectF target((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(),
                        size.height());
    renderer->render(&painter, target);
}

void Picture::mouseDoubleClickEvent(QMouseEvent* event) {
    QWidget::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

UprightLabel::UprightLabel(QWidget* parent) : QLabel(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
}

QSize UprightLabel::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    return {metrics.maxWidth() + 4, metrics.height() * static_cast<int>(text().size()) + 4};
}

void UprightLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics = fontMetrics();
    const int lineHeight = metrics.height();
    int y = (height() - lineHeight * static_cast<int>(text().size())) / 2;
    for (const QChar character : text()) {
        painter.drawText(QRect(0, y, width(), lineHeight), Qt::AlignCenter, QString(character));
        y += lineHeight;
    }
}

void UprightLabel::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit leftPressed();
}

void MakeInput(QLineEdit* box) {
    box->setReadOnly(false);
    box->setFrame(true);
    SetWhiteBackground(box, box->isEnabled());
}

void MakeDecimalInput(QLineEdit* box) {
    MakeInput(box);
    // Digits with one optional point; no sign, no exponent.
    static const QRegularExpression decimal(QStringLiteral("[0-9]*\\.?[0-9]*"));
    box->setValidator(new QRegularExpressionValidator(decimal, box));
}

void MakeOutput(QLineEdit* box) {
    box->setReadOnly(true);
    box->setFrame(false);
    SetWhiteBackground(box, false);
}

void SetInputEnabled(QWidget* input, bool enabled) {
    input->setEnabled(enabled);
    SetWhiteBackground(input, enabled);
}

namespace {
const char* const WhiteProperty = "qvWhiteBackground";
}

void SetWhiteBackground(QWidget* widget, bool white) {
    QPalette palette = widget->palette();
    const QColor colour = white ? QColor(Qt::white) : QApplication::palette().color(QPalette::Window);
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Button})
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, role, colour);
    widget->setPalette(palette);
    widget->setProperty(WhiteProperty, white);
}

bool HasWhiteBackground(const QWidget* widget) {
    return widget->property(WhiteProperty).toBool();
}

bool RunModal(QWidget* parent, QDialog* dialog) {
    const QPointer<QWidget> owner(parent);
    const int result = WindowLifetime::RunModal(dialog);
    return owner && !WindowLifetime::Ending(owner) && result == QDialog::Accepted;
}

bool ShowMessage(QWidget* parent, const QString& text, const QString& title) {
    const QPointer<QWidget> owner(parent);
    WindowLifetime::RunModal(new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent));
    return !parent || (owner && !WindowLifetime::Ending(owner));
}

int ScreenWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

} // namespace qv::toolkit
