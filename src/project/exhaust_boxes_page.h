#pragma once

#include "link/link_session.h"
#include "project/project_pages.h"

#include <QCoro/QCoroTask>
#include <QObject>

namespace veltrix {

class ProjectController;
class RefreshUnitsPage;
struct EXHBOX;
struct Project;

// The wizard's page "exhaust boxes": finding a box by its button, storing it with its location,
// assigning it the dry rooms it extracts from, the flow it needs and the box type to fit; and the
// packing of units and boxes into the product list that the upload works from. Handlers keep the
// controls' event names. UI thread.
class ExhaustBoxesPage : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kDetectionMs = 600'000;
    // The wizard page and the main tab that show this page.
    static constexpr int kWizardPage = 2;
    static constexpr int kMainTab = 0;

    // The dry rooms the boxes extract from are those of the rooms page's list.
    ExhaustBoxesPage(LinkSession& link, MainFrame& frame, ExhaustBoxesPageModel& page,
                     const RefreshUnitsPageModel& roomsPage, ProjectController& projects,
                     RefreshUnitsPage& rooms, QObject* parent = nullptr);

    // Adding a box.
    QCoro::Task<> btnAddEXHBoxRoomClick();
    QCoro::Task<> btnFindSerialExhClick();
    void dspSerialNumberDetectedExhKeyUp();
    void btnSerialNrOKEhxClick();
    void btnCancelAddEXHBoxClick();

    // The boxes and their rooms.
    void ExhBoxesClick();
    void RoomListExhClick();
    void btnCalculateM3HNeededClick();
    void btnDeleteExhBoxClick();
    void BitBtn27Click();
    void btnAddRoomToExhBoxClick();
    void btnDeleteRoomToExhBoxClick();
    void ReturnToExhBoxMainClick();

    // The packed configuration and the product list of the upload page.
    void btnFillInRFDataClick();
    void ListSerialNumbersClick();

    // The hidden broadcast scan of three cycles.
    QCoro::Task<> scanningClick();

private:
    Project& project();
    void rebuildBoxList();
    void rebuildRoomLists(int box);
    // Ends the detection with an error: the message, the panel closed, the box list shown.
    void refuseCapture(const QString& message);
    // The box's needed flow and suggested type from its rooms; a box without rooms keeps its own.
    void calculateBox(int box);
    // The selected box's needed flow, the type the upload writes into it, its id label, and a note
    // when that type differs from the size the box reported.
    void showBoxType(const EXHBOX& box);
    void showBoxLabel(const EXHBOX& box);
    // No box chosen: no box's figures stay on show.
    void clearBoxInfo();

    Session& m_s;
    MainFrame& m_frame;
    LinkSession& m_l;
    ProjectController& m_projects;
    RefreshUnitsPage& m_rooms;
    ExhaustBoxesPageModel& m_page;
    const RefreshUnitsPageModel& m_roomsPage;
    // The detection panel closes, storing nothing, when its page is left.
    void endDetectionIfLeft();

    bool m_bExhCaptureDone = false;
    bool m_typedByHand = false;
    // The capture of this detection passed the kind and mode checks, or was typed in the devices'
    // form: only such a capture is stored by "ok".
    bool m_captureChecked = false;
    // The turn of the last box detection, shared with the unit detection.
    int m_turn = 0;
};

} // namespace veltrix
