// A fresh main window per test, shown and active, with a tray to hide into.
#pragma once

#include "app/mainwindow.h"
#include "toolkit/lifetime.h"
#include "toolkit/testsupport/uitest.h"
#include "toolkit/tray.h"

#include <QApplication>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTest>

namespace qv::test {

// Time given to the tray and the window manager to carry out a show or a hide.
constexpr int SettleMs = 200;

class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        toolkit::Tray::SetAvailableForTests(true);
        toolkit::WindowLifetime::SetOnLastWindowGone([this] { ++programEnds; });
        window = MainWindow::Load();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        Settle();
    }
    void TearDown() override {
        delete MainWindow::Instance();
        Settle();
        toolkit::Tray::SetAvailableForTests(std::nullopt);
    }

    template <typename T>
    T* find(const char* name) const {
        return Find<T>(window, name);
    }
    QString text(const char* name) const { return Text(window, name); }
    // Shows the report panel; a new window starts folded.
    void unfold() {
        if (window->width() == FoldedWindowWidth) {
            QTest::mousePress(find<QWidget>("折叠开关"), Qt::LeftButton);
            Settle();
        }
    }
    void add() { Click(find<QPushButton>("添加汇总")); } // the current piece into the material list
    // A click on the tray icon as the desktop reports it: Trigger is the plain
    // click, Context the one that opens the menu.
    void clickTray(QSystemTrayIcon::ActivationReason reason = QSystemTrayIcon::Trigger) const {
        auto* icon = window->tray()->findChild<QSystemTrayIcon*>();
        ASSERT_NE(icon, nullptr);
        emit icon->activated(reason);
    }
    // Opens the tray menu as the desktop does and clicks its item.
    void chooseInTrayMenu(int item) const {
        clickTray(QSystemTrayIcon::Context);
        ChooseMenuItem(window->trayMenu(), item);
    }

    MainWindow* window = nullptr;
    int programEnds = 0;
};

} // namespace qv::test
