#include "project/project_wizard.h"

#include "app/numbers.h"
#include "app/scope_exit.h"
#include "link/frame.h"
#include "link/scan_pass.h"
#include "project/project_controller.h"
#include "project/project_records.h"

#include <algorithm>

namespace veltrix {

namespace {

constexpr int kScanCycles = 5;
constexpr qint64 kScanCycleMs = 3000;
// The cycle's wait is cut in slices so that the list of sites in use grows while it runs.
constexpr qint64 kScanSliceMs = 500;

} // namespace

QString ProjectWizard::instructionVideoKey() {
    return QStringLiteral("InstructionVideo");
}

ProjectWizard::ProjectWizard(Session& session, MainFrame& frame, StartPageModel& page, LinkSession& link,
                             ProjectController& projects, Launcher& launcher, QObject* parent)
    : QObject(parent), m_s(session), m_frame(frame), m_page(page), m_l(link), m_projects(projects),
      m_launcher(launcher) {
    // The wizard's pages and the project countries, so that turning pages works without a view too.
    Field& wizard = frame.Wizzard;
    if (wizard.items().isEmpty())
        wizard.setItems({QStringLiteral("Start"), QStringLiteral("refresh units"),
                         QStringLiteral("exhaust boxes"), QStringLiteral("upload to products"),
                         QStringLiteral("extraction valves"), QStringLiteral("finetuning + reporting")});
    Field& country = frame.CountrycodeSelection;
    if (country.items().isEmpty()) {
        country.setItems({QStringLiteral("be"), QStringLiteral("nl")});
        country.setIndex(0);
    }
    // Every page change, whether from a click on a tab or from a handler turning the page.
    connect(&wizard, &Field::indexChanged, this, [this]() { WizzardChange(); });

    for (Field* hidden : {&page.pProjectName, &page.pScanSiteNumbers, &page.pCountryCode})
        hidden->setVisible(false);

    page.on(page.btnStartNewProject, Event::Click, [this]() { btnStartNewProjectClick(); });
    page.on(page.BitBtn50, Event::Click, [this]() { BitBtn50Click(); });
    page.on(page.btnNextProjectStep, Event::Click, [this]() {
        m_s.tasks.spawn(QStringLiteral("btnNextProjectStepClick"), btnNextProjectStepClick());
    });
    page.on(page.dspProjectName, Event::KeyPress, [this]() { dspProjectNameKeyUp(); });
    page.on(page.btnScanSiteNumbers2, Event::Click, [this]() {
        m_s.tasks.spawn(QStringLiteral("btnScanSiteNumbersClick"),
                        btnScanSiteNumbersClick(m_page.btnScanSiteNumbers2));
    });
    // The products page's "scan" runs the same scan with its own button.
    page.on(page.btnScanSiteNumbers, Event::Click, [this]() {
        m_s.tasks.spawn(QStringLiteral("btnScanSiteNumbersClick"),
                        btnScanSiteNumbersClick(m_page.btnScanSiteNumbers));
    });
    page.on(page.btnPrevious, Event::Click, [this]() { btnPreviousClick(); });
    page.on(page.btnScanDone, Event::Click, [this]() { btnScanDoneClick(); });
    page.on(page.Belgium, Event::Click, [this]() { BelgiumClick(); });
    page.on(page.Netherlands, Event::Click, [this]() { NetherlandsClick(); });
    // A combo reports a new choice as a change, which is what leaving it after choosing means here: it
    // has no event of its own for being left.
    frame.on(country, Event::Change, [this]() { CountrycodeSelectionExit(); });
    page.on(page.BitBtn53, Event::Click, [this]() { BitBtn53Click(); });
    page.on(page.btnCountryNext, Event::Click, [this]() { btnCountryNextClick(); });
    page.on(page.btnInstructionVideo, Event::Click, [this]() { btnInstructionVideoClick(); });
}

void ProjectWizard::btnStartNewProjectClick() {
    m_page.dspProjectName.setText(QString());
    showPanels({&m_page.pProjectName}, {&m_page.pOpenProject, &m_page.pScanSiteNumbers,
                                        &m_page.btnStartNewProject, &m_page.pManuals});
    // The view gives dspProjectName the keyboard focus when its panel appears.
}

void ProjectWizard::BitBtn50Click() {
    showPanels({&m_page.btnStartNewProject, &m_page.pOpenProject, &m_page.pManuals},
               {&m_page.pProjectName, &m_page.pScanSiteNumbers});
}

QCoro::Task<> ProjectWizard::btnNextProjectStepClick() {
    const QString name = m_page.dspProjectName.text();
    if (name.isEmpty()) co_return;
    // The name is checked, and an existing file of that name asked about, before anything is
    // cleared: a refusal leaves the current project and its name as they are.
    const QString path = co_await m_projects.confirmProjectFile(name, true);
    if (path.isEmpty()) co_return;
    m_projects.ClearRoomsClick();
    m_frame.dspProjectNaam.setText(name);
    m_page.dspFileName.setText(name);
    // Without its file the project is not started: the name panel stays for another name.
    if (!m_projects.writeProject(path)) co_return;
    showPanels({&m_page.pScanSiteNumbers}, {&m_page.pProjectName});
    co_await btnScanSiteNumbersClick(m_page.btnScanSiteNumbers2);
    emit m_projects.firstRoomIndexReset();
}

void ProjectWizard::showSitesInUse() {
    QList<int> sites = m_l.answers.SiteNrsInUse2;
    std::sort(sites.begin(), sites.end());
    sites.erase(std::unique(sites.begin(), sites.end()), sites.end());
    QStringList items;
    for (int site : sites)
        items << zeroPad(site);
    Field& list = m_l.fields.SiteNrsInUse2;
    if (list.items() != items) list.setItems(items);
}

QCoro::Task<> ProjectWizard::btnScanSiteNumbersClick(Field& scanButton) {
    auto run = m_s.seq.begin();
    Field& button = scanButton;
    Field& done = m_page.btnScanDone;
    done.setEnabled(false);
    m_page.dspSugestedSiteNr.setText(QString());
    m_l.answers.SiteNrsInUse.clear();
    m_l.answers.SiteNrsInUse2.clear();
    m_l.fields.SiteNrsInUse.setItems({});
    m_l.fields.SiteNrsInUse2.setItems({});

    // A scan started while another runs takes over: the older one ends after its current cycle
    // and leaves the filters, the button and the suggestion to the newer one.
    const auto boxes = m_l.fields.filterBoxes();
    if (m_scansRunning == 0)
        for (int i = 0; i < 3; ++i)
            m_savedFilters[i] = boxes[i]->checked();
    ++m_scansRunning;
    const int generation = ++m_scanGeneration;
    for (Field* box : boxes)
        box->setChecked(true);
    button.setEnabled(false);
    m_bScanStop = false;
    {
        ScopeExit restore([&]() {
            --m_scansRunning;
            if (generation != m_scanGeneration) return;
            for (int i = 0; i < 3; ++i)
                boxes[i]->setChecked(m_savedFilters[i]);
            button.setEnabled(true);
            button.setText(QStringLiteral("Scan"));
            showSitesInUse();
        });
        bool closing = false;
        for (int c = 0; c < kScanCycles && !closing; ++c) {
            if (m_bScanStop || generation != m_scanGeneration) break;
            m_s.message.attention(QStringLiteral("Scanning"));
            button.setText(QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "Scan %1")).arg(9 - c));
            closing = !co_await sendScanPass(m_l);
            for (qint64 waited = 0; waited < kScanCycleMs && !closing; waited += kScanSliceMs) {
                closing = co_await run.sleep(kScanSliceMs) == WaitResult::Closing;
                showSitesInUse();
            }
        }
        if (closing || generation != m_scanGeneration) co_return;
    }

    int n = 1;
    for (int i = 0; i < 90 && m_l.answers.SiteNrsInUse2.contains(n); ++i)
        ++n;
    m_projects.setSiteNr(n);
    m_page.dspSugestedSiteNr.setText(zeroPad(n));
    done.setEnabled(true);
}

void ProjectWizard::btnPreviousClick() {
    m_bScanStop = true;
    showPanels({&m_page.pProjectName}, {&m_page.pScanSiteNumbers});
}

void ProjectWizard::btnScanDoneClick() {
    const std::optional<int> site = toInt(m_page.dspSugestedSiteNr.text());
    if (!site) {
        m_s.message.error(QStringLiteral("ERROR Site Number must be a number value from 001 to 098"));
        return;
    }
    if (m_l.answers.SiteNrsInUse2.contains(*site)) {
        m_s.message.error(QStringLiteral("ERROR Site Number is in use. Enter a different site number"));
        return;
    }
    if (*site <= 0 || *site > 98) {
        m_s.message.error(QStringLiteral("ERROR Site Number must be a number value between 1 and 98"));
        return;
    }
    m_page.btnCountryNext.setEnabled(false);
    m_page.Belgium.setColor(QStringLiteral("white"));
    m_page.Netherlands.setColor(QStringLiteral("white"));
    m_projects.setSiteNr(*site);
    m_frame.SiteFilter.setText(QString::number(*site));
    showPanels({&m_page.pCountryCode},
               {&m_page.pOpenProject, &m_page.pProjectName, &m_page.pScanSiteNumbers});
}

void ProjectWizard::chooseCountry(int index) {
    m_page.btnCountryNext.setEnabled(true);
    m_page.Belgium.setColor(index == 0 ? QStringLiteral("lime") : QStringLiteral("white"));
    m_page.Netherlands.setColor(index == 1 ? QStringLiteral("lime") : QStringLiteral("white"));
    m_frame.CountrycodeSelection.setIndex(index);
    setCountry(index);
}

void ProjectWizard::CountrycodeSelectionExit() {
    const int index = m_frame.CountrycodeSelection.index();
    if (index >= 0) setCountry(index);
}

void ProjectWizard::setCountry(int index) {
    // The country is saved with the project: a new one must not be lost by closing without a question.
    Project& project = m_projects.project();
    if (project.nCountryCode == index) return;
    project.nCountryCode = index;
    m_projects.bProjectChanged = true;
}

void ProjectWizard::BitBtn53Click() {
    showPanels({&m_page.pScanSiteNumbers},
               {&m_page.pOpenProject, &m_page.pProjectName, &m_page.pCountryCode});
    btnScanSiteNumbersClick(m_page.btnScanSiteNumbers2);
}

void ProjectWizard::btnCountryNextClick() {
    if (const std::optional<int> site = toInt(m_page.dspSugestedSiteNr.text())) m_projects.setSiteNr(*site);
    m_frame.SiteFilter.setText(QString::number(m_projects.project().nSiteNr));
    showPanels({&m_page.pOpenProject, &m_page.btnStartNewProject, &m_page.pManuals},
               {&m_page.pProjectName, &m_page.pScanSiteNumbers, &m_page.pCountryCode});
    m_frame.Wizzard.setIndex(1);
}

void ProjectWizard::btnInstructionVideoClick() {
    const QString url =
        m_s.settings.value(QStringLiteral("init"), instructionVideoKey(), QString()).trimmed();
    if (url.isEmpty()) {
        m_s.message.attention(QStringLiteral("No instruction video set: add ") + instructionVideoKey() +
                              QStringLiteral("=<web address> under [init] in ") + m_s.folders.settingsFile());
        return;
    }
    if (!m_launcher.openUrl(url)) m_s.message.error(QStringLiteral("No program could open ") + url);
}

void ProjectWizard::WizzardChange() {
    emit wizardPageChanged(m_frame.Wizzard.index());
}

} // namespace veltrix
