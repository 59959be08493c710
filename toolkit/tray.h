// The tray icon with its integer event codes: 1 a plain click, 3 the menu click.
#pragma once

#include <QIcon>
#include <QObject>
#include <QSystemTrayIcon>

#include <optional>

class QMenu;
class QWidget;

namespace qv::toolkit {

enum TrayCode { TrayClick = 1, TrayDoubleClick = 2, TrayMenuClick = 3, TrayMiddleClick = 4 };

class Tray : public QObject {
    Q_OBJECT
  public:
    Tray(const QIcon& icon, const QString& tip, QObject* parent);

    // Whether the desktop has a system tray; tests may pretend either way.
    static bool Available();
    static void SetAvailableForTests(std::optional<bool> available);

    void install();
    void remove();
    bool installed() const { return shown; }
    QString tip() const;
    QIcon icon() const;
    void popUp(QMenu* menu);

  signals:
    void trayEvent(int code);

  private:
    QSystemTrayIcon* icon_;
    bool shown = false;
};

// Whether a modal dialog of the window, or one opened from such a dialog, is open.
bool HasOpenModal(const QWidget* window);
// Brings the window back from the tray: shown in its normal state, in front,
// with its open modal dialogs shown in front of it and the innermost active.
void ShowInFront(QWidget* window);

} // namespace qv::toolkit
