#include <QApplication>
#include <gtest/gtest.h>

// These tests need a display with OpenGL; ctest runs them under xvfb-run on the xcb platform.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
