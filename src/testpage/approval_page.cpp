// The test page window: its configuration, the overview and its details, the snapshot files and the
// once-a-second fills of its pages.
#include "testpage/approval_page.h"

#include "app/dialogs.h"
#include "app/main_frame.h"
#include "app/numbers.h"
#include "app/session.h"
#include "console/console_commands.h"
#include "console/device_console.h"
#include "link/link_session.h"
#include "link/protocol.h"

#include <QDebug>
#include <QDir>
#include <QFile>

namespace veltrix {

namespace {
// Maps the flag texts "0" and "1"; anything else, an empty text included, reads "unknown".
// QT_TRANSLATE_NOOP only marks the literal for translation and returns it unchanged.
QString yesNo(const QString& flag) {
    if (flag == QLatin1String("0")) return QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "no"));
    if (flag == QLatin1String("1")) return QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "yes"));
    return QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "unknown"));
}

QString valveState(const QString& flag) {
    if (flag == QLatin1String("0")) return QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "closed"));
    if (flag == QLatin1String("1")) return QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "opened"));
    return QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "unknown"));
}

// The same mapping as yesNo, with capitalized words for the over-capacity flag.
QString overCapacity(const QString& flag) {
    if (flag == QLatin1String("0")) return QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "No"));
    if (flag == QLatin1String("1")) return QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "Yes"));
    return QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "unknown"));
}

} // namespace

TestPage::TestPage(LinkSession& link, TestPageModel& page, TestPageFrame& frame, MainFrame& mainFrame,
                   CommandPanelModel& commandPanel, ConsoleCommands& commands, VentilationConsole& console,
                   Dialogs& dialogs, QObject* parent)
    : QObject(parent), m_s(link.app), m_l(link), m_page(page), m_frame(frame), m_mainFrame(mainFrame),
      m_commandPanel(commandPanel), m_commands(commands), m_console(console), m_dialogs(dialogs) {
    m_frame.Message.setText(QStringLiteral("Welcome"));
    // The tests that send and wait run one at a time with the console's commands: while one runs, the
    // others' buttons are held.
    m_commands.addCommandButtons({&m_page.BitBtn6, &m_page.BitBtn4, &m_page.btnReadEXHStatus, &m_page.BitBtn5,
                                  &m_page.BitBtn3, &m_page.btnSetRemoteCO2Value});
    registerHandlers();
    // The window is shown the first time: its timer starts and keeps running.
    connect(&m_frame.TBCCAF, &Field::visibleChanged, this, [this](bool shown) {
        if (shown) FormShow();
    });
    // The set-up is loaded once, at construction; the timer waits until the window is first shown.
    FormCreate();
}

TestPage::~TestPage() {
    // m_timer is zero when no callback is pending, so only a pending one is cancelled.
    if (m_timer) m_s.clock.cancel(m_timer);
}

void TestPage::registerHandlers() {
    TestPageModel& p = m_page;
    // Through the window: the page's column of names "on1".."on6" hides the page model's own on().
    FieldRegistry& w = p.window();
    w.on(p.FormClose, [this]() { FormClose(); });
    w.on(p.SiteFilter, Event::Change, [this]() { SiteFilterChange(); });
    for (int n = 1; n <= TestPageModel::kUnits; ++n) {
        // n is captured by value, so each panel passes its own unit number.
        w.on(*p.unitPanel[n - 1], Event::Click, [this, n]() { Panel1Click(n); });
        w.on(*p.extrPanel[n - 1], Event::Click, [this, n]() { Panel8Click(n); });
        // Any change to a point's typed flow computes the sum again at once.
        w.on(*p.exhqnomgem[n - 1], Event::Change, [this]() { btnFillingEXHFieldsClick(); });
    }
    w.on(p.Panel14, Event::Click, [this]() { StaticText86Click(); });
    w.on(p.exitdetailpanel, Event::Click, [this]() { exitdetailpanelClick(); });
    w.on(p.BitBtn1, Event::Click, [this]() { BitBtn1Click(); });
    w.on(p.BitBtn2, Event::Click, [this]() { BitBtn2Click(); });
    w.on(p.BitBtn3, Event::Click, [this]() { BitBtn3Click(); });
    w.on(p.btnSetRemoteCO2Value, Event::Click, [this]() { btnSetRemoteCO2ValueClick(); });
    w.on(p.BitBtn6, Event::Click, [this]() { BitBtn6Click(); });
    w.on(p.BitBtn4, Event::Click, [this]() { BitBtn4Click(); });
    w.on(p.btnReadEXHStatus, Event::Click, [this]() { btnReadEXHStatusClick(); });
    w.on(p.BitBtn5, Event::Click, [this]() { BitBtn5Click(); });
    // The coroutine is handed to the task runner under a name, so the click handler returns at
    // once while the dialog waits.
    w.on(p.btnOpenProject, Event::Click,
         [this]() { m_s.tasks.spawn(QStringLiteral("btnOpenProjectClick"), btnOpenProjectClick()); });
    w.on(p.btnDeleteProject, Event::Click,
         [this]() { m_s.tasks.spawn(QStringLiteral("btnDeleteProjectClick"), btnDeleteProjectClick()); });
    w.on(p.FileListBox1, Event::Click, [this]() { FileListBox1Click(); });
    // "bcca test" on the page "USB Veltrix info" opens this window.
    m_l.fields.on(m_l.fields.btnBCCATest, Event::Click, [this]() { btnBCCATestClick(); });
}

QString TestPage::configPath() const {
    // Plain concatenation: the file lands in the folder only when sBccaFolder ends in a separator.
    return m_s.folders.sBccaFolder + QStringLiteral("project.ini");
}

// ---- window ----

void TestPage::FormCreate() {
    QString problem;
    config = TestConfig::load(configPath(), &problem);
    m_configProblem.clear();
    if (!problem.isEmpty()) {
        // The page works on with the defaults; saving it writes a good file in the bad one's place.
        m_configProblem = QStringLiteral("Cannot read ") + configPath() + QStringLiteral(": ") + problem +
                          QStringLiteral("; the test set-up starts from its defaults");
        qWarning().noquote() << m_configProblem;
        m_s.message.error(m_configProblem);
    }
    showConfig();
    m_page.SiteFilter.setText(config.sSite);
    const std::optional<int> site = toInt(config.sSite);
    // Red marks a site text that is not a whole number.
    m_page.SiteFilter.setColor(site ? QStringLiteral("white") : QStringLiteral("red"));
    // A unit is preselected only when the site is valid.
    if (site) nSelectedIndex = 1;
}

void TestPage::FormShow() {
    // The start-up's own messages have long replaced it on the message line by now.
    if (!m_configProblem.isEmpty()) m_s.message.error(m_configProblem);
    // m_timerRunning keeps a second show from starting a second chain of ticks.
    if (!m_timerRunning) startTimer();
}

void TestPage::startTimer() {
    m_timerRunning = true;
    // A one-shot callback re-armed at the end of each tick, so the next tick is counted from the
    // end of the last one. The chain stops once the application is closing.
    m_timer = m_s.clock.callAfter(1000, [this]() {
        // Zeroed first, so the destructor does not cancel a callback that has already fired.
        m_timer = 0;
        if (m_s.bClosing()) {
            // With the flag cleared, a later FormShow could start the chain again.
            m_timerRunning = false;
            return;
        }
        Timer1Timer();
        startTimer();
    });
}

void TestPage::FormClose() {
    m_frame.TBCCAF.setVisible(false);
    // Closing hides the test page and shows the serial port monitor again.
    m_mainFrame.TSerialPortMonitor.setVisible(true);
}

void TestPage::btnBCCATestClick() {
    m_frame.TBCCAF.setVisible(true);
}

void TestPage::sendserialcommandbccaClick() {
    // Does nothing while the link is down; otherwise it sends sCommand raw and echoes it into
    // Memo1.
    if (!m_l.link.bConnected()) return;
    m_l.link.SendRaw(sCommand);
    m_l.fields.Memo1.append(sCommand);
}

void TestPage::Timer1Timer() {
    // The fills of every tick: the file list, both grids, the overview, the report, the box fields
    // and the open detail panels.
    refreshFileList();
    btnFillinGridsClick();
    btnFillInFieldsClick();
    btnFillinReportItemsClick();
    btnFillingEXHFieldsClick();
    refreshDetails();
}

// ---- configuration ----

std::optional<int> TestPage::testSite() {
    // Parses the field and colours it at once, so each fill that calls it keeps the colour in step
    // with the typed text.
    const std::optional<int> site = toInt(m_page.SiteFilter.text());
    m_page.SiteFilter.setColor(site ? QStringLiteral("white") : QStringLiteral("red"));
    return site;
}

void TestPage::showConfig() {
    // What the configuration alone decides: the names and flows of the extraction points.
    for (int n = 1; n <= TestPageModel::kUnits; ++n) {
        const TestConfig::Extraction& e = config.extractions[n - 1];
        m_page.ovExtrQ[n - 1]->setText(e.sQ);
        m_page.ovExtrName[n - 1]->setText(e.sName);
        m_page.exhn[n - 1]->setText(e.sName);
        m_page.exhqnomPoint[n - 1]->setText(e.sQ);
    }
}

void TestPage::SiteFilterChange() {
    const std::optional<int> site = testSite();
    // A site text that is not a whole number changes and saves nothing.
    if (!site) return;
    // config.sSite keeps the text as typed, while the devices get QString::number of the parsed
    // value, which can differ from it.
    config.sSite = m_page.SiteFilter.text();
    const QString text = QString::number(*site);
    for (TestConfig::Product& u : config.units)
        u.sSite = text;
    config.box.sSite = text;
    // Every valid site change is written to project.ini at once.
    btnSaveChangesClick();
}

bool TestPage::btnSaveChangesClick() {
    // Takes the field's text again, so a save always stores what the field shows.
    config.sSite = m_page.SiteFilter.text();
    const bool saved = config.save(configPath());
    if (!saved) m_s.message.error(QStringLiteral("Cannot write ") + configPath());
    // A good save replaces the bad file, so FormShow stops repeating the old load problem.
    if (saved) m_configProblem.clear();
    return saved;
}

// ---- overview and details ----

const DeviceRecord* TestPage::liveUnit(int n) const {
    // Uses the site field's current text, not the site stored with the unit.
    const std::optional<int> site = toInt(m_page.SiteFilter.text());
    if (!site || n < 1 || n > TestConfig::kUnits) return nullptr;
    return liveRecord(m_l.answers.sProduct, *site, config.units[n - 1].sID, DeviceKind::Ref);
}

const DeviceRecord* TestPage::liveBox() const {
    const std::optional<int> site = toInt(m_page.SiteFilter.text());
    if (!site) return nullptr;
    return liveRecord(m_l.answers.sProduct, *site, config.box.sID, DeviceKind::Exh);
}

void TestPage::Panel1Click(int tag) {
    if (tag < 1 || tag > TestConfig::kUnits) return;
    nSelectedIndex = tag;
    const TestConfig::Product& u = config.units[tag - 1];
    const std::optional<int> site = toInt(u.sSite);
    const std::optional<int> id = toInt(u.sID);
    // Numbers are shown zero-padded; a text that is not a number is shown as it stands.
    m_page.dsite.setText(site ? zeroPad(*site) : u.sSite);
    m_page.dname.setText(u.sName);
    m_page.dgroup.setText(u.sGroupNr);
    m_page.did.setText(id ? zeroPad(*id) : u.sID);
    // Only one detail panel is visible at a time: the other two are hidden.
    m_page.exhdetailpanel.setVisible(false);
    m_page.extrdetailpanel.setVisible(false);
    btnGetUIDREFUNITClick();
    m_page.detailpanel.setVisible(true);
    // Fills the panel at once instead of waiting for the next tick.
    refreshDetails();
}

void TestPage::exitdetailpanelClick() {
    TestConfig::Product& u = config.units[nSelectedIndex - 1];
    u.sName = m_page.dname.text();
    // The unit's site kept here lives only in memory: save stores the page's site, and load gives
    // every unit that site.
    u.sSite = m_page.dsite.text();
    u.sGroupNr = m_page.dgroup.text();
    u.sID = m_page.did.text();
    m_page.detailpanel.setVisible(false);
    btnSaveChangesClick();
}

void TestPage::Panel8Click(int tag) {
    if (tag < 1 || tag > TestConfig::kUnits) return;
    nSelectedExtraction = tag;
    const TestConfig::Extraction& e = config.extractions[tag - 1];
    m_page.ename.setText(e.sName);
    m_page.eq.setText(e.sQ);
    m_page.detailpanel.setVisible(false);
    m_page.exhdetailpanel.setVisible(false);
    m_page.extrdetailpanel.setVisible(true);
}

void TestPage::BitBtn1Click() {
    TestConfig::Extraction& e = config.extractions[nSelectedExtraction - 1];
    e.sName = m_page.ename.text();
    e.sQ = m_page.eq.text();
    m_page.extrdetailpanel.setVisible(false);
    // showConfig runs again so that the overview and the box page show the new name and flow.
    showConfig();
    btnSaveChangesClick();
}

void TestPage::StaticText86Click() {
    const TestConfig::Product& b = config.box;
    const std::optional<int> site = toInt(b.sSite);
    const std::optional<int> id = toInt(b.sID);
    m_page.bsite.setText(site ? zeroPad(*site) : b.sSite);
    m_page.bname.setText(b.sName);
    m_page.bgroup.setText(b.sGroupNr);
    m_page.bid.setText(id ? zeroPad(*id) : b.sID);
    m_page.detailpanel.setVisible(false);
    m_page.extrdetailpanel.setVisible(false);
    btnGetEXHBOXUIDClick();
    m_page.exhdetailpanel.setVisible(true);
    refreshDetails();
}

void TestPage::BitBtn2Click() {
    // The box's site is not taken from the panel; it follows the page's site.
    config.box.sName = m_page.bname.text();
    config.box.sGroupNr = m_page.bgroup.text();
    config.box.sID = m_page.bid.text();
    m_page.exhdetailpanel.setVisible(false);
    btnSaveChangesClick();
}

void TestPage::refreshDetails() {
    // Only visible panels are filled. When the device is not live, the fields keep their last
    // values and the panel turns red.
    if (m_page.detailpanel.visible()) {
        const DeviceRecord* r = liveUnit(nSelectedIndex);
        if (r) {
            m_page.duid.setText(r->sUID);
            m_page.dco2.setText(r->sCO2Level);
            m_page.dq.setText(r->sM3H);
            m_page.dqnom.setText(r->sQnom);
            m_page.dqmax.setText(r->sMaxM3H);
            m_page.dmode.setText(r->sMode);
            m_page.dpt.setText(r->sProductType);
        }
        m_page.detailpanel.setColor(r ? QStringLiteral("white") : QStringLiteral("red"));
    }
    if (m_page.exhdetailpanel.visible()) {
        const DeviceRecord* r = liveBox();
        if (r) {
            m_page.buid.setText(r->sUID);
            m_page.brh.setText(r->sAverageRH);
            m_page.bq.setText(r->sExhM3H);
            m_page.bqmax.setText(r->sExhMaxM3H);
            m_page.bmode.setText(r->sMode);
            m_page.bpt.setText(r->sProductType);
        }
        m_page.exhdetailpanel.setColor(r ? QStringLiteral("white") : QStringLiteral("red"));
    }
}

// ---- snapshots ----

void TestPage::refreshFileList() {
    const QStringList files =
        QDir(m_s.folders.sBccaFolder).entryList({QStringLiteral("*.bcca")}, QDir::Files, QDir::Name);
    // The list is replaced only when it differs, so an unchanged list is not reset every second.
    if (files != m_page.FileListBox1.items()) m_page.FileListBox1.setItems(files);
}

void TestPage::FileListBox1Click() {
    const QString chosen = m_page.FileListBox1.currentItem();
    // An empty choice leaves the typed name alone.
    if (!chosen.isEmpty()) m_page.dspFileName.setText(chosen);
}

QCoro::Task<> TestPage::btnOpenProjectClick() {
    const QString name = m_page.dspFileName.text();
    // The name is typed: only a plain file name of the test folder is taken, so that nothing is
    // written outside it.
    const QString problem = snapshotNameProblem(name);
    if (!problem.isEmpty()) {
        m_s.message.error(problem);
        co_return;
    }
    refreshFileList();
    // A name that differs from a listed file in case only names that file: it is the one asked about,
    // and the one written, so that the folder never holds two snapshots Windows cannot tell apart.
    const QString listed = existingSnapshot(m_page.FileListBox1.items(), snapshotFileName(name));
    // The folder's spelling when a file matches, otherwise the typed name with its extension
    // added.
    const QString file = listed.isEmpty() ? snapshotFileName(name) : listed;
    if (!listed.isEmpty()) {
        const bool overwrite = co_await m_dialogs.askYesNo(
            QStringLiteral("Filename exists, do you want to overwrite"), QStringLiteral("attention!!"));
        if (!overwrite) {
            m_s.message.attention(QStringLiteral("Enter a different filename"));
            co_return;
        }
    }
    // An invalid site is passed on as -1. writeSnapshot checks the site with validAddress before
    // it reads the table.
    const std::optional<int> site = testSite();
    SnapshotEntries typed;
    // The typed flows and CO2 values are stored per unit number, in the order the page lists them.
    for (int n = 1; n <= TestConfig::kUnits; ++n) {
        typed.measuredFlow[n - 1] = m_page.ogemq[n - 1]->text();
        typed.remoteCo2[n - 1] = m_page.remco2l[n - 1]->text();
    }
    const QString path = m_s.folders.sBccaFolder + file;
    if (writeSnapshot(path, config, m_l.answers.sProduct, site.value_or(-1), typed))
        // Replaces an earlier error, such as a refused name, that would otherwise still show.
        m_s.message.success(QStringLiteral("Snapshot saved: ") + file);
    else
        m_s.message.error(QStringLiteral("Cannot write ") + path);
    // Lists the folder again, so the new or overwritten file shows at once.
    refreshFileList();
}

QCoro::Task<> TestPage::btnDeleteProjectClick() {
    const QString name = m_page.dspFileName.text();
    const QString problem = snapshotNameProblem(name);
    if (!problem.isEmpty()) {
        m_s.message.error(problem);
        co_return;
    }
    // The name is checked with snapshotNameProblem above, so the removal stays inside the test
    // folder.
    const QString file = snapshotFileName(name);
    const bool yes = co_await m_dialogs.askYesNo(QStringLiteral("Do you want to delete the file?\n") + file,
                                                 QStringLiteral("Attention0"));
    if (!yes) co_return;
    // The list refresh afterwards shows whether the file is gone.
    QFile::remove(m_s.folders.sBccaFolder + file);
    refreshFileList();
}

// ---- page fills ----

void TestPage::btnFillInFieldsClick() {
    // Every fill returns early while the site text is not a whole number.
    if (!testSite()) return;
    for (int n = 1; n <= TestConfig::kUnits; ++n) {
        const DeviceRecord* r = liveUnit(n);
        // A unit that is not live keeps the values it showed last.
        if (!r) continue;
        m_page.ovQ[n - 1]->setText(r->sM3H);
        m_page.ovCO2[n - 1]->setText(r->sCO2Level);
        m_page.ovMode[n - 1]->setText(r->sMode);
        m_page.ovName[n - 1]->setText(config.units[n - 1].sName);
    }
    if (const DeviceRecord* r = liveBox()) {
        m_page.ovBoxQ.setText(r->sExhM3H);
        m_page.ovBoxRh.setText(r->sAverageRH);
    }
    // The extraction overview is written from the configuration on every tick.
    for (int n = 1; n <= TestConfig::kUnits; ++n) {
        m_page.ovExtrQ[n - 1]->setText(config.extractions[n - 1].sQ);
        m_page.ovExtrName[n - 1]->setText(config.extractions[n - 1].sName);
    }
}

void TestPage::btnFillinReportItemsClick() {
    if (!testSite()) return;
    TestPageModel& p = m_page;
    for (int n = 1; n <= TestConfig::kUnits; ++n) {
        const DeviceRecord* r = liveUnit(n);
        if (!r) continue;
        const int i = n - 1;
        p.on[i]->setText(config.units[i].sName);
        p.oqnom[i]->setText(r->sQnom);
        p.oq[i]->setText(r->sM3H);
        p.oqmax[i]->setText(r->sMaxM3H);
        p.oco2[i]->setText(r->sCO2Level);
        p.omode[i]->setText(r->sMode);
        p.os[i]->setText(r->sSite);
        p.og[i]->setText(r->sGroupNr);
        p.oid[i]->setText(config.units[i].sID);
        p.oqrh[i]->setText(r->sM3HforRH);
        p.oavs[i]->setText(valveState(r->sAirvalveStat));
        p.ofr[i]->setText(yesNo(r->sFilterToBeCleaned));
        p.ofp[i]->setText(yesNo(r->sFrostProtectionActive));
        p.ooa[i]->setText(r->sOutsideAir);
        p.oawt[i]->setText(r->sAvgWaterTemp);
        p.osn[i]->setText(r->sUID);
        p.oerror[i]->setText(r->sErrorMessage);
    }
}

void TestPage::btnFillingEXHFieldsClick() {
    if (!testSite()) return;
    TestPageModel& p = m_page;
    int total = 0;
    // Typed flows of "250", "abc" and "100" add up to 350.
    for (int n = 1; n <= TestConfig::kUnits; ++n) {
        p.exhn[n - 1]->setText(config.extractions[n - 1].sName);
        p.exhqnomPoint[n - 1]->setText(config.extractions[n - 1].sQ);
        // Only whole numbers count; a text that is none is left out of the sum.
        total += toInt(p.exhqnomgem[n - 1]->text()).value_or(0);
    }
    p.exhqnomgemtot.setText(QString::number(total));
    const DeviceRecord* r = liveBox();
    // Without a live box the box fields keep their last values; the sum above is shown either way.
    if (!r) return;
    p.exhqnom.setText(r->sExhM3H);
    p.exhrh.setText(r->sAverageRH);
    p.exhs.setText(r->sSite);
    p.exhgr.setText(r->sGroupNr);
    p.exhid.setText(config.box.sID);
    p.exhsn.setText(r->sUID);
    p.exhtb.setText(r->sAirTemp);
    p.exhqmax.setText(r->sExhMaxM3H);
    p.exhqmin.setText(r->sMinM3HCap);
    p.exhovercap.setText(overCapacity(r->sOverCAP));
    p.exhdipmode.setText(r->sDIPmode);
}

void TestPage::btnFillinGridsClick() {
    // Row 0 of each grid holds the captions that DeviceConsole gives.
    StringGrid1.setRow(0, DeviceConsole::refreshUnitCaptions());
    QStringList boxCaptions = DeviceConsole::exhaustBoxCaptions();
    // The box grid of this page shows no mode: columns 10 to 13 stay empty.
    for (int c = 10; c <= 13; ++c)
        boxCaptions[c].clear();
    StringGrid2.setRow(0, boxCaptions);
    const std::optional<int> site = testSite();
    if (!site || !DeviceTable::validAddress(*site, 0)) return;
    int refRow = 1;
    int boxRow = 1;
    m_l.answers.sProduct.forEachInSite(
        *site, protocol::kMinGridId, protocol::kMaxGridId, [&](int id, const DeviceRecord& r) {
            // Records that are not alive are skipped. Rows follow the walk order by id, and
            // records beyond kGridRows - 1 rows are dropped.
            if (r.nAliveTime <= protocol::kShownAboveAliveTime) return;
            if (r.nKind == DeviceKind::Ref && refRow < kGridRows) {
                StringGrid1.setRow(refRow++,
                                   {QString::number(id), r.sGroupNr, r.sMode, r.sAirvalveStat, r.sM3H,
                                    r.sOutsideAir, r.sAvgWaterTemp, r.sCO2Level, r.sUseRemoteCO2Level,
                                    r.sFilterToBeCleaned, r.sErrorMessage, r.sFrostProtectionActive,
                                    r.sMaxM3H, r.sM3HforRH, QString::number(r.nAliveTime), r.sSite, r.sUID});
            } else if (r.nKind == DeviceKind::Exh && boxRow < kGridRows) {
                StringGrid2.setRow(boxRow++, {QString::number(id), r.sGroupNr, r.sDIPmode, r.sAverageRH,
                                              r.sExhM3H, r.sMinM3HCap, r.sExhMaxM3H, r.sM3HRF, r.sOverCAP,
                                              r.sAirTemp, QString(), QString(), QString(), QString(),
                                              QString::number(r.nAliveTime), r.sSite, r.sUID});
            }
        });
    // Rows below the last one filled are blanked, so devices that dropped out do not linger.
    StringGrid1.blankRows(refRow, kGridRows - 1);
    StringGrid2.blankRows(boxRow, kGridRows - 1);
}

} // namespace veltrix
