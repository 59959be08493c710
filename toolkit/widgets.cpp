#include "toolkit/widgets.h"

#include "toolkit/lifetime.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>
#include <QTranslator>

#include <algorithm>
#include <cmath>

namespace qv::toolkit {

namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
           0.0722 * Linear(colour.blueF());
}

constexpr double ReadableContrast = 4.5;

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableRed(const QColor& ground) {
    const QColor red(255, 0, 0);
    if (ContrastRatio(red, ground) >= ReadableContrast)
        return red;
    // Pure red lies between black and white in luminance: away from the ground's side.
    const bool lightGround = Luminance(ground) > Luminance(red);
    for (int step = 1; step <= 255; ++step) {
        const QColor candidate = lightGround ? QColor(255 - step, 0, 0) : QColor(255, step, step);
        if (ContrastRatio(candidate, ground) >= ReadableContrast)
            return candidate;
    }
    return lightGround ? QColor(Qt::black) : QColor(Qt::white);
}

QString RedToolTip(const QString& text) {
    // Rich text wraps between any two CJK signs; the tip stays on one line.
    const QColor red = ReadableRed(QToolTip::palette().color(QPalette::Inactive, QPalette::ToolTipBase));
    return QStringLiteral("<p style=\"white-space:pre; color:%1\">").arg(red.name()) + text.toHtmlEscaped() +
           QStringLiteral("</p>");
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
        commit();
}

void LengthEdit::focusOutEvent(QFocusEvent* event) {
    SelectAllLineEdit::focusOutEvent(event);
    // Switching to another program or opening a menu is no leaving of the box.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        commit();
}

void CommitPendingEdit(QWidget* window) {
    if (auto* length = qobject_cast<LengthEdit*>(window->focusWidget()))
        length->commit();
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

namespace {

// Room beside an item's text on each side of an open list.
constexpr int ListItemMargin = 8;

// The application's style with lists that open under their box.
class ListUnderBoxStyle : public QProxyStyle {
  public:
    ListUnderBoxStyle() : QProxyStyle(QApplication::style()->name()) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

} // namespace

void ListUnderBox(QComboBox* combo, int rows) {
    static QPointer<ListUnderBoxStyle> style;
    if (!style) {
        style = new ListUnderBoxStyle;
        style->setParent(QCoreApplication::instance());
    }
    combo->setStyle(style);
    combo->setMaxVisibleItems(rows);
    // The list may be wider than its box: every item whole beside the scroll bar.
    const auto fitWidth = [combo] {
        QAbstractItemView* view = combo->view();
        const QFontMetrics metrics = view->fontMetrics();
        int widest = 0;
        for (int i = 0; i < combo->count(); ++i)
            widest = std::max(widest, metrics.horizontalAdvance(combo->itemText(i)));
        const int scrollBar = combo->count() > combo->maxVisibleItems()
                                  ? view->style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                                  : 0;
        view->setMinimumWidth(widest + 2 * ListItemMargin + scrollBar + 2 * view->frameWidth());
    };
    fitWidth();
    QObject::connect(combo->model(), &QAbstractItemModel::rowsInserted, combo, fitWidth);
    QObject::connect(combo->model(), &QAbstractItemModel::rowsRemoved, combo, fitWidth);
    QObject::connect(combo->model(), &QAbstractItemModel::modelReset, combo, fitWidth);
}

Picture::Picture(const QString& resource, QWidget* parent)
    : QWidget(parent), source(resource), renderer(new QSvgRenderer(resource, this)) {}

void Picture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (renderer->isValid())
        renderer->render(&painter, drawingRect());
}

QRectF Picture::drawingRect() const {
    QSizeF size = renderer->defaultSize();
    size.scale(QSizeF(width(), height()), Qt::KeepAspectRatio);
    return {(width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height()};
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

void OneLineItemDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    option->features &= ~QStyleOptionViewItem::WrapText;
    option->textElideMode = Qt::ElideRight;
}

bool OneLineItemDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                    const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip || !view || !index.isValid() ||
        index.data(Qt::ToolTipRole).isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget* widget = cell.widget ? cell.widget : view;
    const QStyle* style = widget->style();
    // The style draws the text inside a margin on each side of its rectangle.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const int room = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget).width() - 2 * margin;
    if (cell.fontMetrics.horizontalAdvance(cell.text) <= room)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QToolTip::showText(event->globalPos(), cell.text, view->viewport(), option.rect);
    return true;
}

namespace {
const char* const OutputProperty = "qvOutput";
}

void MakeInput(QLineEdit* box) {
    if (box->property(OutputProperty).isValid())
        box->setProperty(OutputProperty, false);
    box->setReadOnly(false);
    box->setFocusPolicy(Qt::StrongFocus);
    box->setFrame(true);
    SetWhiteBackground(box, box->isEnabled());
}

void MakeDecimalInput(QLineEdit* box) {
    MakeInput(box);
    // Digits with one optional point; no sign, no exponent.
    static const QRegularExpression decimal(QStringLiteral("[0-9]*\\.?[0-9]*"));
    box->setValidator(new QRegularExpressionValidator(decimal, box));
}

namespace {

// Whether the box's text fits in it whole.
bool ShowsWholeText(const QLineEdit* box) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QMargins margins = box->textMargins();
    // The box keeps two pixels of room on each side of its text.
    const int room = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).width() -
                     margins.left() - margins.right() - 4;
    return box->fontMetrics().horizontalAdvance(box->text()) <= room;
}

// A line edit scrolls to the end of a text that is written into it; an output
// shows its text from the first character instead, its most significant digit,
// and holds the whole text in its tooltip while the box is too narrow for it.
class OutputStart : public QObject {
  public:
    explicit OutputStart(QLineEdit* output) : QObject(output), box(output) {
        box->installEventFilter(this);
        // The text a user reads or edits in a focused output stays where the user works.
        connect(box, &QLineEdit::textChanged, this, [this] {
            if (box->isReadOnly() || !box->hasFocus())
                toStart();
        });
        // Writing the text the box holds sends the cursor to its end without a text change.
        connect(box, &QLineEdit::cursorPositionChanged, this, [this] {
            if (!box->hasFocus())
                toStart();
        });
    }

    void toStart() {
        if (box->property(OutputProperty).toBool())
            box->setCursorPosition(0);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != box || !box->property(OutputProperty).toBool())
            return false;
        if (event->type() == QEvent::FocusOut) {
            // As the box keeps its selection when the window or a menu takes the focus, so its place.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                toStart();
        } else if (event->type() == QEvent::ToolTip && box->toolTip().isEmpty()) {
            if (!ShowsWholeText(box)) {
                QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), box->text(), box);
                return true;
            }
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        return false;
    }

  private:
    QLineEdit* box;
};

} // namespace

void MakeOutput(QLineEdit* box) {
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
    box->setFrame(false);
    SetWhiteBackground(box, false);
    // A box may turn from input to output and back; it gets its watcher once.
    if (!box->property(OutputProperty).isValid())
        new OutputStart(box);
    box->setProperty(OutputProperty, true);
    box->setCursorPosition(0);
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

QString TabLook(const QString& tab, const QString& current) {
    // The current tab's thicker top edge takes the room of the others' margin: captions stay level.
    return tab +
           QStringLiteral(" { margin-top: 2px; border: 1px solid #9a9a9a; border-bottom: none;"
                          " background: #d9d9d9; color: #4a4a4a; }") +
           tab + QStringLiteral(":hover:!") + current.mid(1) + QStringLiteral(" { background: #e6e6e6; }") +
           tab + current +
           QStringLiteral(" { margin-top: 0px; border-top: 3px solid #2b5797;"
                          " background: palette(window); color: palette(window-text); }");
}

void MakeInnerTabs(QTabWidget* tabs) {
    tabs->setUsesScrollButtons(false);
    // Neighbouring tabs share their side border, which leaves each caption 4 px of padding.
    tabs->tabBar()->setStyleSheet(TabLook(QStringLiteral("QTabBar::tab"), QStringLiteral(":selected")) +
                                  QStringLiteral("QTabBar::tab { padding: 2px 4px 5px 4px; }"
                                                 "QTabBar::tab:!first { margin-left: -1px; }"));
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

namespace {

bool IsRadio(const QWidget* widget) {
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    return button && button->isCheckable() && button->autoExclusive();
}

// Of radios that exclude each other Tab stops at the checked one, at the first
// while none is checked. (Qt's own rule, the one last focused, would stop at
// none after a mode set from the program.)
bool IsTabStopOfItsGroup(const QAbstractButton* radio) {
    const QWidget* group = radio->parentWidget();
    if (!group)
        return true;
    const QAbstractButton* first = nullptr;
    for (const QAbstractButton* other : group->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        if (!IsRadio(other))
            continue;
        if (other->isChecked())
            return other == radio;
        if (!first)
            first = other;
    }
    return first == radio;
}

bool TakesTab(QWidget* window, QWidget* widget) {
    if (!window->isAncestorOf(widget) || widget->focusProxy() || !widget->isVisibleTo(window) ||
        !widget->isEnabled())
        return false;
    if (IsRadio(widget)) {
        if (widget->focusPolicy() == Qt::NoFocus ||
            !IsTabStopOfItsGroup(qobject_cast<const QAbstractButton*>(widget)))
            return false;
    } else if (!(widget->focusPolicy() & Qt::TabFocus)) {
        return false;
    }
    // A control under a grown tab or right of a folded window is not seen.
    const QWidget* top = window->childAt(widget->mapTo(window, widget->rect().center()));
    return top && (top == widget || widget->isAncestorOf(top));
}

} // namespace

bool FocusNextInput(QWidget* window, bool next) {
    QWidget* start = window->focusWidget();
    if (!start)
        start = window;
    QWidget* widget = start;
    do {
        widget = next ? widget->nextInFocusChain() : widget->previousInFocusChain();
        if (TakesTab(window, widget)) {
            widget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    } while (widget != start);
    return false;
}

void SetTabOrder(std::initializer_list<QWidget*> order) {
    QWidget* previous = nullptr;
    for (QWidget* widget : order) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

bool LoadToolkitTranslation() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qt"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

void UseSimplifiedChineseFaces() {
    // The SC faces of the usual desktops; the first one installed draws.
    static const char* const faces[] = {
        "Noto Sans CJK SC",
        "Source Han Sans SC",
        "Source Han Sans CN",
        "Noto Sans SC",
        "Microsoft YaHei",
        "PingFang SC",
        "Hiragino Sans GB",
        "WenQuanYi Micro Hei",
        "WenQuanYi Zen Hei",
        "Sarasa Gothic SC",
        "SimHei",
        "SimSun",
    };
    QFont font = QApplication::font();
    // The family the desktop's font resolves to comes first: an alias such as
    // "Sans Serif" is no family, and the first real one of the list would draw
    // every text.
    QStringList families{QFontInfo(font).family()};
    for (const char* face : faces)
        families.append(QString::fromLatin1(face));
    for (const QString& family : font.families())
        if (!families.contains(family))
            families.append(family);
    font.setFamilies(families);
    QApplication::setFont(font);
}

int ScreenWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

QRect AvailableScreenArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace qv::toolkit
