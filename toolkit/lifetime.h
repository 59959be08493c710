// How long windows live: the program ends with its last window, and a window
// is destroyed only when no handler of it can still be running.
#pragma once

#include <functional>

class QDialog;
class QWidget;

namespace qv::toolkit {

class WindowLifetime {
  public:
    // Counts the window until it is destroyed, hidden windows included, and
    // guards its deferred deletion (deleteLater, a close with WA_DeleteOnClose)
    // as Destroy describes.
    static void Track(QWidget* window);
    static int OpenCount();
    // What happens when the last window goes; quitting the event loop by default.
    static void SetOnLastWindowGone(std::function<void()> action);

    // Destroys a tracked window once the handler asking for it has returned.
    // Asked inside a modal dialog's loop, say from the tray menu, the handler
    // that opened the dialog is still running below the loop: the window's own
    // dialogs are then closed at once and the window goes only when the
    // outermost dialog has returned and the handler that opened it has returned.
    static void Destroy(QWidget* window);
    // Whether the widget's window waits to be destroyed.
    static bool Ending(const QWidget* widget);

    // Runs the dialog modally and deletes it afterwards if it still exists. A
    // dialog of an ending window is not shown: the result is then Rejected.
    // The dialog, and any dialog opened from it, blocks only its own window,
    // so the tray icon and the program's other windows still answer.
    static int RunModal(QDialog* dialog);
};

} // namespace qv::toolkit
