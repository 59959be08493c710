// A fresh main window per test, shown and active, with a tray to hide into.
#pragma once

#include "app/mainwindow.h"
#include "toolkit/lifetime.h"
#include "toolkit/testsupport/uitest.h"
#include "toolkit/tray.h"

#include <QApplication>
#include <QSystemTrayIcon>
#include <QTest>

namespace qv::test {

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
    // A click on the tray icon as the desktop reports it: Trigger is the plain
    // click, Context the one that opens the menu.
    void clickTray(QSystemTrayIcon::ActivationReason reason = QSystemTrayIcon::Trigger) const {
        auto* icon = window->tray()->findChild<QSystemTrayIcon*>();
        ASSERT_NE(icon, nullptr);
        emit icon->activated(reason);
    }

    MainWindow* window = nullptr;
    int programEnds = 0;
};

} // namespace qv::test
