#include "app/mainwindow.h"
#include "toolkit/widgets.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    qv::toolkit::LoadToolkitTranslation();
    qv::toolkit::UseSimplifiedChineseFaces();
    // The program ends when its last window goes, a window hidden in the tray included.
    QApplication::setQuitOnLastWindowClosed(false);
    qv::MainWindow::Load();
    return QApplication::exec();
}
