#pragma once

#include "app/dialogs.h"
#include "link/link_session.h"
#include "project/detection_turn.h"
#include "project/project_pages.h"

#include <QCoro/QCoroTask>
#include <QObject>

namespace veltrix {

class ProjectController;
struct Project;

// The wizard's page "refresh units": entering dry rooms (name, function, flow), finding a unit by its
// button and reading its maximum flow, deleting rooms and units, and the recalculation that gives
// every unit its address and its share of the room flow. Handlers keep the controls' event names.
// UI thread.
class RefreshUnitsPage : public QObject {
    Q_OBJECT
public:
    // How long the unit detection listens for a button.
    static constexpr qint64 kDetectionMs = 600'000;
    // Memory cell of a unit that holds its maximum flow.
    static constexpr int kQMaxCell = 22;
    // The wizard page and the main tab that show this page.
    static constexpr int kWizardPage = 1;
    static constexpr int kMainTab = 0;

    RefreshUnitsPage(LinkSession& link, MainFrame& frame, RefreshUnitsPageModel& page,
                     ProjectController& projects, Dialogs& dialogs, QObject* parent = nullptr);

    // Adding a dry room.
    void BitBtn37Click();
    void BitBtn41Click();
    void BitBtn40Click();
    void Image1Click(int nFunctie);
    void BitBtn42Click();
    void ScrollBar1Change();
    // Takes the flow typed beside the slider; false, with the range on the message line, when the
    // text is no flow within the slider's range (the slider then keeps its flow).
    bool dspQTheoreticalExit();
    void BitBtn43Click();
    void BitBtn44Click();
    // "-": deletes the selected room; one with units only after asking.
    QCoro::Task<> btnDeleteRoomClick();

    // Recalculates every room's units (addresses, shares, total) and shows the selected room.
    void RoomsClick();

    // Adding a unit: the detection, the maximum-flow read and the ways the technician ends it.
    QCoro::Task<> btnAddRefUnitClick();
    QCoro::Task<> btnFindSerialClick();
    QCoro::Task<> btnGetQmaxClick();
    void ReadEEPROMVIAUIDClick();
    void btnSerialNrOKClick();
    void BitBtn64Click();
    void dspSerialNumberDetectedKeyUp();
    // The delete button of unit panel tag + 1.
    void btnDeleteRefUnitInRoomClick(int tag);

    // The turn the unit and the box detections take to listen for a serial number.
    DetectionTurn& detectionTurn() { return m_turns; }

private:
    Project& project();
    void rebuildRoomList();
    void showSelectedRoom();
    bool serialInUse(const QString& serial);
    // The dry room that holds a unit with this serial number, or -1.
    int roomOfSerial(const QString& serial);
    // A detection that is listening ends when another takes the turn or its page is left.
    void endDetectionIfLeft();
    // Ends the detection with an error: the message, the button back, the panel closed.
    void refuseCapture(const QString& message);

    Session& m_s;
    MainFrame& m_frame;
    LinkSession& m_l;
    ProjectController& m_projects;
    Dialogs& m_dialogs;
    RefreshUnitsPageModel& m_page;
    int m_nQMaxFound = 0;
    bool m_bSerialTypedByHand = false;
    bool m_bStopSerialSearch = false;
    bool m_bQMaxReadStarted = false;
    // A unit heard on the air passed the checks: "ok" keeps what it reported.
    bool m_captureChecked = false;
    // The technician typed in the flow edit since the slider last set it.
    bool m_flowTyped = false;
    DetectionTurn m_turns;
    // The turn of the last detection started here, and whether it still listens.
    int m_turn = 0;
    bool m_detecting = false;
};

} // namespace veltrix
