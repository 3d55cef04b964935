#pragma once

#include <QList>
#include <QMainWindow>

class QScrollArea;
class QTabWidget;
class QVBoxLayout;

namespace veltrix {
class Application;
}

namespace veltrix::ui {

// The main window TSerialPortMonitor: top bar, message line, the page control PageControl2 with its
// five tabs and the set-up wizard Wizzard on the first. Pages are built by their subsystems' views;
// this window only arranges them and binds everything to the main window's fields.
// A page is built when it first becomes the current one of its tabs (or is asked for by page()):
// a technician opens few of them in a session, and the page models behind them live from the start
// whether or not a page shows them.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Application& app, QWidget* parent = nullptr);

    // The content widget of a page, by its caption ("products", "Start", "7) Reporting" ...), built
    // first if it was not yet.
    QWidget* page(const QString& caption);
    // Builds every page not built yet, for a caller that reaches the controls of pages never opened.
    void buildAllPages();
    // Puts the pages' content panels at the top and centres them (btnResizeClick).
    void btnResizeClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Page {
        QString objectName;
        QString caption;
        QScrollArea* holder = nullptr; // the tab's page; null for a page inside another page
        QWidget* content = nullptr;
        bool built = false;
    };
    void addPage(QTabWidget* tabs, const QString& objectName, const QString& caption);
    void buildCurrentPage(QTabWidget* tabs);
    void build(Page& page);
    void alignContent(QWidget* content);

    Application& m_app;
    QTabWidget* m_pages = nullptr;
    QTabWidget* m_wizard = nullptr;
    // Every page by caption, in tab order: filled once, as the tabs are made and as a page built
    // shows pages of its own.
    QList<Page> m_index;
    bool m_mayClose = false;
    bool m_closing = false;
};

} // namespace veltrix::ui
