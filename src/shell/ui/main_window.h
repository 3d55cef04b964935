#pragma once

#include <QMainWindow>

class QTabWidget;
class QVBoxLayout;

namespace veltrix {
class Application;
}

namespace veltrix::ui {

// The main window TSerialPortMonitor: top bar, message line, the page control PageControl2 with its
// five tabs and the set-up wizard Wizzard on the first. Pages are built by their subsystems' views;
// this window only arranges them and binds everything to the main window's fields.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Application& app, QWidget* parent = nullptr);

    // The content widget of a page, by its caption ("products", "Start", ...).
    QWidget* page(const QString& caption) const;
    // Puts the pages' content panels at the top and centres them (btnResizeClick).
    void btnResizeClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* addPage(QTabWidget* tabs, const QString& objectName, const QString& caption);

    Application& m_app;
    QTabWidget* m_pages = nullptr;
    QTabWidget* m_wizard = nullptr;
    bool m_mayClose = false;
    bool m_closing = false;
};

} // namespace veltrix::ui
