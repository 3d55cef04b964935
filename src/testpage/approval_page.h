#pragma once

#include "app/clock.h"
#include "app/sequencer.h"
#include "console/string_grid_model.h"
#include "link/attempts.h"
#include "testpage/approval_config.h"
#include "testpage/approval_page_model.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <optional>

namespace veltrix {

class ConsoleCommands;
class Dialogs;
class LinkSession;
class Session;
class VentilationConsole;
struct CommandPanelModel;
struct DeviceRecord;
struct MainFrame;
struct TestPageFrame;

// What a test of the supply page sends to each ticked refresh unit.
struct UnitTestAction {
    enum class Kind { None, Status, Mode, FineTuning, RemoteCo2 };
    Kind kind = Kind::None;
    QString parameter; // mode "A"/"0".."5", fine-tuning "2"/"0", CO2 level in four digits
};

// What a test of the extraction page sends to the exhaust box.
struct BoxTestAction {
    enum class Kind { None, Status, RemoteRh };
    Kind kind = Kind::None;
    QString rh1; // "00.0"
    QString rh2;
};

// The approval test page TBCCAF: the fixed test set-up and its configuration file, the once-a-second
// refresh of its pages from the device table, the tests sent to the ticked refresh units and to the
// exhaust box, and the snapshot files. Sends go through the radio link's send operations and, when they
// wait, run one at a time with the expert console's commands (they would interleave frames otherwise).
// UI thread.
class TestPage : public QObject {
    Q_OBJECT
public:
    static constexpr int kGridRows = 128;
    static constexpr int kGridColumns = 17;
    // How long an attempt of a repeating test waits for the device's status answer.
    static constexpr qint64 kAttemptWaitMs = 1000;
    // The pause between the frames of one attempt (frames arriving meanwhile are decoded after it).
    static constexpr qint64 kFramePauseMs = 300;

    // The page's window is `frame`; closing it shows the main window `mainFrame` again. "Q nom" writes
    // through the console's command, from the console's command panel.
    TestPage(LinkSession& link, TestPageModel& page, TestPageFrame& frame, MainFrame& mainFrame,
             CommandPanelModel& commandPanel, ConsoleCommands& commands, VentilationConsole& console,
             Dialogs& dialogs, QObject* parent = nullptr);
    ~TestPage() override;

    TestPageModel& page() { return m_page; }
    TestPageFrame& frame() { return m_frame; }
    StringGridModel StringGrid1{kGridRows, kGridColumns}; // refresh units of the test site
    StringGridModel StringGrid2{kGridRows, kGridColumns}; // exhaust boxes of the test site

    TestConfig config;
    // The unit (1..6) whose panel was clicked last; the extraction point of the open detail.
    int nSelectedIndex = 1;
    int nSelectedExtraction = 1;
    // The frame that sendserialcommandbccaClick writes.
    QString sCommand;

    // Window.
    void FormCreate();
    void FormShow();
    void FormClose();
    void Timer1Timer();
    bool timerRunning() const { return m_timerRunning; }

    // The main window's handlers of the test page.
    void btnBCCATestClick();
    void sendserialcommandbccaClick();

    // Configuration.
    void SiteFilterChange();
    bool btnSaveChangesClick();

    // Overview and its details.
    void Panel1Click(int tag);
    void exitdetailpanelClick();
    void Panel8Click(int tag);
    void BitBtn1Click();
    void StaticText86Click();
    void BitBtn2Click();
    void btnGetUIDREFUNITClick();
    void btnGetEXHBOXUIDClick();
    void BitBtn3Click();
    void btnSetRemoteCO2ValueClick();

    // Tests.
    void BitBtn6Click();
    void BitBtn4Click();
    void btnReadEXHStatusClick();
    void BitBtn5Click();
    static UnitTestAction unitTestAction(const QString& testText);
    static BoxTestAction boxTestAction(const QString& testText);

    // Snapshots.
    QCoro::Task<> btnOpenProjectClick();
    QCoro::Task<> btnDeleteProjectClick();
    void FileListBox1Click();
    void refreshFileList();

    // The page fills of the refresh.
    void btnFillInFieldsClick();
    void btnFillinReportItemsClick();
    void btnFillingEXHFieldsClick();
    void btnFillinGridsClick();

    // The configured device's live record at the test site, or null.
    const DeviceRecord* liveUnit(int n) const;
    const DeviceRecord* liveBox() const;

private:
    void registerHandlers();
    // The site filter as a whole number; red and nothing when it is not one.
    std::optional<int> testSite();
    void showConfig();
    QString configPath() const;
    void startTimer();
    void refreshDetails();

    // Sends a whole frame through the command text.
    void sendByCommandText(const QString& frame);
    QCoro::Task<> pause(qint64 ms);
    // Identity and status of unit n through the command text; false when its site or id is no number.
    QCoro::Task<bool> requestUnitIdentity(int n, bool pauseAfter);
    QCoro::Task<> requestBoxIdentity();
    // One test action on unit n with the result rule; false when the action is to end.
    QCoro::Task<bool> unitTest(Sequencer::Run& run, int n, UnitTestAction action);
    QCoro::Task<> boxStatus(Sequencer::Run& run);
    QCoro::Task<> btnSetRemoteRHEXHBoxClick(Sequencer::Run& run, BoxTestAction action);
    // Copies unit n's / the box's address (three-digit site and id) into the console's fields; false
    // when the site or the id is not a number.
    bool copyUnitAddress(int n);
    bool copyBoxAddress();
    QCoro::Task<StepOutcome> repeat(Sequencer::Run& run, AttemptStep step);

    Session& m_s;
    LinkSession& m_l;
    TestPageModel& m_page;
    TestPageFrame& m_frame;
    MainFrame& m_mainFrame;
    CommandPanelModel& m_commandPanel;
    ConsoleCommands& m_commands;
    VentilationConsole& m_console;
    Dialogs& m_dialogs;
    Clock::TimerId m_timer = 0;
    bool m_timerRunning = false;
    // Why "project.ini" could not be read, until the set-up is saved: shown when the window opens.
    QString m_configProblem;
};

} // namespace veltrix
