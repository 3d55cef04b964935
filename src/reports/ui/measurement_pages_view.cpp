#include "reports/ui/measurement_pages_view.h"

#include "app/field.h"
#include "app/ui/widgets.h"
#include "project/ui/pictures.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace veltrix::ui {

namespace {

constexpr int kRows = 4;
constexpr int kBoxes = 4;
constexpr int kFlowWidth = 72;
constexpr int kRoomColumnWidth = 170;
constexpr QSize kLabelPictureSize(400, 240);

QLabel* boldLabel(const QString& text, QWidget* parent, qreal scale = 1.0) {
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    if (scale != 1.0) f.setPointSizeF(f.pointSizeF() * scale);
    l->setFont(f);
    return l;
}

// One block of general information: its heading, then a caption and an edit per field.
QWidget* infoBlock(const QString& heading,
                   const std::initializer_list<std::pair<const char*, const char*>>& rows, QWidget* parent) {
    auto* block = new QWidget(parent);
    auto* grid = new QGridLayout(block);
    grid->addWidget(boldLabel(heading, block, 1.15), 0, 0, 1, 2);
    int r = 1;
    for (const auto& [name, caption] : rows) {
        grid->addWidget(new QLabel(QLatin1String(caption), block), r, 0);
        auto* e = edit(QLatin1String(name), block);
        // Both blocks side by side within a laptop screen's width.
        e->setFixedWidth(250);
        grid->addWidget(e, r, 1);
        ++r;
    }
    grid->setRowStretch(r, 1);
    return block;
}

void buildGeneralPage(QWidget* page) {
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(infoBlock(QStringLiteral("Client information : "),
                                {{"cnameprename", "Name + Prename : "},
                                 {"clientstreet", "Street : "},
                                 {"clientpostcode", "Post code : "},
                                 {"cleienthousnr", "Nr : "},
                                 {"clientcity", "City : "},
                                 {"clientepbfilenummer", "EPB-File : "},
                                 {"clientventilationsysytem", "Ventilation system : "}},
                                page),
                      0, Qt::AlignTop);
    layout->addSpacing(24);
    layout->addWidget(infoBlock(QStringLiteral("Installer information : "),
                                {{"installername", "Name + Prename : "},
                                 {"installerstreet", "Street : "},
                                 {"installerpostcode", "Post code : "},
                                 {"installerhousenr", "Nr : "},
                                 {"installercity", "City : "},
                                 {"installervatnumber", "VAT nr : "},
                                 {"auditorname", "Name auditor : "},
                                 {"auditordateofmeasrurement", "Date of measuring :"},
                                 {"namebrandmeasuretool", "Name of measuring tool : "},
                                 {"calibrationdatemeasuretool", "Calibration date of measuring tool : "}},
                                page),
                      0, Qt::AlignTop);
    layout->addStretch(1);
}

// What an entry page calls its rows, boxes and buttons: page 3 and page 4 differ only in these.
struct EntryPageNames {
    QChar letter;           // r: refresh units, e: valves
    const char* boxCaption; // with %1 for the box number
    const char* previous;
    const char* next;
    const char* total;
    const char* verdict; // the balance check's one line
};

// A measured flow. No key filter: one that drops the keys it does not like turns "37,5" into 375
// without a word. What is typed stays as typed; leaving the edit refuses a text that is no number in
// red, where the auditor sees it.
QLineEdit* flowEdit(const QString& name, QWidget* parent) {
    auto* e = edit(name, parent);
    e->setFixedWidth(kFlowWidth);
    return e;
}

// One unit box: the reference name over its Q nom and the measured flow.
QGroupBox* entryBox(const QString& prefix, int j, const char* caption, QWidget* parent,
                    QList<QWidget*>& entries) {
    const QString box = prefix + QStringLiteral("r") + QString::number(j);
    auto* group = new QGroupBox(QString::fromLatin1(caption).arg(j), parent);
    group->setObjectName(prefix + QStringLiteral("pr") + QString::number(j));
    // A hidden box keeps its place, so that the boxes of all rows stay in columns.
    QSizePolicy policy = group->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    group->setSizePolicy(policy);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(3);
    auto* name = edit(box + QStringLiteral("n"), group);
    name->setMinimumWidth(140);
    name->setAccessibleName(group->title() + QStringLiteral(" name"));
    grid->addWidget(name, 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Qnom : "), group), 1, 0);
    grid->addWidget(named<QLabel>(box + QStringLiteral("qn"), group), 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Q mesured : "), group), 2, 0);
    auto* measured = flowEdit(box + QStringLiteral("qm"), group);
    grid->addWidget(measured, 2, 1);
    grid->setColumnStretch(1, 1);
    entries << name << measured;
    return group;
}

// One room row: the room with its flows on the left, its four boxes beside it.
QFrame* entryRow(const EntryPageNames& names, int n, QWidget* parent, QList<QWidget*>& entries) {
    const QString prefix = names.letter + QString::number(n);
    auto* row = named<QFrame>(QStringLiteral("p") + prefix, parent);
    row->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(6, 4, 6, 4);

    auto* room = new QGridLayout;
    auto* roomName = named<QLabel>(prefix + QStringLiteral("n"), row);
    QFont f = roomName->font();
    f.setBold(true);
    roomName->setFont(f);
    roomName->setFixedWidth(kRoomColumnWidth);
    roomName->setWordWrap(true);
    room->addWidget(roomName, 0, 0, 1, 2);
    room->addWidget(new QLabel(QStringLiteral("Qnom"), row), 1, 0);
    room->addWidget(named<QLabel>(prefix + QStringLiteral("qn"), row), 1, 1);
    room->addWidget(new QLabel(QStringLiteral("Q tot meas : "), row), 2, 0);
    auto* total = display(prefix + QStringLiteral("qg"), row);
    total->setFixedWidth(kFlowWidth);
    room->addWidget(total, 2, 1);
    // How the room's measured flow stands against its theoretical one, as the flows are typed.
    auto* balance = named<QLabel>(QStringLiteral("balance_") + prefix, row);
    balance->setFixedWidth(kRoomColumnWidth);
    balance->setWordWrap(true);
    room->addWidget(balance, 3, 0, 1, 2);
    room->setRowStretch(4, 1);
    layout->addLayout(room);

    for (int j = 1; j <= kBoxes; ++j)
        layout->addWidget(entryBox(prefix, j, names.boxCaption, row, entries));
    return row;
}

void buildEntryPage(QWidget* page, const EntryPageNames& names) {
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(boldLabel(QStringLiteral("Yellow fields to be filled in by auditor"), page, 1.15));
    QList<QWidget*> entries;
    for (int n = 1; n <= kRows; ++n)
        layout->addWidget(entryRow(names, n, page, entries));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(button(QLatin1String(names.previous), QStringLiteral("Previous page"), page));
    bottom->addWidget(button(QLatin1String(names.next), QStringLiteral("Next page"), page));
    bottom->addStretch(1);
    bottom->addWidget(new QLabel(QStringLiteral("total : "), page));
    auto* total = display(QLatin1String(names.total), page);
    total->setFixedWidth(kFlowWidth + 20);
    bottom->addWidget(total);
    bottom->addWidget(new QLabel(QStringLiteral("m3/h"), page));
    layout->addLayout(bottom);
    auto* verdict = named<QLabel>(QLatin1String(names.verdict), page);
    verdict->setWordWrap(true);
    layout->addWidget(verdict);
    layout->addStretch(1);

    // Tab goes through the entry edits row by row, each box's name before its flow.
    for (int i = 1; i < entries.size(); ++i)
        QWidget::setTabOrder(entries.at(i - 1), entries.at(i));
}

void buildLabelPage(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(boldLabel(QStringLiteral("Place the correct label on the exhaust box"), page, 1.3));
    // One picture per box type; the box calculation shows the one of the suggested type.
    auto* pictures = new QHBoxLayout;
    const std::array<std::pair<const char*, int>, 3> labels{
        {{"picture250", 1}, {"picture350", 2}, {"picture450", 3}}};
    for (const auto& [name, code] : labels) {
        auto* l = named<QLabel>(QLatin1String(name), page);
        l->setPixmap(boxLabelPicture(code, kLabelPictureSize));
        pictures->addWidget(l);
    }
    pictures->addStretch(1);
    layout->addLayout(pictures);
    layout->addStretch(1);
}

} // namespace

void buildMeasurementPages(QWidget* generalPage, QWidget* refUnitsPage, QWidget* valvesPage,
                           QWidget* labelPage) {
    if (generalPage) buildGeneralPage(generalPage);
    if (refUnitsPage)
        buildEntryPage(refUnitsPage, {QLatin1Char('r'), "Refresh %1 ref :", "btnVorigePagina",
                                      "btnVolgendePagina", "totalmeasref", "balanceVerdict_r"});
    if (valvesPage)
        buildEntryPage(valvesPage, {QLatin1Char('e'), "Valve %1 : ", "btnVorigeValveRoom",
                                    "btnVolgendeValveRoom", "totaalvalverooms", "balanceVerdict_e"});
    if (labelPage) buildLabelPage(labelPage);
}

} // namespace veltrix::ui
