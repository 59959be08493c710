// The handbook's main window: the page strip, the density controls and the tray.
#pragma once

#include "sections/sectionpage.h"

#include <QMainWindow>
#include <QPointer>
#include <QRect>

#include <array>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace qv {

class ReportPanel;

namespace toolkit {
class NotifyComboBox;
class PageStrip;
class Tray;
class UprightLabel;
} // namespace toolkit

inline constexpr int UnfoldedWindowWidth = 1040;
inline constexpr int FoldedWindowWidth = 525;
inline constexpr int WindowHeight = 390;
inline constexpr int WindowTop = 50;

// The left edge that centres the unfolded window, truncated toward zero; on a
// screen narrower than the unfolded window it stays on the screen's available
// area, whose left edge is given, so that the menus can be reached.
int FoldedLeftEdge(int screenWidth, int areaLeft = 0);
// The left edge of the frame once unfolded: where it stands if the unfolded
// frame fits on the area, else moved left just enough for its right edge to
// stay on it, never past the area's left edge. It never moves right.
int UnfoldedFrameLeft(int frameLeft, int unfoldedFrameWidth, const QRect& area);

class MainWindow : public QMainWindow, public PageHost {
    Q_OBJECT
  public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Opens the main window unless it is open already.
    static MainWindow* Load();
    static MainWindow* Instance();

    SectionPage* page(SectionFamily family) const;
    toolkit::Tray* tray() const { return trayIcon; }
    QMenu* trayMenu() const { return trayPopup; }

    // PageHost
    QString densityText() const override;
    int materialIndex() const override;
    void setDensityControlsVisible(bool visible) override;

  public slots:
    void onTrayEvent(int code);
    void onRestoreRequested();
    void onExitRequested();

  protected:
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    void buildMenus();
    void buildBottomRow(QWidget* central);
    void onMainWindowCreated();
    void onMainWindowPositionChanged();
    void onAlwaysOnTopClicked();
    void onMainTabChanged();
    void onMaterialSelected();
    void onMaterialComboClosed();
    void onDensityChanged();
    void onFoldSwitchPressed();
    void unfold();
    void onHelpMenuSelected();
    void onAboutMenuSelected();
    void onRoundTubePictureDoubleClicked();
    void onRectTubePictureDoubleClicked();

    toolkit::PageStrip* mainTab;
    std::array<SectionPage*, SectionFamilyCount> pages{};
    QFrame* divider;
    toolkit::UprightLabel* foldSwitch;
    ReportPanel* reportPanel;
    QCheckBox* alwaysOnTop;
    QLabel* densityLabel;
    QLineEdit* densityBox;
    toolkit::NotifyComboBox* materialBox;
    QPushButton* exitButton;
    QMenu* trayPopup;
    toolkit::Tray* trayIcon;

    static QPointer<MainWindow> instance;
};

} // namespace qv
