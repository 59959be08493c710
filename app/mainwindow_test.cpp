#include "app/mainwindow_fixture.h"

#include "toolkit/pagestrip.h"
#include "toolkit/widgets.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <functional>
#include <string>

namespace qv::test {
namespace {

TEST(FoldedLeftEdge, CentresTheUnfoldedWindowTruncatingTowardZeroButNeverLeftOfTheScreenArea) {
    struct Case {
        int screenWidth;
        int areaLeft;
        int expected;
    };
    for (const Case& c :
         {Case{1366, 0, 163}, Case{1920, 0, 440}, Case{1041, 0, 0}, Case{1043, 0, 1},
          // Narrower than the unfolded window: on the screen, not at -8 (-8.5 truncated) or -120.
          Case{1024, 0, 0}, Case{1023, 0, 0}, Case{800, 0, 0},
          // A panel on the left.
          Case{1920, 64, 440}, Case{1024, 64, 64}}) {
        SCOPED_TRACE(std::to_string(c.screenWidth) + " from " + std::to_string(c.areaLeft));
        EXPECT_EQ(FoldedLeftEdge(c.screenWidth, c.areaLeft), c.expected);
    }
}

TEST_F(MainWindowTest, StartsFoldedPlacedAndOnTop) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Quarvel"));
    EXPECT_EQ(window->width(), FoldedWindowWidth);
    EXPECT_EQ(window->height(), WindowHeight);
    EXPECT_EQ(window->x(), FoldedLeftEdge(toolkit::ScreenWidth(), toolkit::AvailableScreenArea().left()));
    // The test screen is narrower than the unfolded window.
    EXPECT_GE(window->x(), window->screen()->availableGeometry().left()) << "the menus stay reachable";
    EXPECT_EQ(window->y(), 50);
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(find<QCheckBox>("置顶")->isChecked());
    EXPECT_EQ(find<QCheckBox>("置顶")->text(), QString::fromUtf8("程序置顶"));
    EXPECT_EQ(find<QPushButton>("退出")->text(), QString::fromUtf8("退 出(&Q)"));
    EXPECT_FALSE(find<QWidget>("楚河汉界")->isEnabled());
    EXPECT_EQ(window->focusWidget(), find<QLineEdit>("长度热H"));
}

TEST_F(MainWindowTest, PageStripShowsEverySixteenCaptionsInsideTheFoldedWidth) {
    auto* strip = find<toolkit::PageStrip>("主选择夹");
    ASSERT_EQ(strip->count(), 16);
    EXPECT_EQ(strip->currentIndex(), 0);
    const std::vector<std::pair<const char*, const char*>> expected = {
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
    };
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(strip->tabText(i), QString::fromUtf8(expected[i].first));
        EXPECT_EQ(strip->tabToolTip(i), QString::fromUtf8(expected[i].second));
        QToolButton* tab = strip->tabButton(i);
        EXPECT_EQ(tab->toolTip(), toolkit::RedToolTip(QString::fromUtf8(expected[i].second)));
        QToolTip::hideText();
        const QLabel* tip = HoverToolTip(tab);
        ASSERT_NE(tip, nullptr);
        EXPECT_LT(tip->height(), 2 * QFontMetrics(tip->font()).height()) << "tooltip on one line";
        EXPECT_TRUE(tab->isVisible());
        const QRect onWindow(tab->mapTo(window, QPoint(0, 0)), tab->size());
        EXPECT_LE(onWindow.right(), FoldedWindowWidth);
        EXPECT_GE(tab->width(), tab->fontMetrics().horizontalAdvance(tab->text())) << "caption cut";
    }
}

TEST_F(MainWindowTest, MenusAndTrayAsBuilt) {
    QList<QAction*> bar = window->menuBar()->actions();
    ASSERT_EQ(bar.size(), 2);
    EXPECT_EQ(bar[0]->text(), QString::fromUtf8("重要帮助"));
    EXPECT_EQ(bar[0]->menu()->actions().value(0)->text(), QString::fromUtf8("帮助内容"));
    EXPECT_EQ(bar[1]->text(), QString::fromUtf8("关于手册"));
    EXPECT_EQ(bar[1]->menu()->actions().value(0)->text(), QString::fromUtf8("关于本手册"));

    QList<QAction*> tray = window->trayMenu()->actions();
    ASSERT_EQ(tray.size(), 2);
    EXPECT_EQ(tray[0]->text(), QString::fromUtf8("还原手册"));
    EXPECT_EQ(tray[1]->text(), QString::fromUtf8("退出程序"));
    EXPECT_TRUE(window->tray()->installed());
    EXPECT_EQ(window->tray()->tip(), QStringLiteral("TovrinQuarvel"));
    const QList<QSize> sizes = window->tray()->icon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
}

// The window's states as each show maps it: under a window manager a window
// mapped while still minimised comes up minimised, and the hide rule takes it
// straight back into the tray.
class ShowStates : public QObject {
  public:
    explicit ShowStates(QWidget* window) { window->installEventFilter(this); }
    std::vector<Qt::WindowStates> seen;

    void expectNoneMinimisedFrom(std::size_t first) const {
        for (std::size_t i = first; i < seen.size(); ++i)
            EXPECT_FALSE(seen[i] & Qt::WindowMinimized) << "mapped while minimised";
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            seen.push_back(static_cast<QWidget*>(watched)->windowState());
        return false;
    }
};

TEST_F(MainWindowTest, TrayClicksBringTheWindowBackForGoodTenTimesOver) {
    ShowStates shows(window);
    for (int cycle = 0; cycle < 10; ++cycle) {
        const bool byMinimising = cycle % 2 == 1;
        SCOPED_TRACE((byMinimising ? "minimised, cycle " : "tray click, cycle ") + std::to_string(cycle));
        if (byMinimising)
            window->showMinimized();
        else
            clickTray();
        QTest::qWait(SettleMs);
        EXPECT_TRUE(window->isHidden()) << "in the tray";

        const std::size_t showsBefore = shows.seen.size();
        clickTray();
        QTest::qWait(SettleMs);
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(window->isMinimized());
        EXPECT_GT(shows.seen.size(), showsBefore);
        shows.expectNoneMinimisedFrom(showsBefore);
    }

    clickTray(QSystemTrayIcon::DoubleClick); // no meaning: nothing changes
    QTest::qWait(SettleMs);
    EXPECT_TRUE(window->isVisible());

    clickTray();
    QTest::qWait(SettleMs);
    ASSERT_TRUE(window->isHidden());
    const std::size_t showsBefore = shows.seen.size();
    window->trayMenu()->actions().value(0)->trigger(); // 还原手册
    QTest::qWait(SettleMs);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isMinimized());
    shows.expectNoneMinimisedFrom(showsBefore);
}

TEST_F(MainWindowTest, TrayMenuClickPopsUpTheTrayMenu) {
    clickTray(QSystemTrayIcon::Context);
    Settle();
    EXPECT_TRUE(window->trayMenu()->isVisible());
    window->trayMenu()->hide();
}

TEST_F(MainWindowTest, WithoutATrayMinimisingOnlyMinimises) {
    toolkit::Tray::SetAvailableForTests(false);
    window->showMinimized();
    Settle();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isMinimized());
}

TEST_F(MainWindowTest, AlwaysOnTopFollowsItsCheckBox) {
    auto* onTop = find<QCheckBox>("置顶");
    Click(onTop);
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window->isVisible());
    Click(onTop);
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindowTest, BothExitsRemoveTheTrayIconAndEndTheProgram) {
    for (const bool fromTray : {false, true}) {
        SCOPED_TRACE(fromTray ? "退出程序" : "退 出(&Q)");
        if (!window)
            window = MainWindow::Load();
        const int endsBefore = programEnds;
        toolkit::Tray* tray = window->tray();
        bool trayRemovedFirst = false;
        QObject::connect(window, &QObject::destroyed, tray, [&] {}); // keep ordering visible below
        QPointer<MainWindow> guard(window);
        if (fromTray) {
            window->trayMenu()->actions().value(1)->trigger();
        } else {
            Click(find<QPushButton>("退出"));
        }
        trayRemovedFirst = !tray->installed() && guard; // removed while the window still stands
        EXPECT_TRUE(trayRemovedFirst);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(guard.isNull());
        EXPECT_EQ(programEnds, endsBefore + 1);
        window = nullptr;
    }
}

TEST_F(MainWindowTest, AnotherWindowClosingLeavesTheProgramRunningWhileTheMainWindowSitsInTheTray) {
    auto* other = new QWidget;
    other->setAttribute(Qt::WA_DeleteOnClose);
    toolkit::WindowLifetime::Track(other);
    other->show();
    window->showMinimized();
    Settle();
    ASSERT_FALSE(window->isVisible());
    other->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(programEnds, 0);
    EXPECT_EQ(toolkit::WindowLifetime::OpenCount(), 1);
}

TEST_F(MainWindowTest, InputsSelectTheirWholeTextOnFocus) {
    auto* length = find<QLineEdit>("长度热H");
    auto* other = find<QLineEdit>("热轧宽度H");
    Type(length, QStringLiteral("123"));
    ClickInto(other);
    ClickInto(length); // the click would otherwise place the cursor
    EXPECT_EQ(length->selectedText(), QStringLiteral("123"));
    ClickInto(other);
    length->setFocus(Qt::TabFocusReason);
    Settle();
    EXPECT_EQ(length->selectedText(), QStringLiteral("123"));
}

} // namespace
} // namespace qv::test

namespace qv::test {
namespace {

// Every kind of message and dialog of the program, each opened as a user opens it.
class DialogTest : public MainWindowTest {
  protected:
    struct Case {
        const char* name;
        const char* title; // of the dialog, empty where Qt gives it
        const char* kind;  // its class
        bool fromPreview;  // the print dialog that the preview opens
        std::function<void()> prepare;
        std::function<void()> open;
    };

    void sphere() {
        SwitchTab(find<toolkit::PageStrip>("主选择夹"), static_cast<int>(SectionFamily::Sphere));
        Click(find<QRadioButton>("空心球"));
        Type(find<QLineEdit>("球直径"), QStringLiteral("1"));
    }
    void summaryTable() {
        unfold();
        auto* series = find<QComboBox>("主框H98");
        Pick(series, series->findText(QString::fromUtf8("HW 100*100")));
        TypeText(window, "长度热H", QStringLiteral("2"));
        add();
        Click(find<QPushButton>("全部汇总"));
    }

    std::vector<Case> cases() {
        return {
            {"text change of the wall box", "错误信息", "QMessageBox", false, [this] { sphere(); },
             [this] { Type(find<QLineEdit>("空心球厚"), QStringLiteral("5")); }},
            {"pick and list close of the density", "密度更改", "QMessageBox", false, [this] { sphere(); },
             [this] { Pick(find<QComboBox>("密度框"), 3); }},
            {"space key on the add button", "参数错误", "QMessageBox", false, [this] { unfold(); },
             [this] {
                 auto* add = find<QPushButton>("添加汇总");
                 add->setFocus();
                 PressKey(add, Qt::Key_Space);
             }},
            {"Alt key of the add button", "参数错误", "QMessageBox", false, [this] { unfold(); },
             [this] { PressMnemonic(window, Qt::Key_A); }},
            {"click on the summary button", "错误信息", "QMessageBox", false, [this] { unfold(); },
             [this] { Click(find<QPushButton>("全部汇总")); }},
            {"print dialog", "", "QPrintDialog", false, [this] { summaryTable(); },
             [this] { Click(find<QPushButton>("打印钮")); }},
            {"print preview", "", "QPrintPreviewDialog", false, [this] { summaryTable(); },
             [this] { Click(find<QPushButton>("打印预览")); }},
            {"print dialog of the preview", "", "QPrintDialog", true, [this] { summaryTable(); },
             [this] { Click(find<QPushButton>("打印预览")); }},
        };
    }

    // Runs the case's opening move; once its dialog is open and shown, calls
    // reached with it from inside the dialog's loop.
    void openAndReach(const Case& c, const std::function<void(QWidget*)>& reached) {
        bool previewPrinting = false;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || !dialog->isVisible())
                return;
            if (c.fromPreview && !previewPrinting && qobject_cast<QPrintPreviewDialog*>(dialog)) {
                previewPrinting = true;
                for (QAction* action : dialog->findChildren<QAction*>())
                    if (action->text() == QCoreApplication::translate("QPrintPreviewDialog", "Print"))
                        QTimer::singleShot(0, action, &QAction::trigger);
                return;
            }
            if (QLatin1String(dialog->metaObject()->className()) != QLatin1String(c.kind))
                return;
            poll.stop();
            reached(dialog);
        });
        poll.start();
        c.open();
        EXPECT_FALSE(poll.isActive()) << "the dialog never opened";
    }

    void startAgainIfGone() {
        if (window)
            return;
        window = MainWindow::Load();
        QApplication::setActiveWindow(window);
        Settle();
    }
};

// The tray menu works while a modal dialog of the window is open; "退出程序" then
// must not pull the window from under the handler that opened the dialog.
TEST_F(DialogTest, ExitFromTheTrayWhileADialogIsOpenEndsCleanly) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        startAgainIfGone();
        c.prepare();
        ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
        const int endsBefore = programEnds;
        QString openTitle = QStringLiteral("none");
        openAndReach(c, [&](QWidget* dialog) {
            openTitle = dialog->windowTitle();
            chooseInTrayMenu(1); // 退出程序, as the user chooses it
        });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Settle();
        if (*c.title)
            EXPECT_EQ(openTitle, QString::fromUtf8(c.title));
        else
            EXPECT_NE(openTitle, QStringLiteral("none"));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(MainWindow::Instance(), nullptr);
        EXPECT_EQ(programEnds, endsBefore + 1);
        window = nullptr;
    }
}

// A window manager minimises a dialog together with its window. The program
// must not then hide into the tray and leave nothing on screen: the tray
// brings both back, and the dialog is still the one to answer.
TEST_F(DialogTest, AMinimisedDialogComesBackWithItsWindowFromTheTrayAndIsAnswered) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        delete MainWindow::Instance();
        Settle();
        window = nullptr;
        startAgainIfGone();
        c.prepare();
        const int endsBefore = programEnds;
        bool answered = false;
        openAndReach(c, [&](QWidget* dialog) {
            dialog->showMinimized();
            window->showMinimized();
            QTest::qWait(SettleMs);
            EXPECT_FALSE(window->isHidden()) << "hidden into the tray under its own dialog";

            for (const bool byMenu : {false, true}) {
                SCOPED_TRACE(byMenu ? "还原手册" : "tray click");
                if (byMenu)
                    chooseInTrayMenu(0);
                else
                    clickTray();
                QTest::qWait(SettleMs);
                EXPECT_TRUE(window->isVisible());
                EXPECT_FALSE(window->isMinimized());
                EXPECT_TRUE(dialog->isVisible());
                EXPECT_FALSE(dialog->isMinimized());
                EXPECT_EQ(QApplication::activeModalWidget(), dialog) << "still modal";
                EXPECT_EQ(QApplication::activeWindow(), dialog);
            }

            // Answered as the user does: OK on a message, Cancel or the close box
            // on a dialog; then the preview under its print dialog by its close box.
            answered = true;
            if (c.fromPreview)
                QTimer::singleShot(0, dialog->parentWidget(), &QWidget::close);
            if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            } else if (auto* buttons = dialog->findChild<QDialogButtonBox*>();
                       buttons && buttons->button(QDialogButtonBox::Cancel)) {
                QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
            } else {
                dialog->close();
            }
        });
        FlushDeletes();
        EXPECT_TRUE(answered);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        ASSERT_EQ(MainWindow::Instance(), window);
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(window->isMinimized());
        EXPECT_EQ(programEnds, endsBefore);
    }
}

} // namespace
} // namespace qv::test
