#pragma once

#include "commissioning/commissioning_pages.h"
#include "link/attempts.h"
#include "link/link_session.h"
#include "project/project_pages.h"

#include <QCoro/QCoroTask>
#include <QObject>

namespace veltrix {

// The device a step is sent to, as the runs fill it in before each step: site and id as at least
// three digits, the group in upper case, the values to write as at least three digits.
struct AddressedDevice {
    QString sSerialNrToConnect;
    QString sSiteToConnect;
    QString sGroupToConnect;
    QString sIDToConnect;
    QString sQnomToSet;
    QString sBoxTypeToSet;
    QString sBoxTypeExpected;
};

// Failed steps per kind, reset by the run that colours its status panel from them.
struct CommissioningErrors {
    int nConnectErrors = 0;
    int nQnomErrors = 0;
    int nBoxTypeErrors = 0;
    int nBoxListErrors = 0;
    int nFineTuneErrors = 0;
    int nNormalModeErrors = 0;
};

// A number as the frames carry it: rounded to a whole number (halves to even), at least three
// digits with leading zeros: 45 gives "045", 120.6 gives "121", 1000 gives "1000".
QString threeDigits(double value);
// The same for a number given as text ("1" gives "001"); a text that is no number counts as 0.
QString threeDigits(const QString& numberText);

// The single-device commissioning steps: couple or uncouple a refresh unit or an exhaust box, write a
// unit's Q nom, write a box's type, clear a box's unit list, add a unit to it, restart a box, and put
// a unit into fine-tuning or normal mode. Each sends its frames through the shared attempt helper,
// logs every frame and its result in the RF log, and counts its failure. A "Stop" ends the step that
// waits and stays requested until the run that called it has seen it. UI thread.
class CommissioningSteps : public QObject {
    Q_OBJECT
public:
    // The product the upload page shows (its serial) is the box a restart goes to.
    CommissioningSteps(LinkSession& link, UploadPageModel& page, const ExhaustBoxesPageModel& products,
                       QObject* parent = nullptr);

    AddressedDevice device;
    int nConnectMode = 0; // 1 couple, 0 uncouple
    CommissioningErrors errors;
    bool bUnitAddedToList = false;

    QCoro::Task<StepOutcome> btnConnectVNUSerialToSGIClick();
    QCoro::Task<StepOutcome> btnConnectREFSerialToSGIClick();
    QCoro::Task<StepOutcome> btnSetQnomRefUnitClick();
    QCoro::Task<StepOutcome> btnSetBoxTypeRFClick();
    QCoro::Task<StepOutcome> btnClearBoxListClick();
    QCoro::Task<StepOutcome> btnAddRefUnitToExhBoxListClick();
    QCoro::Task<StepOutcome> btnRestartEXHBoxClick();
    QCoro::Task<StepOutcome> btnSetUnitsIntoFineTuningClick();
    QCoro::Task<StepOutcome> btnSetUnitsIntoNormalModeClick();

    // bStopRequested: set by "Stop" and by the window closing; ends the waiting step at once.
    bool stopRequested() const { return m_bStopRequested; }
    void requestStop();
    void clearStop() { m_bStopRequested = false; }

    // One line of the RF log on the upload page.
    void log(const QString& line);

private:
    // Runs one step as its own sequence, which a pending or later stop request ends.
    QCoro::Task<StepOutcome> runStep(AttemptStep step);
    QCoro::Task<StepOutcome> connectStep(bool box);
    QCoro::Task<StepOutcome> modeStep(bool fineTuning);
    // Sends a frame, then a blocking pause before the next one.
    QCoro::Task<> sendThenPause(AttemptRunner& runner, const QString& frame, qint64 pauseMs);
    QString addressed(const QString& type, const QString& command) const;

    Session& m_s;
    LinkSession& m_l;
    UploadPageModel& m_page;
    const ExhaustBoxesPageModel& m_products;
    bool m_bStopRequested = false;
    Sequencer::Run* m_current = nullptr;
};

} // namespace veltrix
