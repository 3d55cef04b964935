#pragma once

#include "app/session.h"
#include "project/project_pages.h"
#include "project/project_records.h"
#include "reports/measurement_pages_model.h"

#include <QObject>

namespace veltrix {

class ProjectController;

// The measurement entry pages of the tab "finetuning + reporting": the flows and reference names an
// auditor enters per refresh unit and per extraction valve, paged four rooms at a time, stored in the
// project as they are left, with the running totals; and the general information of page 1, whose
// fields mark the project changed when left. Handlers keep the names of the controls' events. UI
// thread.
class MeasurementPages : public QObject {
    Q_OBJECT
public:
    // The general information is on the first of these pages, declared with the project that saves it.
    MeasurementPages(Session& session, MeasurementPagesModel& page, GeneralInfoModel& generalInfo,
                     ProjectController& projects, QObject* parent = nullptr);

    MeasurementPagesModel& page() { return m_page; }
    // The project room shown in the first row of each page (0, 4, 8 or 12).
    int nRefPageStart() const { return m_nRefPageStart; }
    int nValvePageStart() const { return m_nValvePageStart; }

    // Once at start-up: the entry edits of each page turn yellow, the colour auditors fill in.
    void btnAssignFieldsToArrayClick();
    void btnAssingFieldsToArrayValvesClick();

    // Turning to any page of the tab shows the tables as the project now has them.
    void PageControl5Change() {
        btnFillInReportFieldsClick();
        btnFillInReportFieldsValveClick();
    }
    // Shows the four rooms of the current page position and all totals.
    void btnFillInReportFieldsClick();
    void btnFillInReportFieldsValveClick();

    // "Next page" and "Previous page" of each page.
    void btnVolgendePaginaClick();
    void btnVorigePaginaClick();
    void btnVolgendeValveRoomClick();
    void btnVorigeValveRoomClick();

    // Leaving an entry edit: marks the project changed, then stores the edit's text in the unit or
    // valve its row and box show. A flow takes "," or "." as its decimal point; other text is refused
    // in red, left as typed, and stores 0. An edit that is not on the page (a general-information field) only
    // marks the project changed.
    void r1r1nExit(const Field& edit);
    void r1r1qmExit(Field& edit);
    void e1r1nExit(const Field& edit);
    void e1r1qmExit(Field& edit);

public slots:
    // A new or opened project starts on its first room.
    void resetFirstRoomIndex() { m_nRefPageStart = 0; }

    // The balance lines again, in the language just chosen.
    void retranslate() { showBalance(); }

private:
    // The balance check of the project as it is, beside each shown room and under the totals.
    void showBalance();
    // A measured flow being typed: the check as if it were stored already.
    void measuredTyped(const Field& edit);
    // The flow a measured-flow edit holds; a refused text turns the edit red and says so.
    float storedFlow(Field& edit);

    Session& m_s;
    ProjectController& m_projects;
    Project& m_p;
    MeasurementPagesModel& m_page;
    int m_nRefPageStart = 0;
    int m_nValvePageStart = 0;
};

} // namespace veltrix
