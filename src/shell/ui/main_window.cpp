#include "shell/ui/main_window.h"

#include "app/ui/binder.h"
#include "app/ui/button_keys.h"
#include "app/ui/widgets.h"
#include "app/ui/window_placement.h"
#include "console/ui/console_pages.h"
#include "shell/application.h"
#include "shell/ui/pages.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

namespace veltrix::ui {

MainWindow::MainWindow(Application& app, QWidget* parent) : QMainWindow(parent), m_app(app) {
    setObjectName(QStringLiteral("TSerialPortMonitor"));
    setWindowTitle(QStringLiteral("Veltrix"));
    // Fitted to the screen, where the technician left it last time.
    WindowPlacement::manage(this, objectName(), QSize(1280, 860));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    // Top bar: project, save, site filter, country, scan and clear.
    auto* top = new QWidget(central);
    top->setObjectName(QStringLiteral("pTop"));
    // Two rows, so that a 1024-pixel screen shows all of it: the project, then the scan and totals.
    auto* rows = new QVBoxLayout(top);
    rows->setContentsMargins(4, 4, 4, 4);
    rows->setSpacing(2);
    auto* bar = new QHBoxLayout;
    rows->addLayout(bar);
    bar->addWidget(new QLabel(QStringLiteral("project"), top));
    auto* projectName = display(QStringLiteral("dspProjectNaam"), top);
    projectName->setMinimumWidth(180);
    bar->addWidget(projectName);
    bar->addWidget(button(QStringLiteral("btnSaveProject"), QStringLiteral("save"), top));
    bar->addSpacing(16);
    bar->addWidget(new QLabel(QStringLiteral("site filter"), top));
    auto* siteFilter = named<QComboBox>(QStringLiteral("SiteFilter"), top);
    siteFilter->setEditable(true);
    bar->addWidget(siteFilter);
    auto* country = named<QComboBox>(QStringLiteral("CountrycodeSelection"), top);
    country->setAccessibleName(QStringLiteral("country code"));
    bar->addWidget(country);
    bar->addStretch(1);
    bar = new QHBoxLayout;
    rows->addLayout(bar);
    bar->addWidget(withMnemonic(button(QStringLiteral("btnScan"), QStringLiteral("Scan all"), top)));
    bar->addWidget(button(QStringLiteral("clearids"), QStringLiteral("Clear items"), top));
    bar->addWidget(button(QStringLiteral("ClearDevicesGrid"), QStringLiteral("Clear All"), top));
    bar->addSpacing(16);
    // The flows the units supply and the valves extract, kept in sight while rooms are entered.
    bar->addWidget(new QLabel(QStringLiteral("total : "), top));
    auto* unitsTotal = display(QStringLiteral("dspTotalM3HRefUnits"), top);
    unitsTotal->setMaximumWidth(60);
    bar->addWidget(unitsTotal);
    bar->addWidget(new QLabel(QStringLiteral("m3/h"), top));
    bar->addSpacing(8);
    bar->addWidget(new QLabel(QStringLiteral("valve : "), top));
    auto* valvesTotal = display(QStringLiteral("dspTotalM3HValves"), top);
    valvesTotal->setMaximumWidth(60);
    bar->addWidget(valvesTotal);
    bar->addStretch(1);
    bar->addWidget(button(QStringLiteral("btnResize"), QStringLiteral("Resize"), top));
    top->setAutoFillBackground(true);
    top->setStyleSheet(QStringLiteral("#pTop { background: white; }"));
    layout->addWidget(top);

    auto* message = display(QStringLiteral("Message"), central);
    message->setFocusPolicy(Qt::NoFocus);
    message->setAccessibleName(QStringLiteral("message"));
    QFont f = message->font();
    f.setPointSizeF(f.pointSizeF() * 1.2);
    f.setBold(true);
    message->setFont(f);
    layout->addWidget(message);

    m_pages = named<QTabWidget>(QStringLiteral("PageControl2"), central);
    layout->addWidget(m_pages, 1);

    // The wizard's tab, built at once: it only holds the wizard's own tabs.
    addPage(m_pages, QStringLiteral("tsSettings"), QStringLiteral("Nimbal settings"));
    auto* settingsPage = new QWidget(m_index.last().holder);
    settingsPage->setObjectName(QStringLiteral("tsSettings"));
    m_index.last().content = settingsPage;
    m_index.last().built = true;
    auto* settingsLayout = new QVBoxLayout(settingsPage);
    settingsLayout->setContentsMargins(0, 0, 0, 0);
    m_wizard = named<QTabWidget>(QStringLiteral("Wizzard"), settingsPage);
    settingsLayout->addWidget(m_wizard);
    alignContent(settingsPage);
    m_index.last().holder->setWidget(settingsPage);
    for (const auto& [name, caption] : wizardPages())
        addPage(m_wizard, name, caption);
    for (const auto& [name, caption] : consolePages())
        addPage(m_pages, name, caption);
    // Before the binder's own handlers: the page is there when the logic hears of the change.
    for (QTabWidget* tabs : {m_pages, m_wizard})
        connect(tabs, &QTabWidget::currentChanged, this, [this, tabs]() { buildCurrentPage(tabs); });

    setCentralWidget(central);
    // The radio link's state stays in sight whatever page is open: the message line's "Radio module
    // lost" clears after a few seconds, and the USB page is rarely the one on screen.
    statusBar()->addPermanentWidget(named<QLabel>(QStringLiteral("linkState"), statusBar()));
    routeSiteFilter(this, m_app.windows().frame);
    MainFrame& frame = m_app.windows().frame;
    frame.on(frame.btnResize, Event::Click, [this]() { btnResizeClick(); });
    connect(&m_app, &Application::pagesLayoutRequested, this, &MainWindow::btnResizeClick);
    bindWidgets(this, m_app.windows().main);
    // The pages the window opens on (binding has set the tabs' indexes from their fields).
    buildCurrentPage(m_pages);
    buildCurrentPage(m_wizard);
    enableButtonKeys(this);
    // Ctrl+S saves the project from any page, as the top bar's "save" does, and only when it could
    // be pressed.
    auto* save = new QShortcut(QKeySequence::Save, this);
    connect(save, &QShortcut::activated, this, [this]() {
        auto* button = findChild<QPushButton*>(QStringLiteral("btnSaveProject"));
        if (button && button->isEnabled() && button->isVisible()) button->click();
    });

    connect(&m_app.shell(), &AppShell::quitRequested, this, [this]() {
        m_mayClose = true;
        close();
    });
}

void MainWindow::addPage(QTabWidget* tabs, const QString& objectName, const QString& caption) {
    // Every page scrolls, so a small screen on site still reaches every control.
    auto* scroll = new QScrollArea(tabs);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Not a Tab stop of its own (it would show no focus): Tab goes to the page's controls, and the
    // page scrolls to the one that has the keyboard.
    scroll->setFocusPolicy(Qt::NoFocus);
    tabs->addTab(scroll, caption);
    m_index.append({objectName, caption, scroll, nullptr, false});
}

void MainWindow::buildCurrentPage(QTabWidget* tabs) {
    QWidget* current = tabs->currentWidget();
    for (Page& p : m_index)
        if (p.holder && p.holder == current) {
            build(p);
            return;
        }
}

void MainWindow::build(Page& page) {
    if (page.built) return;
    page.built = true;
    auto* content = new QWidget(page.holder);
    content->setObjectName(page.objectName);
    page.content = content;
    const QList<QPair<QString, QWidget*>> inner = buildPage(page.objectName, content, m_app);
    page.holder->setWidget(content);
    bindWidgets(content, m_app.windows().main);
    alignContent(content);
    for (const auto& [caption, innerContent] : inner) {
        m_index.append({innerContent->objectName(), caption, nullptr, innerContent, true});
        alignContent(innerContent);
    }
}

QWidget* MainWindow::page(const QString& caption) {
    for (qsizetype i = 0; i < m_index.size(); ++i)
        if (m_index[i].caption == caption) {
            build(m_index[i]);
            return m_index[i].content;
        }
    // A page inside a page is known once its page is built.
    const qsizetype known = m_index.size();
    buildAllPages();
    for (qsizetype i = known; i < m_index.size(); ++i)
        if (m_index[i].caption == caption) return m_index[i].content;
    return nullptr;
}

void MainWindow::buildAllPages() {
    // build() appends the pages it finds inside a page: indexes, not iterators.
    for (qsizetype i = 0; i < m_index.size(); ++i)
        build(m_index[i]);
}

void MainWindow::alignContent(QWidget* content) {
    // The content panels of a page sit at the top of it, centred horizontally: page builders put
    // their panels in a layout whose alignment this sets.
    if (content->layout()) content->layout()->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
}

void MainWindow::btnResizeClick() {
    for (const Page& p : m_index)
        if (p.built) alignContent(p.content);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (m_mayClose) {
        event->accept();
        return;
    }
    event->ignore();
    if (m_closing) return;
    m_closing = true;
    // The save question is asked without a nested event loop; the window closes when it is answered.
    m_app.shell().FormClose().then([this](bool mayClose) {
        m_closing = false;
        if (!mayClose) return;
        m_mayClose = true;
        close();
    });
}

} // namespace veltrix::ui
