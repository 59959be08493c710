#include "app/mainwindow.h"

#include "app/auxwindows.h"
#include "app/tubetables.h"
#include "report/reportpanel.h"
#include "sections/builtup/bar/barpage.h"
#include "sections/builtup/box/boxpage.h"
#include "sections/builtup/chequered/chequeredpage.h"
#include "sections/builtup/cross/crosspage.h"
#include "sections/builtup/cz/csectionpage.h"
#include "sections/builtup/cz/zsectionpage.h"
#include "sections/builtup/plate/platepage.h"
#include "sections/builtup/recttube/recttubepage.h"
#include "sections/builtup/sphere/spherepage.h"
#include "sections/builtup/tube/tubepage.h"
#include "sections/hbeam/hbeampage.h"
#include "sections/materialtable.h"
#include "sections/rolled/angle/anglepage.h"
#include "sections/rolled/channel/channelpage.h"
#include "sections/rolled/ibeam/ibeampage.h"
#include "sections/rolled/rail/railpage.h"
#include "sections/rolled/tee/teepage.h"
#include "toolkit/lifetime.h"
#include "toolkit/pagestrip.h"
#include "toolkit/tray.h"
#include "toolkit/widgets.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

// Resources live in a static library; register them before the first window.
static void InitResources() {
    Q_INIT_RESOURCE(resources);
}

namespace qv {

using toolkit::Named;
using toolkit::U;

QPointer<MainWindow> MainWindow::instance;

namespace {
constexpr int LaidOutLeft = 50;
}

int FoldedLeftEdge(int screenWidth, int areaLeft) {
    return std::max(areaLeft, static_cast<int>(std::trunc((screenWidth - UnfoldedWindowWidth) / 2.0)));
}

int UnfoldedFrameLeft(int frameLeft, int unfoldedFrameWidth, const QRect& area) {
    const int fitsFrom = std::max(area.left(), area.right() + 1 - unfoldedFrameWidth);
    return std::min(frameLeft, fitsFrom);
}

namespace {

struct PageInfo {
    const char* caption;
    const char* toolTip;
};

// Captions keep their inner blanks.
constexpr std::array<PageInfo, SectionFamilyCount> PageTable{{
    {"H 型钢", "热轧、自定义截面H型钢截面特性及重量计算"},
    {"热轧工字钢", "工字钢截面特性及重量计算"},
    {"热轧槽钢", "槽钢截面特性及重量计算"},
    {"热轧角钢", "角钢截面特性及重量计算"},
    {"T 型钢", "T型钢截面特性及重量计算"},
    {"箱型截面", "箱型截面特性及重量计算"},
    {"十字截面", "十字形截面特性及重量计算"},
    {"C 型钢", "C型钢截面特性及重量计算"},
    {"Z 型钢", "Z型钢截面特性及重量计算"},
    {"圆  管", "圆管截面特性及重量计算"},
    {"圆  钢", "圆钢截面特性及重量计算"},
    {"普通钢板", "板材的重量计算"},
    {"矩形管", "矩形管的重量计算"},
    {"球  体", "球体的重量计算"},
    {"花纹钢板", "花纹钢板的重量计算"},
    {"钢  轨", "钢轨的重量计算"},
}};

QIcon ProgramIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/quarvel-32.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/icons/quarvel-16.png"), QSize(16, 16));
    return icon;
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    InitResources();
    setObjectName(QStringLiteral("MainWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Quarvel"));
    setWindowIcon(ProgramIcon());
    toolkit::WindowLifetime::Track(this);

    auto* central = new QWidget(this);
    setCentralWidget(central);

    mainTab = Named(new toolkit::PageStrip(8, central), "主选择夹");
    mainTab->setGeometry(4, 4, 496, 312);
    pages = {
        new HBeamPage(*this),    new IBeamPage(*this),  new ChannelPage(*this),   new AnglePage(*this),
        new TeePage(*this),      new BoxPage(*this),    new CrossPage(*this),     new CSectionPage(*this),
        new ZSectionPage(*this), new TubePage(*this),   new BarPage(*this),       new PlatePage(*this),
        new RectTubePage(*this), new SpherePage(*this), new ChequeredPage(*this), new RailPage(*this),
    };
    for (std::size_t i = 0; i < pages.size(); ++i)
        mainTab->addTab(pages[i], U(PageTable[i].caption), U(PageTable[i].toolTip));
    // The tube drawings open their size tables.
    if (auto* roundTube = findChild<toolkit::Picture*>(U("圆管")))
        connect(roundTube, &toolkit::Picture::doubleClicked, this,
                &MainWindow::onRoundTubePictureDoubleClicked);
    if (auto* rectTube = findChild<toolkit::Picture*>(U("矩形管")))
        connect(rectTube, &toolkit::Picture::doubleClicked, this,
                &MainWindow::onRectTubePictureDoubleClicked);

    divider = Named(new QFrame(central), "楚河汉界");
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    divider->setGeometry(FoldedWindowWidth - 4, 0, 3, WindowHeight);
    divider->setEnabled(false);

    foldSwitch = Named(new toolkit::UprightLabel(central), "折叠开关");
    foldSwitch->setText(U("展开材料汇总"));
    foldSwitch->setGeometry(501, 40, 18, 240);
    connect(foldSwitch, &toolkit::UprightLabel::leftPressed, this, &MainWindow::onFoldSwitchPressed);

    // The bottom row follows the page in the tab chain, before the report panel.
    buildBottomRow(central);
    reportPanel = new ReportPanel(
        [this] { return pages[static_cast<std::size_t>(mainTab->currentIndex())]->materialRule(); },
        [this] { return materialBox->currentIndex(); }, central);
    reportPanel->setGeometry(FoldedWindowWidth + 2, 0, UnfoldedWindowWidth - FoldedWindowWidth - 6, 350);

    buildMenus();
    trayIcon = new toolkit::Tray(ProgramIcon(), QStringLiteral("TovrinQuarvel"), this);

    connect(mainTab, &toolkit::PageStrip::currentChanged, this, &MainWindow::onMainTabChanged);
    connect(trayIcon, &toolkit::Tray::trayEvent, this, &MainWindow::onTrayEvent);

    // Laid out unfolded; the creation step folds and places it.
    setFixedSize(UnfoldedWindowWidth, WindowHeight);
    move(LaidOutLeft, WindowTop);
    onMainWindowCreated();
}

MainWindow::~MainWindow() {
    trayIcon->remove();
}

MainWindow* MainWindow::Load() {
    if (!instance) {
        instance = new MainWindow;
        instance->show();
    }
    return instance;
}

MainWindow* MainWindow::Instance() {
    return instance;
}

SectionPage* MainWindow::page(SectionFamily family) const {
    return pages[static_cast<std::size_t>(family)];
}

void MainWindow::buildBottomRow(QWidget* central) {
    const int y = 322;
    alwaysOnTop = Named(new QCheckBox(U("程序置顶"), central), "置顶");
    alwaysOnTop->setGeometry(8, y, 90, 24);
    alwaysOnTop->setChecked(true);
    connect(alwaysOnTop, &QCheckBox::clicked, this, &MainWindow::onAlwaysOnTopClicked);

    densityLabel = Named(new QLabel(U("当前材料密度："), central), "密度签");
    densityLabel->setGeometry(100, y, 88, 24);
    densityBox = Named(new QLineEdit(U("7.85"), central), "密度");
    densityBox->setGeometry(190, y, 44, 24);
    densityBox->setReadOnly(true);
    densityBox->setFocusPolicy(Qt::ClickFocus);
    connect(densityBox, &QLineEdit::textChanged, this, &MainWindow::onDensityChanged);

    materialBox = Named(new toolkit::NotifyComboBox(central), "密度框");
    // Wide enough for the longest material, "不锈钢(1Cr18Ni9) 7.93g/cm3".
    materialBox->setGeometry(238, y, 198, 24);
    for (const MaterialEntry& entry : MaterialTable())
        materialBox->addItem(QString::fromStdString(MaterialItemText(entry)));
    materialBox->setCurrentIndex(SteelMaterial);
    connect(materialBox, &QComboBox::activated, this, &MainWindow::onMaterialSelected);
    connect(materialBox, &toolkit::NotifyComboBox::listClosed, this, &MainWindow::onMaterialComboClosed);
    setDensityControlsVisible(false);

    exitButton = Named(new QPushButton(U("退 出(&Q)"), central), "退出");
    exitButton->setGeometry(440, y - 1, 76, 26);
    connect(exitButton, &QPushButton::clicked, this, &MainWindow::onExitRequested);
}

void MainWindow::buildMenus() {
    QMenu* help = menuBar()->addMenu(U("重要帮助"));
    help->setObjectName(U("重要帮助"));
    QAction* helpItem = help->addAction(U("帮助内容"));
    helpItem->setObjectName(U("帮助内容"));
    connect(helpItem, &QAction::triggered, this, &MainWindow::onHelpMenuSelected);

    QMenu* about = menuBar()->addMenu(U("关于手册"));
    about->setObjectName(U("关于手册"));
    QAction* aboutItem = about->addAction(U("关于本手册"));
    aboutItem->setObjectName(U("关于本手册"));
    connect(aboutItem, &QAction::triggered, this, &MainWindow::onAboutMenuSelected);

    // The tray menu is a menu of the window that the bar does not show.
    trayPopup = new QMenu(U("托盘菜单"), this);
    trayPopup->setObjectName(U("托盘菜单"));
    QAction* restore = trayPopup->addAction(U("还原手册"));
    restore->setObjectName(U("还原手册"));
    connect(restore, &QAction::triggered, this, &MainWindow::onRestoreRequested);
    QAction* quit = trayPopup->addAction(U("退出程序"));
    quit->setObjectName(U("退出程序"));
    connect(quit, &QAction::triggered, this, &MainWindow::onExitRequested);
}

void MainWindow::onMainWindowCreated() {
    setFixedWidth(FoldedWindowWidth);
    setFixedHeight(WindowHeight);
    move(FoldedLeftEdge(toolkit::ScreenWidth(), toolkit::AvailableScreenArea().left()), y());
    if (QWidget* focus = page(SectionFamily::HBeam)->focusField())
        focus->setFocus();
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    trayIcon->install();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        onMainWindowPositionChanged();
}

// Tab skips what the user cannot see: the report panel of a folded window and
// the fields under a grown inner tab.
bool MainWindow::focusNextPrevChild(bool next) {
    return toolkit::FocusNextInput(this, next);
}

void MainWindow::onMainWindowPositionChanged() {
    // Without a tray a hidden window could never come back: then it just minimises.
    if (!(windowState() & Qt::WindowMinimized) || !toolkit::Tray::Available())
        return;
    // Hide once the minimising is through: showMinimized() shows the window after the state change.
    // A window manager minimises a message together with its window; the window
    // then stays minimised beside its message rather than hide away from it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if ((windowState() & Qt::WindowMinimized) && !toolkit::HasOpenModal(this))
                hide();
        },
        Qt::QueuedConnection);
}

void MainWindow::onTrayEvent(int code) {
    if (code == toolkit::TrayMenuClick)
        trayIcon->popUp(trayPopup);
    if (code != toolkit::TrayClick)
        return;
    // Into the tray only from in front: a hidden or minimised window and one
    // with a message open come to the front.
    if (isHidden() || isMinimized() || toolkit::HasOpenModal(this)) {
        onRestoreRequested();
        return;
    }
    // Hidden in its normal state, not minimised: a window shown again while
    // still minimised comes up minimised and would be hidden once more.
    hide();
}

void MainWindow::onRestoreRequested() {
    if (TubeTableWindow* table = TableStandingInFor(this))
        toolkit::ShowInFront(table);
    else
        toolkit::ShowInFront(this);
}

void MainWindow::onExitRequested() {
    trayIcon->remove();
    toolkit::WindowLifetime::Destroy(this);
}

void MainWindow::onAlwaysOnTopClicked() {
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, alwaysOnTop->isChecked());
    // Changing the window flags hides a shown window.
    if (wasVisible)
        show();
}

QString MainWindow::densityText() const {
    return densityBox->text();
}

int MainWindow::materialIndex() const {
    return materialBox->currentIndex();
}

void MainWindow::setDensityControlsVisible(bool visible) {
    densityBox->setVisible(visible);
    materialBox->setVisible(visible);
    densityLabel->setVisible(visible);
}

void MainWindow::onMainTabChanged() {
    const MaterialEntry& steel = MaterialTable()[SteelMaterial];
    const QString steelDensity =
        QString::fromUtf8(steel.density.data(), static_cast<int>(steel.density.size()));
    materialBox->setCurrentIndex(SteelMaterial);
    // The page just opened is always recomputed with steel, also when the text stays.
    if (densityBox->text() == steelDensity)
        onDensityChanged();
    else
        densityBox->setText(steelDensity);

    SectionPage* current = pages[static_cast<std::size_t>(mainTab->currentIndex())];
    setDensityControlsVisible(current->usesDensity());
    if (QWidget* focus = current->focusField())
        focus->setFocus();
}

void MainWindow::onMaterialSelected() {
    const int k = materialBox->currentIndex();
    if (k < 0 || k >= static_cast<int>(MaterialCount))
        return;
    const std::string_view density = MaterialTable()[static_cast<std::size_t>(k)].density;
    densityBox->setText(QString::fromUtf8(density.data(), static_cast<int>(density.size())));
}

void MainWindow::onMaterialComboClosed() {
    const QString text = U("密度已成功改为{") + materialBox->currentText() + U("}！") + QLatin1Char('\n') +
                         U("当前相关数据都已重新计算！");
    (void)toolkit::ShowMessage(this, text, U("密度更改"));
}

void MainWindow::onDensityChanged() {
    pages[static_cast<std::size_t>(mainTab->currentIndex())]->onDensityChanged();
}

void MainWindow::onFoldSwitchPressed() {
    if (width() == FoldedWindowWidth) {
        if (!reportPanel->summaryTable()->isHidden()) {
            unfold();
            setWindowTitle(TableModeCaption());
        }
        if (!reportPanel->materialList()->isHidden()) {
            unfold();
            setWindowTitle(ListModeCaption());
        }
        return;
    }
    setWindowTitle(QStringLiteral("Quarvel"));
    setFixedWidth(FoldedWindowWidth);
    foldSwitch->setText(U("展开材料汇总"));
}

// Grows to the right where the unfolded frame fits on the screen's available
// area, else moves left just enough, so the report panel stays in reach.
void MainWindow::unfold() {
    if (const QScreen* onScreen = screen()) {
        const int frameWidth = frameGeometry().width() - width() + UnfoldedWindowWidth;
        move(UnfoldedFrameLeft(x(), frameWidth, onScreen->availableGeometry()), y());
    }
    setFixedWidth(UnfoldedWindowWidth);
    foldSwitch->setText(U("收起材料汇总"));
}

void MainWindow::onHelpMenuSelected() {
    HelpWindow::Load(this);
}

void MainWindow::onAboutMenuSelected() {
    AboutWindow::Load(this);
}

// A table stands in for this window, which hides with everything it holds and
// comes back when the table is left.
void MainWindow::onRoundTubePictureDoubleClicked() {
    OpenTubeTable(TubeTable::Round, this);
}

void MainWindow::onRectTubePictureDoubleClicked() {
    OpenTubeTable(TubeTable::Rect, this);
}

} // namespace qv
