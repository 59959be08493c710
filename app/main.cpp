#include "app/mainwindow.h"
#include "toolkit/widgets.h"

#include <QApplication>

#ifdef QV_LSAN_SUPPRESSIONS
// Started from a desktop, the sanitizer build reads its leak suppressions
// without being told where they are.
extern "C" const char* __lsan_default_options() {
    return "suppressions='" QV_LSAN_SUPPRESSIONS "':print_suppressions=0";
}
#endif

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    qv::toolkit::LoadToolkitTranslation();
    qv::toolkit::UseSimplifiedChineseFaces();
    // The program ends when its last window goes, a window hidden in the tray included.
    QApplication::setQuitOnLastWindowClosed(false);
    qv::MainWindow::Load();
    return QApplication::exec();
}
