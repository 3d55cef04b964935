/*
 * Builds the test page window: a read-only message line above a tab widget of five scrolling
 * pages, where each control is created under the object name of its model field (Panel1, oq3,
 * dspTestName and so on) and bindWidgets then ties all of them to the page's field registry in one
 * pass at the end of the constructor. Overview panels are ClickablePanel frames that turn a
 * finished mouse click into a Click event on their field. The window keeps the frame's TBCCAF
 * field in step by setting it visible on show, and on close it only triggers FormClose.
 */
#include "testpage/ui/approval_page_window.h"

#include "app/field.h"
#include "app/main_frame.h"
#include "app/ui/binder.h"
#include "app/ui/button_keys.h"
#include "app/ui/widgets.h"
#include "app/ui/window_placement.h"
#include "console/ui/grid_view.h"
#include "testpage/approval_page.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace veltrix::ui {

namespace {

// A panel of the overview that a click opens a detail from: the click on the panel or on any of its
// texts goes to the panel's Click handler.
class ClickablePanel : public QFrame {
public:
    // Holds the panel's field and the registry by reference, so both must outlive the frame; the
    // pointing-hand cursor shows that it takes clicks.
    ClickablePanel(Field& panel, FieldRegistry& fields, QWidget* parent)
        : QFrame(parent), m_panel(panel), m_fields(fields) {
        // Takes the field's own name, so the panel for unit 1 is Panel1 and the one for extraction
        // point 1 is Panel7, as the model declares them.
        setObjectName(panel.name());
        setFrameShape(QFrame::StyledPanel);
        setCursor(Qt::PointingHandCursor);
        setAutoFillBackground(true);
        // A panel takes clicks, which a frame does not: the window contract asks.
        setProperty("clickable", true);
    }

protected:
    // Accepting the press keeps it from reaching the page behind and makes this frame the receiver
    // of the matching release, also when the press began on one of its labels.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    // Fires Click only when the button is let go inside the frame, so pressing and then dragging
    // out cancels the click; the position is in the frame's own coordinates, the same ones rect()
    // uses.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (rect().contains(event->position().toPoint())) m_fields.trigger(m_panel, Event::Click);
    }

private:
    // The model field whose Click handler opens the matching detail.
    Field& m_panel;
    FieldRegistry& m_fields;
};

// A value label of the overview; the minimum width of 40 keeps room for a value while the label is
// still empty.
QLabel* text(const QString& name, QWidget* parent) {
    auto* l = named<QLabel>(name, parent);
    l->setMinimumWidth(40);
    return l;
}

// A plain framed box for the detail forms; the model declares all three of them hidden.
QFrame* frame(const QString& name, QWidget* parent) {
    auto* f = named<QFrame>(name, parent);
    f->setFrameShape(QFrame::StyledPanel);
    f->setAutoFillBackground(true);
    return f;
}

} // namespace

// m_visible is the frame's TBCCAF field, the one showEvent sets visible; m_fields is the registry
// of the page model that every control is bound to.
TestPageWindow::TestPageWindow(TestPage& page, QWidget* parent)
    : QWidget(parent, Qt::Window), m_page(page), m_fields(page.page().window()),
      m_visible(page.frame().TBCCAF) {
    setObjectName(QStringLiteral("TBCCAF"));
    setWindowTitle(QStringLiteral("BCCA TEST"));
    auto* layout = new QVBoxLayout(this);
    // The message line comes first, so it stays above the tabs on every page.
    auto* message = display(QStringLiteral("Message"), this);
    message->setAccessibleName(QStringLiteral("message"));
    layout->addWidget(message);
    // Named as the model's PageControl1 field; the order of the addTab calls below gives Overview
    // index 0, the index that field declares at start.
    auto* tabs = named<QTabWidget>(QStringLiteral("PageControl1"), this);
    // Each page scrolls when the screen is smaller than it.
    tabs->addTab(scrolling(overviewPage(tabs), tabs), QStringLiteral("Overview"));
    tabs->addTab(scrolling(supplyPage(tabs), tabs), QStringLiteral("Toevoer"));
    tabs->addTab(scrolling(extractionPage(tabs), tabs), QStringLiteral("Afvoer"));
    tabs->addTab(scrolling(detailInfoPage(tabs), tabs), QStringLiteral("Detail info"));
    tabs->addTab(scrolling(savePage(tabs), tabs), QStringLiteral("Save Test"));
    layout->addWidget(tabs, 1);
    // Hands placement to WindowPlacement under the object name TBCCAF, with 1300 by 860 as the
    // size passed to it.
    WindowPlacement::manage(this, objectName(), QSize(1300, 860));
    // Binding comes after all five pages are built, so every named control already exists under
    // this window when it is tied to the registry.
    bindWidgets(this, m_fields);
    enableButtonKeys(this);
}

// Lays out the site filter, then a grid with the zone headings in row 0, unit panels in row 1,
// extraction panels in row 2 and the exhaust box in row 3, then the three detail forms side by
// side.
QWidget* TestPageWindow::overviewPage(QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* root = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("site filter"), page));
    auto* site = named<QComboBox>(QStringLiteral("SiteFilter"), page);
    site->setEditable(true);
    // Typing a site changes the test site as choosing an item does (the binder routes the choice);
    // only the person's own typing comes here, not the texts the logic gives the box.
    connect(site->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        // The text is stored in the field before Change is triggered, so the handler reads what
        // was just typed.
        Field& filter = m_page.page().SiteFilter;
        filter.setText(text);
        m_fields.trigger(filter, Event::Change);
    });
    top->addWidget(site);
    top->addStretch(1);
    root->addLayout(top);

    auto* zones = new QGridLayout;
    // Each heading spans three of the six unit columns: dagzone over columns 0 to 2, nachtzone
    // over 3 to 5.
    zones->addWidget(new QLabel(QStringLiteral("dagzone"), page), 0, 0, 1, 3);
    zones->addWidget(new QLabel(QStringLiteral("nachtzone"), page), 0, 3, 1, 3);
    for (int n = 1; n <= TestPageModel::kUnits; ++n) {
        // Unit n uses model slot n - 1: for n = 1 that is Panel1 with ovName1, ovQ1, ovCO21 and
        // ovMode1, placed in column 0 of row 1.
        auto* panel = new ClickablePanel(*m_page.page().unitPanel[n - 1], m_fields, page);
        auto* g = new QGridLayout(panel);
        g->addWidget(text(QStringLiteral("ovName%1").arg(n), panel), 0, 0, 1, 2);
        g->addWidget(new QLabel(QStringLiteral("Q"), panel), 1, 0);
        g->addWidget(text(QStringLiteral("ovQ%1").arg(n), panel), 1, 1);
        g->addWidget(new QLabel(QStringLiteral("CO2"), panel), 2, 0);
        g->addWidget(text(QStringLiteral("ovCO2%1").arg(n), panel), 2, 1);
        g->addWidget(new QLabel(QStringLiteral("mode"), panel), 3, 0);
        g->addWidget(text(QStringLiteral("ovMode%1").arg(n), panel), 3, 1);
        zones->addWidget(panel, 1, n - 1);
    }
    for (int n = 1; n <= TestPageModel::kUnits; ++n) {
        // Extraction point n uses extrPanel slot n - 1, which the model declares with offset 6: n
        // = 1 gives Panel7, holding ovExtrName1 and ovExtrQ1.
        auto* panel = new ClickablePanel(*m_page.page().extrPanel[n - 1], m_fields, page);
        auto* g = new QGridLayout(panel);
        g->addWidget(text(QStringLiteral("ovExtrName%1").arg(n), panel), 0, 0, 1, 2);
        g->addWidget(new QLabel(QStringLiteral("Q"), panel), 1, 0);
        g->addWidget(text(QStringLiteral("ovExtrQ%1").arg(n), panel), 1, 1);
        zones->addWidget(panel, 2, n - 1);
    }
    // Panel14 holds its caption StaticText86, so a click on that caption also reaches Panel14's
    // Click handler.
    auto* box = new ClickablePanel(m_page.page().Panel14, m_fields, page);
    auto* bg = new QGridLayout(box);
    bg->addWidget(text(QStringLiteral("StaticText86"), box), 0, 0, 1, 2);
    bg->addWidget(new QLabel(QStringLiteral("Q"), box), 1, 0);
    bg->addWidget(text(QStringLiteral("ovBoxQ"), box), 1, 1);
    bg->addWidget(new QLabel(QStringLiteral("Rh"), box), 2, 0);
    bg->addWidget(text(QStringLiteral("ovBoxRh"), box), 2, 1);
    // The box spans the first two columns of row 3.
    zones->addWidget(box, 3, 0, 1, 2);
    root->addLayout(zones);

    // The three details, hidden until a panel is clicked.
    auto* details = new QHBoxLayout;
    // display makes a read-only field and edit a typed one: of a unit's data only the name, group
    // and ID can be typed, next to the two values for the BitBtn3 and btnSetRemoteCO2Value
    // buttons.
    auto* unit = frame(QStringLiteral("detailpanel"), page);
    auto* uf = new QFormLayout(unit);
    uf->addRow(QStringLiteral("SITE"), display(QStringLiteral("dsite"), unit));
    uf->addRow(QStringLiteral("Naam"), edit(QStringLiteral("dname"), unit));
    uf->addRow(QStringLiteral("GROUP"), edit(QStringLiteral("dgroup"), unit));
    uf->addRow(QStringLiteral("ID"), edit(QStringLiteral("did"), unit));
    uf->addRow(QStringLiteral("UID"), display(QStringLiteral("duid"), unit));
    uf->addRow(QStringLiteral("CO2 [ppm]"), display(QStringLiteral("dco2"), unit));
    uf->addRow(QStringLiteral("Q"), display(QStringLiteral("dq"), unit));
    uf->addRow(QStringLiteral("Qnom"), display(QStringLiteral("dqnom"), unit));
    uf->addRow(QStringLiteral("Qmax"), display(QStringLiteral("dqmax"), unit));
    uf->addRow(QStringLiteral("mode"), display(QStringLiteral("dmode"), unit));
    uf->addRow(QStringLiteral("PT"), display(QStringLiteral("dpt"), unit));
    auto* qnom = new QHBoxLayout;
    qnom->addWidget(edit(QStringLiteral("qnomtoset"), unit, 60));
    qnom->addWidget(button(QStringLiteral("BitBtn3"), QStringLiteral("Q nom"), unit));
    uf->addRow(QStringLiteral("Q nom"), qnom);
    auto* co2 = new QHBoxLayout;
    co2->addWidget(edit(QStringLiteral("dspRemoteCO2Level"), unit, 60));
    co2->addWidget(button(QStringLiteral("btnSetRemoteCO2Value"), QStringLiteral("CO2"), unit));
    uf->addRow(QStringLiteral("CO2"), co2);
    uf->addRow(button(QStringLiteral("exitdetailpanel"), QStringLiteral("Exit"), unit));
    details->addWidget(unit);

    // The exhaust-box detail follows the unit detail, with Rh in place of CO2 and with no Qnom row
    // and no value buttons.
    auto* boxDetail = frame(QStringLiteral("exhdetailpanel"), page);
    auto* bf = new QFormLayout(boxDetail);
    bf->addRow(QStringLiteral("SITE"), display(QStringLiteral("bsite"), boxDetail));
    bf->addRow(QStringLiteral("Naam"), edit(QStringLiteral("bname"), boxDetail));
    bf->addRow(QStringLiteral("GROUP"), edit(QStringLiteral("bgroup"), boxDetail));
    bf->addRow(QStringLiteral("ID"), edit(QStringLiteral("bid"), boxDetail));
    bf->addRow(QStringLiteral("UID"), display(QStringLiteral("buid"), boxDetail));
    bf->addRow(QStringLiteral("Rh [%]"), display(QStringLiteral("brh"), boxDetail));
    bf->addRow(QStringLiteral("Q"), display(QStringLiteral("bq"), boxDetail));
    bf->addRow(QStringLiteral("Qmax"), display(QStringLiteral("bqmax"), boxDetail));
    bf->addRow(QStringLiteral("mode"), display(QStringLiteral("bmode"), boxDetail));
    bf->addRow(QStringLiteral("PT"), display(QStringLiteral("bpt"), boxDetail));
    bf->addRow(button(QStringLiteral("BitBtn2"), QStringLiteral("Exit"), boxDetail));
    details->addWidget(boxDetail);

    // The extraction-point detail has only two typed values and its exit button.
    auto* extraction = frame(QStringLiteral("extrdetailpanel"), page);
    auto* ef = new QFormLayout(extraction);
    ef->addRow(QStringLiteral("Naam"), edit(QStringLiteral("ename"), extraction));
    ef->addRow(QStringLiteral("m3/h"), edit(QStringLiteral("eq"), extraction));
    ef->addRow(button(QStringLiteral("BitBtn1"), QStringLiteral("Exit"), extraction));
    details->addWidget(extraction);
    details->addStretch(1);
    root->addLayout(details);
    root->addStretch(1);
    return page;
}

// Builds a grid with the captions in column 0, the units of measure in column 1 and unit n in
// column n + 1, under a header row of the numbers 1 to 6.
QWidget* TestPageWindow::supplyPage(QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* root = new QVBoxLayout(page);
    auto* grid = new QGridLayout;
    struct Row {
        const char* caption;
        const char* unit;
        const char* field;
        bool typed;
    };
    // Only the CO2 detection and measured-flow rows are typed by the tester; the order of this
    // table sets the order on screen, not the order of the model's declarations.
    const Row rows[] = {
        {"Ruime", "", "on", false},
        {"Maximaal debiet", "[m3/h]", "oqmax", false},
        {"Nominaal debiet", "[m3/h]", "oqnom", false},
        {"debiet", "[m3/h]", "oq", false},
        {"mode toestel", "", "omode", false},
        {"CO2 (waarde)", "[ppm]", "oco2", false},
        {"CO2 (detectie)", "[H of L]", "remco2l", true},
        {"T buitenlucht", "[°C]", "ooa", false},
        {"T water", "[°C]", "oawt", false},
        {"SITE", "[1-99]", "os", false},
        {"GROUP", "[aA-Y]", "og", false},
        {"ID", "", "oid", false},
        {"Airvalve status", "[opened / closed]", "oavs", false},
        {"Filterreset", "[yes / no]", "ofr", false},
        {"Vorstbeveiliging", "[yes / no]", "ofp", false},
        {"Error", "", "oerror", false},
        {"Serienummer", "", "osn", false},
        {"Gemeten debiet", "[m3/h]", "ogemq", true},
        {"balans debiet CO2", "[m3/h]", "oqrh", false},
    };
    for (int n = 1; n <= TestPageModel::kUnits; ++n)
        grid->addWidget(new QLabel(QString::number(n), page), 0, n + 1, Qt::AlignCenter);
    int r = 1;
    for (const Row& row : rows) {
        grid->addWidget(new QLabel(QString::fromUtf8(row.caption), page), r, 0);
        grid->addWidget(new QLabel(QString::fromUtf8(row.unit), page), r, 1);
        for (int n = 1; n <= TestPageModel::kUnits; ++n) {
            // The field name is the row's prefix plus the unit number: oq with n = 3 gives oq3,
            // the model's oq[2].
            const QString name = QLatin1String(row.field) + QString::number(n);
            grid->addWidget(row.typed ? edit(name, page) : display(name, page), r, n + 1);
        }
        ++r;
    }
    // The checkboxes go in the row after the last field row: 19 rows starting at row 1 leave r at
    // 20.
    for (int n = 1; n <= TestPageModel::kUnits; ++n) {
        auto* box = new QCheckBox(QStringLiteral("execute test"), page);
        box->setObjectName(QStringLiteral("oextest%1").arg(n));
        grid->addWidget(box, r, n + 1);
    }
    root->addLayout(grid);
    auto* tests = new QHBoxLayout;
    auto* testName = named<QComboBox>(QStringLiteral("dspTestName"), page);
    testName->setAccessibleName(QStringLiteral("Test"));
    tests->addWidget(testName, 1);
    tests->addWidget(
        button(QStringLiteral("BitBtn6"), QStringLiteral("Read Q nom / serial numbers / status"), page));
    tests->addWidget(button(QStringLiteral("BitBtn4"), QStringLiteral("Execute test"), page));
    root->addLayout(tests);
    root->addStretch(1);
    return page;
}

// Builds the extraction points' table on the left and the exhaust box's read-only form on the
// right, the table taking two thirds of the width by stretch 2 to 1.
QWidget* TestPageWindow::extractionPage(QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* root = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Ruimte"), page), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Nominaal debiet [m3/h]"), page), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Gemeten debiet [m3/h]"), page), 0, 3);
    for (int n = 1; n <= TestPageModel::kUnits; ++n) {
        grid->addWidget(new QLabel(QString::number(n), page), n, 0);
        grid->addWidget(display(QStringLiteral("exhn%1").arg(n), page), n, 1);
        // exhqnom1 to exhqnom6 are the points' configured flows (the model's exhqnomPoint); the
        // unnumbered exhqnom in the box form is a separate field.
        grid->addWidget(display(QStringLiteral("exhqnom%1").arg(n), page), n, 2);
        // The measured flow is the only typed column; its total is shown in row 7, below the sixth
        // point.
        grid->addWidget(edit(QStringLiteral("exhqnomgem%1").arg(n), page), n, 3);
    }
    grid->addWidget(new QLabel(QStringLiteral("Totaal"), page), 7, 2);
    grid->addWidget(display(QStringLiteral("exhqnomgemtot"), page), 7, 3);
    left->addLayout(grid);
    auto* tests = new QHBoxLayout;
    auto* testName = named<QComboBox>(QStringLiteral("dspTestNameExh"), page);
    testName->setAccessibleName(QStringLiteral("Test"));
    tests->addWidget(testName, 1);
    tests->addWidget(button(QStringLiteral("btnReadEXHStatus"), QStringLiteral("Read status  / UID"), page));
    tests->addWidget(button(QStringLiteral("BitBtn5"), QStringLiteral("Execute test"), page));
    left->addLayout(tests);
    left->addStretch(1);
    root->addLayout(left, 2);

    auto* box = new QGroupBox(QStringLiteral("Afvoerbox"), page);
    auto* form = new QFormLayout(box);
    const std::pair<const char*, const char*> rows[] = {
        {"debiet [m3/h]", "exhqnom"},
        {"RH [%]", "exhrh"},
        {"SITE", "exhs"},
        {"GROUP", "exhgr"},
        {"ID", "exhid"},
        {"Serienummer", "exhsn"},
        {"T box [°C]", "exhtb"},
        {"Maximaal debiet", "exhqmax"},
        {"Minimaal debiet", "exhqmin"},
        {"Overcapaciteit", "exhovercap"},
        {"DIP mode", "exhdipmode"},
    };
    // Every value of the box is read-only.
    for (const auto& [caption, name] : rows)
        form->addRow(QString::fromUtf8(caption), display(QLatin1String(name), box));
    root->addWidget(box, 1);
    return page;
}

// Puts the refresh-unit grid and the exhaust-box grid in two group boxes with equal stretch, so
// they share the page's height; each view is made from the model page, its grid field and the
// page's matching StringGrid member.
QWidget* TestPageWindow::detailInfoPage(QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* root = new QVBoxLayout(page);
    auto* units = new QGroupBox(QStringLiteral("Info refresh units"), page);
    (new QVBoxLayout(units))
        ->addWidget(gridView(m_page.page(), m_page.page().StringGrid1, m_page.StringGrid1, units));
    root->addWidget(units, 1);
    auto* boxes = new QGroupBox(QStringLiteral("Info exhaust boxes"), page);
    (new QVBoxLayout(boxes))
        ->addWidget(gridView(m_page.page(), m_page.page().StringGrid2, m_page.StringGrid2, boxes));
    root->addWidget(boxes, 1);
    return page;
}

// The file list takes the page's spare height; the file name starts as *.bcca from the model, and
// the Save button carries the name btnOpenProject, as its field does.
QWidget* TestPageWindow::savePage(QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* root = new QVBoxLayout(page);
    root->addWidget(named<QListWidget>(QStringLiteral("FileListBox1"), page), 1);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Filename"), page));
    row->addWidget(edit(QStringLiteral("dspFileName"), page), 1);
    row->addWidget(button(QStringLiteral("btnOpenProject"), QStringLiteral("Save"), page));
    row->addWidget(button(QStringLiteral("btnDeleteProject"), QStringLiteral("Delete"), page));
    root->addLayout(row);
    return page;
}

// The field is set after the base class has shown the window, so it reads visible however the
// window came to be shown.
void TestPageWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_visible.setVisible(true);
}

// The close is always accepted and the field is not cleared here; what follows is left to the
// FormClose handler.
void TestPageWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    m_fields.trigger(m_page.page().FormClose);
}

} // namespace veltrix::ui
