#include "app/mainwindow.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The program ends when its last window goes, a window hidden in the tray included.
    QApplication::setQuitOnLastWindowClosed(false);
    qv::MainWindow::Load();
    return QApplication::exec();
}
