// Test entry for widget tests: one application object for the whole program.
#include "toolkit/widgets.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The tests see Qt's own buttons and dialogs as users do.
    qv::toolkit::LoadToolkitTranslation();
    qv::toolkit::UseSimplifiedChineseFaces();
    QApplication::setQuitOnLastWindowClosed(false);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
