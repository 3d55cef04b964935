#pragma once

#include "app/sequencer.h"
#include "console/command_panel_model.h"
#include "console/console_pages_model.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <functional>

namespace veltrix {

class ConsoleCommands;
class DeviceConsole;
class Dialogs;
class Field;
class LinkSession;
class Session;
struct MainFrame;

// The expert console's commands to one refresh unit or one exhaust box: couple and release, read and
// write Q nom, fine-tuning on and off (one unit or every live unit of the site), status, restart, the
// box type, the box's unit list, the remote CO2 level, the manual ventilation time and memory cells.
// The device is the one in the page's address fields. Commands that wait for a confirmation repeat
// through the shared attempt helper, one command at a time (ConsoleCommands). UI thread.
class VentilationConsole : public QObject {
    Q_OBJECT
public:
    // The site filter of "Start all" is the main window's frame's.
    VentilationConsole(LinkSession& link, MainFrame& frame, ProductsPageModel& products,
                       VentilationPageModel& ventilation, CommandPanelModel& panel, ConsoleCommands& commands,
                       DeviceConsole& devices, Dialogs& dialogs, QObject* parent = nullptr);

    // Single senders: one frame, nothing awaited.
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn14Click();
    void BitBtn18Click();
    void BitBtn24Click();
    void BitBtn25Click();
    void BitBtn10Click();
    void WriteEEPRMDATATOXPLACEClick();
    void BitBtn62Click();
    void BitBtn56Click();

    // Commands that check the address, send, and (the repeating ones) wait; each starts only when no
    // other console command runs.
    void ConnectREFClick();
    void DisConnectRefClick();
    void BitBtn8Click();
    void BitBtn9Click();
    void btnWriteQnomRefUnitClick();
    // "Write Q nom" started by another button (the test page's "Q nom"): that button is held while the
    // command runs and its caption names it in an address error.
    void btnWriteQnomRefUnitClick(Field& pressed);
    void BitBtn13Click();
    void BitBtn15Click();
    void BitBtn16Click();
    void BitBtn21Click();
    void BitBtn20Click();
    void BitBtn22Click();
    void BitBtn23Click();
    void BitBtn17Click();
    void btnSetBoxTypeClick();
    void BitBtn11Click();
    void BitBtn19Click();
    void BitBtn63Click();
    void ReadEEPROMDATAFROMADDRESSClick();
    void Button1Click();
    void Button3Click();

    // The memory cell and value of the SGI-addressed memory write and read.
    int fEeAddressToUse = 8;
    int fEeValueToWrite = 8;
    // The box confirmed the unit just added to its list.
    bool bUnitAddedToBox = false;

private:
    enum class Kind { Ref, Exh };
    // One connection block of the page "products" and what its device reports of its coupling.
    struct Coupling {
        ProductsPageModel::Block block;
        Field* filter;
        int* state;
        QString* connectUid;
    };
    using Body = std::function<QCoro::Task<>(Sequencer::Run& run, Field& pressed)>;

    // Starts the body as the handler, with `pressed` held, unless a console command runs.
    void startCommand(const char* handler, Field& pressed, Body body);
    Coupling coupling(Kind kind);
    // The address check of the commands that name a device: the pressed button's caption and what is
    // wrong, in red; false when a field is too short.
    bool addressValid(Kind kind, const Field& pressed);
    // "<00" + site + "PCU999VNU"/"EXH" + id + group + command, from the page's address fields.
    QString addressed(Kind kind, const QString& command) const;
    // Written and echoed to Memo1 only while the radio module is connected.
    void send(const QString& frame);
    QCoro::Task<> pause(qint64 ms);

    // The coupling is taken by value: callers pass a temporary, and the coroutine outlives the
    // expression that made it.
    QCoro::Task<> connectBody(Sequencer::Run& run, Coupling c, bool couple, Field& pressed);
    void release(Kind kind, const char* handler, Field& pressed);
    QCoro::Task<> writeQnom(Sequencer::Run& run, Field& pressed);
    QCoro::Task<> sendQnomReads();
    // Fine-tuning on or off for the unit in the fields; the pressed button ("Start all" too) names the
    // command in an address error. False when the address was refused.
    bool fineTuning(bool on, Field& pressed);
    QCoro::Task<> allFineTuning(Sequencer::Run& run, bool on, Field& pressed);
    QCoro::Task<> status(Sequencer::Run& run, Kind kind, Field& pressed);
    QCoro::Task<> setBoxType(Sequencer::Run& run, Field& pressed);
    QCoro::Task<> addToBox(Sequencer::Run& run, Field& pressed);
    QCoro::Task<> deleteDevices(Sequencer::Run& run, Field& pressed);
    QCoro::Task<> manVentTime(Sequencer::Run& run, Field& pressed);
    void registerHandlers();

    Session& m_s;
    LinkSession& m_l;
    MainFrame& m_frame;
    ProductsPageModel& m_products;
    VentilationPageModel& m_ventilation;
    CommandPanelModel& m_panel;
    ConsoleCommands& m_commands;
    DeviceConsole& m_devices;
    Dialogs& m_dialogs;
};

} // namespace veltrix
