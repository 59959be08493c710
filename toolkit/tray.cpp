#include "toolkit/tray.h"

#include <QCursor>
#include <QDialog>
#include <QMenu>
#include <QWidget>

namespace qv::toolkit {

namespace {
std::optional<bool> availableOverride;
} // namespace

Tray::Tray(const QIcon& icon, const QString& tip, QObject* parent)
    : QObject(parent), icon_(new QSystemTrayIcon(icon, this)) {
    icon_->setToolTip(tip);
    connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        switch (reason) {
        case QSystemTrayIcon::Trigger:
            emit trayEvent(TrayClick);
            break;
        case QSystemTrayIcon::DoubleClick:
            emit trayEvent(TrayDoubleClick);
            break;
        case QSystemTrayIcon::Context:
            emit trayEvent(TrayMenuClick);
            break;
        case QSystemTrayIcon::MiddleClick:
            emit trayEvent(TrayMiddleClick);
            break;
        case QSystemTrayIcon::Unknown:
            break;
        }
    });
}

bool Tray::Available() {
    return availableOverride.value_or(QSystemTrayIcon::isSystemTrayAvailable());
}

void Tray::SetAvailableForTests(std::optional<bool> available) {
    availableOverride = available;
}

void Tray::install() {
    shown = true;
    if (QSystemTrayIcon::isSystemTrayAvailable())
        icon_->show();
}

void Tray::remove() {
    shown = false;
    icon_->hide();
}

QString Tray::tip() const {
    return icon_->toolTip();
}
QIcon Tray::icon() const {
    return icon_->icon();
}

void Tray::popUp(QMenu* menu) {
    const QRect area = icon_->geometry();
    menu->popup(area.isValid() ? area.center() : QCursor::pos());
}

namespace {

// Outermost first: a dialog opened from another is its child.
QList<QDialog*> OpenModals(const QWidget* window) {
    QList<QDialog*> open;
    for (QDialog* dialog : window->findChildren<QDialog*>())
        if (dialog->isVisible() && dialog->isModal())
            open.push_back(dialog);
    return open;
}

// The normal state comes before the map: a window mapped while it is still
// minimised comes up minimised under a window manager.
void ShowNormal(QWidget* window) {
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
}

} // namespace

bool HasOpenModal(const QWidget* window) {
    return !OpenModals(window).isEmpty();
}

void ShowInFront(QWidget* window) {
    ShowNormal(window);
    QWidget* active = window;
    for (QDialog* dialog : OpenModals(window)) {
        ShowNormal(dialog);
        active = dialog;
    }
    active->activateWindow();
}

} // namespace qv::toolkit
