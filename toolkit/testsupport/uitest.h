// Moves of a user for widget tests: find a control by name, type, press
// Enter, click, pick, switch tabs, and answer modal messages.
#pragma once

#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

// Failing comparisons print texts readably, not as bytes.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

class QAbstractButton;
class QDialog;
class QLabel;
class QComboBox;
class QListWidget;
class QMenu;
class QTabWidget;

namespace qv::toolkit {
class PageStrip;
}

namespace qv::test {

QWidget* FindWidget(const QWidget* root, const char* name);

template <typename T>
T* Find(const QWidget* root, const char* name) {
    QWidget* widget = FindWidget(root, name);
    T* typed = qobject_cast<T*>(widget);
    EXPECT_NE(typed, nullptr) << "no control " << name << " of the expected kind";
    return typed;
}

QString Text(const QWidget* root, const char* name); // a line edit's text

void Settle();                                   // runs pending events
void FlushDeletes();                             // runs deferred deletions, then pending events
void ClickInto(QWidget* widget);                 // a mouse click that gives the focus
void Type(QWidget* widget, const QString& text); // click into the field, replace its text
void TypeText(const QWidget* root, const char* name, const QString& text);
void PressEnter(QWidget* widget);
void PressKey(QWidget* widget, Qt::Key key);
// An Alt key holds its button down until it clicks it a moment later:
// PressMnemonic returns once that click has landed. A mouse click on the
// button meanwhile lets it up early, so racing moves wait on their own.
void PressMnemonic(QWidget* focus, Qt::Key key);
void WaitForMnemonicClicks(); // until no button of any window is held down
void Click(QAbstractButton* button);
void Pick(QComboBox* combo, int index);     // through the open list, as a user picks
void Pick(QListWidget* list, int row);      // a click on the row, scrolled into sight first
void ChooseMenuItem(QMenu* menu, int item); // a click on the item of the open menu
void OpenAndCloseList(QComboBox* combo);    // opens the list and closes it unpicked
// What a box's open list shows, in screen coordinates: opened, measured and closed unpicked.
struct ShownList {
    QRect box;
    QRect list;
    int rows;     // whole rows in sight
    bool scrolls; // a scroll bar reaches the rest
};
ShownList OpenList(QComboBox* combo);
void SwitchTab(toolkit::PageStrip* strip, int index);
void SwitchTab(QTabWidget* tabs, int index);
// Hovers the widget (at a point of it, its centre by default) until its
// tooltip shows; returns the tip's label or null.
QLabel* HoverToolTip(QWidget* widget, QPoint at = QPoint(-1, -1));

// Records every modal dialog that opens while it lives: presses OK on a
// message box and cancels any other dialog.
class MessageCatcher {
  public:
    struct Message {
        QString title;
        QString text;
        QString kind;   // the dialog's class: QMessageBox, QPrintDialog, ...
        QString button; // the text of a message box's button
    };
    MessageCatcher();
    ~MessageCatcher();
    MessageCatcher(const MessageCatcher&) = delete;
    MessageCatcher& operator=(const MessageCatcher&) = delete;

    const std::vector<Message>& messages() const { return seen; }
    void clear() { seen.clear(); }

  private:
    void poll();
    std::vector<Message> seen;
    class QTimer* timer;
};

// Runs `act` on the next modal dialog once it is open and settled, then rejects it.
class OnNextDialog {
  public:
    explicit OnNextDialog(std::function<void(QDialog*)> act);

    bool ran() const { return done; }

  private:
    std::function<void(QDialog*)> act;
    QTimer timer;
    bool done = false;
};

} // namespace qv::test
