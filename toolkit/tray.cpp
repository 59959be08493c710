#include "toolkit/tray.h"

#include <QCursor>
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

} // namespace qv::toolkit
