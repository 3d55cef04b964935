#include "commissioning/ui/commissioning_views.h"

#include "app/field.h"
#include "app/ui/widgets.h"
#include "commissioning/upload_state.h"

#include <QBoxLayout>
#include <QColor>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>

namespace veltrix::ui {

namespace {

// The row of columns that the upload page lays its product list in.
const QString kUploadColumns = QStringLiteral("uploadColumns");

constexpr int kRunButtonHeight = 36;

// A button that starts or stops a whole run: large enough to find at a glance.
QPushButton* runButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* b = button(name, caption, parent);
    b->setMinimumSize(150, kRunButtonHeight);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    return b;
}

// A phase's result: a small panel, white before the phase, lime without errors and red with errors
// (the logic sets the colour); the label names the phase, so that the colour reads as its result.
QFrame* statusPanel(const QString& name, const QString& phase, QWidget* parent) {
    auto* panel = named<QFrame>(name, parent);
    // A flat box, so that it does not pass for a button before its phase colours it.
    panel->setFrameShape(QFrame::Box);
    panel->setFrameShadow(QFrame::Plain);
    panel->setMinimumSize(120, 30);
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(6, 2, 6, 2);
    auto* label = new QLabel(phase, panel);
    label->setAlignment(Qt::AlignCenter);
    // Bold: the caption must read at a glance on any of the panel's colours.
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    layout->addWidget(label);
    return panel;
}

// Where a run is; the logic writes the phase and the device into the bar's text.
QProgressBar* progressBar(const QString& name, QWidget* parent) {
    auto* bar = named<QProgressBar>(name, parent);
    bar->setAlignment(Qt::AlignCenter);
    bar->setMinimumHeight(bar->fontMetrics().height() + 16);
    bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return bar;
}

// The log a technician reads while a run goes on for minutes: fixed-width, so that the frames sent
// line up, unwrapped, and as tall as the page allows.
QPlainTextEdit* logMemo(const QString& name, QWidget* parent) {
    auto* log = memo(name, parent);
    log->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    log->setLineWrapMode(QPlainTextEdit::NoWrap);
    const QFontMetrics metrics(log->font());
    log->setMinimumSize(metrics.horizontalAdvance(QLatin1Char('0')) * 64, metrics.lineSpacing() * 16);
    log->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    log->setToolTip(QStringLiteral("Double click empties the log"));
    return log;
}

// The four phases of "Start", each on its own button with its result panel beneath it; "Disconnect
// all" (and the hidden "WSGID") use the connect phase but have no panel of their own.
QWidget* phasesPanel(QWidget* parent) {
    auto* box = new QGroupBox(QStringLiteral("Phases"), parent);
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(12);
    struct Phase {
        const char* button;
        const char* caption;
        const char* panel;
        const char* result;
    };
    static constexpr Phase phases[] = {
        {"btnConnectAllDevicesToRF", "Connect all", "pconnectall", "connect all"},
        {"btnSetQnomViaRF", "Set Qnom", "psetqnom", "Q nom"},
        {"btnSetBoxTypeViaRF", "Set box type", "psetboxtype", "box type"},
        {"btnAddRefUnitsToBoxes", "Add ref units to box", "paddrefunits", "box lists"},
    };
    int column = 0;
    for (const Phase& p : phases) {
        auto* b = button(QLatin1String(p.button), QLatin1String(p.caption), box);
        b->setMinimumHeight(30);
        grid->addWidget(b, 0, column);
        grid->addWidget(statusPanel(QLatin1String(p.panel), QLatin1String(p.result), box), 1, column);
        grid->setColumnStretch(column, 1);
        ++column;
    }
    auto* line = new QFrame(box);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 0, column++, 2, 1);
    auto* disconnect =
        button(QStringLiteral("btnDisConnectAllDevicesFromRF"), QStringLiteral("Disconnect all"), box);
    disconnect->setMinimumHeight(30);
    grid->addWidget(disconnect, 0, column);
    grid->addWidget(button(QStringLiteral("btnStartRFConfig"), QStringLiteral("WSGID"), box), 1, column);
    return box;
}

// The single-device steps the phases call; their fields keep the buttons hidden.
QLayout* stepButtons(QWidget* parent) {
    auto* grid = new QGridLayout;
    static constexpr std::pair<const char*, const char*> steps[] = {
        {"btnConnectVNUSerialToSGI", "Connect ref unit"},
        {"btnConnectREFSerialToSGI", "Connect exhbox"},
        {"btnSetQnomRefUnit", "Set Qnom ref unit"},
        {"btnSetBoxTypeRF", "Set box type exhbox"},
        {"btnClearBoxList", "Clear box list"},
        {"btnAddRefUnitToExhBoxList", "Add ref unit to box"},
        {"btnRestartEXHBox", "Restart exhbox"},
        {"btnSetUnitsIntoFineTuning", "Finetuning mode"},
        {"btnSetUnitsIntoNormalMode", "Normal mode"},
    };
    int i = 0;
    for (const auto& [name, caption] : steps) {
        grid->addWidget(button(QLatin1String(name), QLatin1String(caption), parent), i / 5, i % 5);
        ++i;
    }
    return grid;
}

// The state's cells in the colours of the phases' panels: lime OK, red failed, yellow running; a
// result that no longer holds for the project is orange.
class StateColours : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::BackgroundRole) return QIdentityProxyModel::data(index, role);
        const QVariant status = QIdentityProxyModel::data(index, UploadState::StatusRole);
        if (!status.isValid() || status.toInt() < 0) return {};
        if (QIdentityProxyModel::data(index, UploadState::StaleRole).toBool()) return QColor(255, 200, 120);
        switch (StepStatus(status.toInt())) {
        case StepStatus::Ok:
            return QColor(170, 240, 170);
        case StepStatus::Failed:
            return QColor(255, 150, 150);
        case StepStatus::Running:
            return QColor(255, 255, 150);
        case StepStatus::NotRun:
            break;
        }
        return {};
    }
};

// Each device by each step of the upload; read only, it follows the state as the runs fill it.
QTableView* stateTable(UploadState& state, QWidget* parent) {
    auto* view = named<QTableView>(QStringLiteral("gridUploadState"), parent);
    auto* colours = new StateColours(view);
    colours->setSourceModel(&state);
    view->setModel(colours);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->verticalHeader()->setVisible(false);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->setAccessibleName(QStringLiteral("Upload state of each device"));
    view->setMinimumHeight(view->fontMetrics().height() * 6);
    return view;
}

// One of the two mode runs of the tab: its button and result panel, a "Stop" beside them, the
// progress and the run's own log.
struct ModeRunPage {
    const char* start;
    const char* startCaption;
    const char* panel;
    const char* result;
    const char* stop;
    const char* progress;
    const char* log;
    const char* units;
    const char* explanation;
};

void buildModeRunPage(QWidget* page, const ModeRunPage& run) {
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QLatin1String(run.explanation), page));
    auto* row = new QHBoxLayout;
    row->addWidget(runButton(QLatin1String(run.start), QLatin1String(run.startCaption), page));
    auto* panel = statusPanel(QLatin1String(run.panel), QLatin1String(run.result), page);
    panel->setFixedWidth(160);
    row->addWidget(panel);
    row->addSpacing(24);
    row->addWidget(withMnemonic(runButton(QLatin1String(run.stop), QStringLiteral("Stop"), page), u'o'));
    row->addStretch(1);
    layout->addLayout(row);
    layout->addWidget(progressBar(QLatin1String(run.progress), page));
    // Which unit failed, at a glance, beside the log that says why.
    auto* results = new QHBoxLayout;
    auto* units = new QVBoxLayout;
    auto* list = named<QListWidget>(QLatin1String(run.units), page);
    auto* title = new QLabel(QStringLiteral("Units of the last run"), page);
    title->setBuddy(list);
    list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Serial, address and result on one line, without a scroll bar.
    list->setMinimumWidth(list->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 40);
    list->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    list->setAccessibleName(title->text());
    units->addWidget(title);
    units->addWidget(list, 1);
    results->addLayout(units);
    results->addWidget(logMemo(QLatin1String(run.log), page), 1);
    layout->addLayout(results, 1);
}

} // namespace

void buildUploadRunPanel(QWidget* uploadPage, UploadState& state) {
    if (!uploadPage) return;
    auto* columns = uploadPage->findChild<QBoxLayout*>(kUploadColumns);
    if (!columns) columns = qobject_cast<QBoxLayout*>(uploadPage->layout());
    if (!columns) columns = new QHBoxLayout(uploadPage);

    auto* run = new QWidget(uploadPage);
    run->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* layout = new QVBoxLayout(run);
    layout->setContentsMargins(6, 0, 0, 0);

    auto* instruction = new QLabel(
        QStringLiteral("Press on the button \"Start\" to start the automatic configuration process "
                       "of the Veltrix system"),
        run);
    instruction->setWordWrap(true);
    QFont f = instruction->font();
    f.setPointSizeF(f.pointSizeF() * 1.15);
    f.setBold(true);
    instruction->setFont(f);
    layout->addWidget(instruction);

    auto* runRow = new QHBoxLayout;
    // Alt+T and Alt+O: Alt+S is the top bar's "Scan all".
    runRow->addWidget(withMnemonic(runButton(QStringLiteral("Start"), QStringLiteral("Start"), run), u't'));
    runRow->addWidget(withMnemonic(runButton(QStringLiteral("BitBtn39"), QStringLiteral("Stop"), run), u'o'));
    runRow->addSpacing(24);
    auto* retry =
        withMnemonic(runButton(QStringLiteral("btnRetryFailed"), QStringLiteral("Retry failed"), run));
    retry->setToolTip(QStringLiteral("Runs again only the steps that failed or did not run"));
    runRow->addWidget(retry);
    auto* verify =
        button(QStringLiteral("btnVerifyInstallation"), QStringLiteral("Verify installation"), run);
    verify->setMinimumHeight(kRunButtonHeight);
    verify->setToolTip(
        QStringLiteral("Asks every device whether it is coupled and holds its Q nom or type as "
                       "the project says; a box's list cannot be read back"));
    runRow->addWidget(verify);
    auto* swap = button(QStringLiteral("btnSwapDevice"), QStringLiteral("Swap device"), run);
    swap->setMinimumHeight(kRunButtonHeight);
    swap->setToolTip(QStringLiteral("Replaces the product chosen in the list by the device whose button is "
                                    "pressed next"));
    runRow->addWidget(swap);
    runRow->addStretch(1);
    layout->addLayout(runRow);

    layout->addWidget(phasesPanel(run));
    layout->addWidget(progressBar(QStringLiteral("UploadProgress"), run));
    // The table of what each device took above the log of how: the person drags the line between.
    auto* split = new QSplitter(Qt::Vertical, run);
    split->setChildrenCollapsible(false);
    split->addWidget(stateTable(state, split));
    split->addWidget(logMemo(QStringLiteral("RFLog"), split));
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 2);
    layout->addWidget(split, 1);
    layout->addLayout(stepButtons(run));

    columns->addWidget(run, 1);
}

void buildFineTuningTab(QWidget* tab) {
    if (!tab) return;
    auto* layout = new QVBoxLayout(tab);
    auto* pages = named<QTabWidget>(QStringLiteral("PageControl5"), tab);
    layout->addWidget(pages, 1);
    QList<QWidget*> contents;
    for (const char* caption :
         {"1) General information", "2)  Start finetune mode", "3) Input data ref units",
          "4) Input data valves", "5) Stop finetune mode", "6) Place id label", "7) Reporting"}) {
        // Found by its caption, like the window's own pages, by the views that fill it. Each scrolls
        // on its own, so that its tabs stay in sight on a small screen.
        auto* page = new QWidget(pages);
        pages->addTab(scrolling(page, pages), QLatin1String(caption));
        contents << page;
    }
    buildModeRunPage(contents.at(1),
                     {"btnSetDevicesIntoFineTuning", "start finetuning", "pfinetuning", "finetuning mode",
                      "btnStopFineTuningRun", "FineTuningProgress", "RFLog2", "FineTuningUnits",
                      "Puts every refresh unit of the product list into finetuning mode; exhaust boxes are "
                      "not touched."});
    buildModeRunPage(contents.at(4),
                     {"btnStopFineTuning", "stop finetuning", "pnormalmode", "normal mode",
                      "btnStopNormalModeRun", "NormalModeProgress", "RFLog3", "NormalModeUnits",
                      "Puts every refresh unit of the product list back into normal mode; exhaust boxes are "
                      "not touched."});
}

} // namespace veltrix::ui
