// Thin window services over Qt Widgets that every page relies on.
#pragma once

#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStyledItemDelegate>

#include <initializer_list>

class QSvgRenderer;
class QTabWidget;

namespace qv::toolkit {

// A tooltip shown in red, as all page tooltips are: on one line, in a red
// that reads on the tooltip ground.
QString RedToolTip(const QString& text);

// The contrast of two colours as WCAG defines it, from 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);
// The red nearest pure red with a contrast of at least 4.5 to the ground:
// darker on a light ground, paler on a dark one.
QColor ReadableRed(const QColor& ground);

// Converts a UTF-8 literal; the project builds with QT_NO_CAST_FROM_ASCII.
inline QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Gives a control its name as objectName and accessible name, so tests and
// screen readers find it.
template <typename T>
T* Named(T* widget, const char* name) {
    widget->setObjectName(U(name));
    widget->setAccessibleName(U(name));
    return widget;
}

// An input that selects its whole text whenever it gains the focus, by mouse too.
class SelectAllLineEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit SelectAllLineEdit(QWidget* parent = nullptr);

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool selectAfterMouse = false;
};

// A length box: commits on Return or Enter and when the focus leaves it.
class LengthEdit : public SelectAllLineEdit {
    Q_OBJECT
  public:
    explicit LengthEdit(QWidget* parent = nullptr);

    // Commits the text as Enter or leaving the box does.
    void commit() { emit commitRequested(); }

  signals:
    void commitRequested();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// A button's Alt key clicks it and leaves the focus where it is: the pending
// edit of the window's focused input is committed first, as a click that takes
// the focus away from it commits it.
void CommitPendingEdit(QWidget* window);

// A drop-down list that reports when its list closes, however it closes, after
// any pick made with it.
class NotifyComboBox : public QComboBox {
    Q_OBJECT
  public:
    explicit NotifyComboBox(QWidget* parent = nullptr);
    void showPopup() override;

  signals:
    void listClosed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool listOpen = false;
};

// The drop-down list of a box opens under the box, at most so many rows high,
// with a scroll bar for the rest. (Some styles, Fusion among them, open the
// whole list over the box instead, as high as the screen.)
void ListUnderBox(QComboBox* combo, int rows);

// A drawing from the resources, rendered from its vector form at any scale.
class Picture : public QWidget {
    Q_OBJECT
  public:
    explicit Picture(const QString& resource, QWidget* parent = nullptr);
    QString resource() const { return source; }
    // Where the drawing goes: as large as fits, its proportions kept, centred.
    QRectF drawingRect() const;

  signals:
    void doubleClicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    QString source;
    QSvgRenderer* renderer;
};

// A narrow upright strip of text without background that reports a left press.
class UprightLabel : public QLabel {
    Q_OBJECT
  public:
    explicit UprightLabel(QWidget* parent = nullptr);
    QSize sizeHint() const override;

  signals:
    void leftPressed();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

// The cells of a list or grid each on one line: a text too wide for its cell
// shows its start and an ellipsis at the end, and the cell's tooltip holds the
// whole text. (A cell that wraps shows only its first line, cut to a sign.)
class OneLineItemDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

// Field looks: inputs are white with a border, outputs read-only without one
// on the default background. Tab runs through inputs only; an output takes the
// focus by click, to select and copy.
void MakeInput(QLineEdit* box);
void MakeDecimalInput(QLineEdit* box);
// An output shows its text from the first character, and the whole text in its
// tooltip when it does not fit.
void MakeOutput(QLineEdit* box);
// An input that a mode disables takes the default background; enabled, white.
void SetInputEnabled(QWidget* input, bool enabled);
void SetWhiteBackground(QWidget* widget, bool white);
bool HasWhiteBackground(const QWidget* widget);

// The style sheet of a row of tabs: the tabs (selector `tab`) set back on a
// darker ground, the current one (state `current`, ":selected" or ":checked")
// raised on the page's own ground under a coloured top edge. The inner tabs
// and the main page strip share it, so the open page reads alike in both.
QString TabLook(const QString& tab, const QString& current);

// An inner tab control of a page: every caption whole with room at both ends,
// the current tab marked by a coloured top edge and the page's own ground, the
// others set back on a darker ground; no scroll arrows.
void MakeInnerTabs(QTabWidget* tabs);

// Modal message: one OK button, no icon. The program may end from the tray
// while the message is open: the message then closes, the window goes once the
// calling handler has returned, and the result is false, so a caller goes on
// only when it is true.
[[nodiscard]] bool ShowMessage(QWidget* parent, const QString& text, const QString& title);

// Runs a modal dialog as the message runs; the dialog is deleted afterwards if
// it still exists. True when it was accepted and the parent is not ending.
bool RunModal(QWidget* parent, class QDialog* dialog);

// Tab and Shift+Tab inside a window: the next control of its tab chain that
// takes Tab, is shown, enabled and not covered by another control nor outside
// the window; of radios that exclude each other only the checked one. False
// when there is none.
bool FocusNextInput(QWidget* window, bool next);
// Puts controls in this tab order where their creation order is not the
// reading order; the others keep their places.
void SetTabOrder(std::initializer_list<QWidget*> order);

// Qt's own dialogs and buttons in Chinese, as the rest of the program: "确定",
// the print dialog, the print preview. False when the translation is missing.
bool LoadToolkitTranslation();

// Chinese text in its Simplified Chinese forms whatever the locale: the SC
// faces come first among the application font's fallbacks, on screen and on
// paper alike. Without them the fallback for Han text follows the locale and
// draws Japanese forms on an English desktop.
void UseSimplifiedChineseFaces();

int ScreenWidth();
// The part of the screen that windows may take, without panels and docks.
QRect AvailableScreenArea();

} // namespace qv::toolkit
