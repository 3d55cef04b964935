// Test entry. Tests of the logic run with a QCoreApplication, so that nothing in them can lean on a
// widget; widget tests are built with VELTRIX_WIDGET_TESTS and get a QApplication on the offscreen
// platform; tests of the reports, which draw text, get a QGuiApplication (VELTRIX_GUI_TESTS).
#ifdef VELTRIX_WIDGET_TESTS
#include <QApplication>
using TestApplication = QApplication;
#elif defined(VELTRIX_GUI_TESTS)
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif
#include <QLocale>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    // Number texts must not depend on the user's locale: run the tests under one that uses ",".
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Belgium));
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
