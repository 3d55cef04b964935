#pragma once

#include "app/session.h"
#include "project/project_pages.h"
#include "project/project_records.h"

#include <QObject>

namespace veltrix {

class ProjectController;

// The wizard's page "extraction valves": entering a wet room step by step (name, function, flow),
// selecting and deleting wet rooms, adding and deleting their valves, and the valve total in the top
// bar. Handlers keep the names of the controls' events. UI thread.
class ValveRoomsPage : public QObject {
    Q_OBJECT
public:
    ValveRoomsPage(Session& session, ValveRoomsPageModel& page, ProjectController& projects,
                   QObject* parent = nullptr);

    // The wet-room list: "+", "-" and a click on a line. exvalvesClick also recalculates every
    // room's valve shares and the total, and is run after each change and on every page change.
    void BitBtn49Click();
    void BitBtn45Click();
    void exvalvesClick();

    // Entering a wet room.
    void BitBtn57Click();
    void BitBtn58Click();
    void dspValvesRoomNameKeyUp() { BitBtn58Click(); }
    // A picture chooses the function (its tag, 1 kitchen to 5 toilet) and sets the flow slider to
    // the function's range, starting at its maximum.
    void Image9Click(int tag);
    // A caption chooses the function as its picture does.
    void StaticText134Click(int tag);
    void BitBtn61Click();
    void ScrollBar2Change();
    // Takes the flow typed beside the slider; false, with the range on the message line, when the
    // text is no flow within the slider's range (the slider then keeps its flow).
    bool dspM3HValvesRoomExit();
    void BitBtn59Click();
    void BitBtn60Click();

    // The valves of the selected wet room; a valve's delete button deletes its slot (0 to 3).
    void btnAddValveToValveRoomClick();
    void btnDeleteValveInRoomClick(int slot);

private:
    // The slot of the wet room selected in the list, or -1.
    int selectedSlot() const;
    void showRoomList();

    Session& m_s;
    ProjectController& m_projects;
    Project& m_p;
    ValveRoomsPageModel& m_page;
    // The technician typed in the flow edit since the slider last set it.
    bool m_flowTyped = false;
};

} // namespace veltrix
