#pragma once

#include "console/console_pages_model.h"
#include "console/heating_cooling_page_model.h"
#include "console/string_grid_model.h"

#include <QObject>
#include <QStringList>

namespace veltrix {

class ConsoleCommands;
class Field;
class LinkSession;
class Session;
struct MainFrame;

// The heating/cooling console: the grid of the live units of the filtered site (row n is the unit
// with id n), the choice of a unit from a grid row, the coupling of a unit to its SGI address, and the
// heating, cooling and off commands to one unit (repeated until the unit answers) or to a whole group
// (sent once). Commands run through the shared console runner, one at a time. UI thread.
class HeatingCoolingConsole : public QObject {
    Q_OBJECT
public:
    static constexpr int kGridRows = 128; // header row + 127 data rows
    static constexpr int kColumns = 17;
    // How long a unit command waits for the unit's answer per attempt; coupling waits for the next
    // scan answer, which takes longer.
    static constexpr qint64 kUnitWaitMs = 1000;
    static constexpr qint64 kCouplingWaitMs = 3000;

    // The coupling block is the page "products"' own; the site filter the main window's frame's.
    HeatingCoolingConsole(LinkSession& link, MainFrame& frame, HeatingCoolingPageModel& page,
                          ProductsPageModel& products, ConsoleCommands& commands, QObject* parent = nullptr);

    StringGridModel StringGrid3{kGridRows, kColumns};
    static QStringList captions();

    // Redraws the grid from the device table (the one-second timer, the decoder, the site filter).
    void btnUpdateHCGridClick();
    // The grid's current row chooses the unit of that id in the filtered site.
    void updateHCFliedsFromGridClick();
    // "Set SID": the coupling frame from the connection block of the page "products".
    void BitBtn29Click();
    void ConnectHKCUnitsClick();
    void DisconnectHKCUnitsClick();
    void BitBtn28Click();
    // The level buttons: the level they carry; a unit command also gets the button pressed (by default
    // the visible button of that level), which is held while the command runs.
    void SetModeHClick(int level, Field* pressed = nullptr);
    void SetModeCClick(int level, Field* pressed = nullptr);
    void SetModeOFFClick();
    void SetGroupModeHClick(int level);
    void SetGroupModeCClick(int level);
    void BitBtn36Click();
    void ExpertHCClick();

    HeatingCoolingPageModel& page() { return m_page; }

private:
    // Sent to the unit in the address fields until it answers; `pressed` is held meanwhile.
    void unitCommand(const QString& handler, Field& pressed, const QString& command);
    // Sent once to the group in the address fields.
    void groupCommand(const QString& command);
    void coupling(const QString& handler, Field& pressed, bool couple);
    void registerHandlers();

    Session& m_s;
    LinkSession& m_l;
    ConsoleCommands& m_commands;
    HeatingCoolingPageModel& m_page;
    ProductsPageModel& m_products;
    Field& m_siteFilter;
};

} // namespace veltrix
