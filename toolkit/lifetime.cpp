#include "toolkit/lifetime.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

namespace qv::toolkit {

namespace {

int openWindows = 0;
std::function<void()> onLastWindowGone = [] { QCoreApplication::quit(); };

// The dialogs that RunModal runs, outermost first; their loops nest in this order.
std::vector<QPointer<QDialog>> modalRuns;
// Windows held back from deletion until the modal loops have ended.
std::vector<QPointer<QWidget>> held;
// Windows on their way out: held, or released and not yet deleted.
std::vector<QPointer<QWidget>> ending;
// Held windows, which only a Reaper deletes: a deferred deletion of theirs
// posted inside a loop may still be queued when the loop has ended.
std::vector<QPointer<QWidget>> reaped;

bool Contains(const std::vector<QPointer<QWidget>>& windows, const QWidget* window) {
    return std::any_of(windows.begin(), windows.end(),
                       [window](const QPointer<QWidget>& w) { return w.data() == window; });
}

void MarkEnding(QWidget* window) {
    std::erase_if(ending, [](const QPointer<QWidget>& w) { return w.isNull(); });
    if (!Contains(ending, window))
        ending.emplace_back(window);
}

void Hold(QWidget* window) {
    MarkEnding(window);
    std::erase_if(reaped, [](const QPointer<QWidget>& w) { return w.isNull(); });
    if (!Contains(held, window)) {
        held.emplace_back(window);
        reaped.emplace_back(window);
    }
    window->hide();
    // Its own dialogs end their loops, innermost first, Qt's own ones opened
    // from them (a page set-up from the preview) included; another window's
    // dialog runs on.
    const QList<QDialog*> dialogs = window->findChildren<QDialog*>();
    for (auto dialog = dialogs.rbegin(); dialog != dialogs.rend(); ++dialog)
        if ((*dialog)->isVisible())
            (*dialog)->reject();
}

// Deletes its window when it is deleted itself: a deferred deletion posted
// from the handler that ran the outermost dialog waits until that handler has
// returned, which the window's own deferred deletion, posted deeper, did not.
class Reaper : public QObject {
  public:
    explicit Reaper(QWidget* window) : target(window) {}
    ~Reaper() override { delete target.data(); }

  private:
    QPointer<QWidget> target;
};

void ReleaseHeld() {
    for (const QPointer<QWidget>& window : std::exchange(held, {}))
        if (window)
            (new Reaper(window))->deleteLater();
}

// Holds back a tracked window's deferred deletion while a modal loop runs:
// Qt delivers a deletion asked for inside the loop inside that same loop.
class DeletionGate : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::DeferredDelete || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (modalRuns.empty())
            return Contains(reaped, window);
        Hold(window);
        return true;
    }
};

QObject* Gate() {
    static QPointer<DeletionGate> gate;
    if (!gate)
        gate = new DeletionGate;
    return gate;
}

// A modal dialog blocks only the window it belongs to. The tray icon is a
// window of its own: an application-modal dialog would leave it deaf to
// clicks, and a user who minimised the dialog without a way back. Qt's own
// dialogs opened from ours (the print dialog of the preview) are made so too,
// as they show and before their window maps.
class WindowModality : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!widget->isWindow() || !widget->parentWidget() ||
            widget->windowModality() != Qt::ApplicationModal)
            return false;
        widget->setWindowModality(Qt::WindowModal);
        // Shown modal already, the widget does not pass the change on to its window.
        if (QWindow* handle = widget->windowHandle())
            handle->setModality(Qt::WindowModal);
        return false;
    }
};

void KeepDialogsModalToTheirWindow() {
    static QPointer<WindowModality> filter;
    if (!filter) {
        filter = new WindowModality;
        qApp->installEventFilter(filter);
    }
}

} // namespace

void WindowLifetime::Track(QWidget* window) {
    ++openWindows;
    window->installEventFilter(Gate());
    QObject::connect(window, &QObject::destroyed, qApp, [] {
        if (--openWindows == 0 && onLastWindowGone)
            onLastWindowGone();
    });
}

int WindowLifetime::OpenCount() {
    return openWindows;
}

void WindowLifetime::SetOnLastWindowGone(std::function<void()> action) {
    onLastWindowGone = std::move(action);
}

void WindowLifetime::Destroy(QWidget* window) {
    if (!window)
        return;
    MarkEnding(window);
    // The messages close now, not only when Qt gets round to the deletion;
    // the window then goes once the handler below them has returned.
    if (!modalRuns.empty()) {
        Hold(window);
        return;
    }
    window->deleteLater();
}

bool WindowLifetime::Ending(const QWidget* widget) {
    return widget && Contains(ending, widget->window());
}

int WindowLifetime::RunModal(QDialog* dialog) {
    const QPointer<QDialog> guard(dialog);
    int result = QDialog::Rejected;
    if (!Ending(dialog->parentWidget())) {
        KeepDialogsModalToTheirWindow();
        modalRuns.emplace_back(dialog);
        result = dialog->exec();
        modalRuns.pop_back();
        if (modalRuns.empty())
            ReleaseHeld();
    }
    delete guard.data();
    return result;
}

} // namespace qv::toolkit
