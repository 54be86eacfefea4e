#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    // Never open a window on a real display, wherever the tests are started from.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
