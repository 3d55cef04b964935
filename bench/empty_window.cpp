// The reference for the window's start-up and memory figures: an empty Qt Widgets main window of the
// program's size, with the same first-paint stamp (VELTRIX_FIRST_PAINT, see first_paint_probe.h) and
// nothing else.
#include "shell/ui/first_paint_probe.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("empty"));
    window.resize(1280, 860);
    veltrix::ui::watchFirstPaint(&window);
    window.show();
    return app.exec();
}
