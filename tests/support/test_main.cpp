// Test entry: a QApplication on the offscreen platform, so that core and widget tests share one main.
#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    // Number texts must not depend on the user's locale: run the tests under one that uses ",".
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Belgium));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
