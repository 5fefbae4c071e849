// The main of every test program: a QApplication (offscreen under ctest) for
// widgets and the SQL driver plugins, then GoogleTest.
#include "support/ErpTestDatabase.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Without a display (ctest listing the tests, say) draw offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    releaseErpTestDatabase();
    return result;
}
