#pragma once

#include "app/launcher.h"
#include "app/main_frame.h"
#include "link/link_session.h"
#include "project/project_pages.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <functional>

namespace veltrix {

class ProjectController;

// The set-up wizard's "Start" page: choosing, starting or deleting a project, the site-number scan
// for a new project, the country, the manuals and the instruction video, and the recalculations
// run on every page change of the wizard. UI thread.
class ProjectWizard : public QObject {
    Q_OBJECT
public:
    // Settings key (section "init") of the instruction video's web address. There is no default:
    // the video is wherever the installation puts it, and a made-up address would open nothing.
    static QString instructionVideoKey();

    ProjectWizard(Session& session, MainFrame& frame, StartPageModel& page, LinkSession& link,
                  ProjectController& projects, Launcher& launcher, QObject* parent = nullptr);

    // New project: naming.
    void btnStartNewProjectClick();
    void BitBtn50Click();
    QCoro::Task<> btnNextProjectStepClick();
    void dspProjectNameKeyUp() {
        m_s.tasks.spawn(QStringLiteral("btnNextProjectStepClick"), btnNextProjectStepClick());
    }

    // The site-number scan, with the control that started it as its button (the new-project step's
    // when none is given).
    QCoro::Task<> btnScanSiteNumbersClick(Field& scanButton);
    QCoro::Task<> btnScanSiteNumbersClick() { return btnScanSiteNumbersClick(m_page.btnScanSiteNumbers2); }
    void btnPreviousClick();
    void btnScanDoneClick();
    bool scanRunning() const { return m_scansRunning > 0; }

    // Country.
    void BelgiumClick() { chooseCountry(0); }
    void NetherlandsClick() { chooseCountry(1); }
    void CountrycodeSelectionExit();
    void BitBtn53Click();
    void btnCountryNextClick();

    void btnInstructionVideoClick();
    void WizzardChange();

signals:
    // The wizard moved to another page: the pages' recalculations (rooms, boxes, upload
    // configuration, valves, report fields) run on it, in that order.
    void wizardPageChanged(int page);

private:
    void chooseCountry(int index);
    // The project's country; a different one marks the project changed.
    void setCountry(int index);
    void showSitesInUse();

    Session& m_s;
    MainFrame& m_frame;
    StartPageModel& m_page;
    LinkSession& m_l;
    ProjectController& m_projects;
    Launcher& m_launcher;
    bool m_bScanStop = false;
    int m_scansRunning = 0;
    int m_scanGeneration = 0;
    bool m_savedFilters[3] = {false, false, false};
};

} // namespace veltrix
