// The frame log on its own: the fields it shows for each kind of frame, the bound of its ring, the
// filter, and the CSV export read back by a CSV reader.
#include "app/clock.h"
#include "link/answer_frames.h"
#include "link/frame.h"
#include "monitor/frame_log.h"
#include "monitor/frame_table_model.h"
#include "support/temp_folder.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace veltrix;
namespace answers = veltrix::test::answers;

namespace {

// Sixteen-digit UID used by the command-by-UID frame and by the scan answers; its last ten digits,
// "0000000105", are the UID filter that picks out frame 4 in the filter test.
const QString kUid = QStringLiteral("1024000000000105");

// RFC 4180 records: quoted values may hold commas, doubled quotes and line breaks.
QList<QStringList> readCsv(const QString& text) {
    // A record is added to rows only when its '\n' is read, so text after the last line break is
    // never returned; the four rows the export test expects depend on every exported row ending
    // with a line break.
    QList<QStringList> rows;
    QStringList row;
    QString value;
    // While quoted is true, commas and line breaks are part of the value rather than separators.
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Inside quotes, a doubled quote gives one quote character and ++i skips its partner;
            // for example the quoted text ""x"" yields "x" with its quotes kept.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                value += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                // A lone quote only closes the quoted part; anything after it up to the next comma
                // is still appended to the same value.
                quoted = false;
            } else {
                value += c;
            }
        } else if (c == QLatin1Char('"')) {
            // The opening quote itself is not added to the value.
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            row << value;
            value.clear();
        } else if (c == QLatin1Char('\n')) {
            row << value;
            rows << row;
            row.clear();
            value.clear();
        } else {
            value += c;
        }
    }
    return rows;
}

// One row of the table test: a label printed on failure, the frame's direction, its raw text and
// the seven fields expected from it.
struct Case {
    const char* what;
    FrameDirection direction;
    QString text;
    FrameFields want;
};

TEST(FrameLog, ShowsTheFieldsOfEachKindOfFrame) {
    // The expected fields are in the order kind, site, group, id, uid, command, value, while
    // frame::addressed takes site before kind. For free text the expected value is the built frame
    // with its first and last characters cut off, and "OK", which has no addressed form, comes
    // back whole as the value.
    const Case cases[] = {
        {"addressed command",
         FrameDirection::Sent,
         frame::addressed("002", "VNU", "005", "A", "REA021"),
         {"VNU", "002", "A", "005", "", "REA", "021"}},
        {"command by UID",
         FrameDirection::Sent,
         frame::byUid(kUid, "WDA1003B012"),
         {"", "", "", "", kUid, "WDA", "1003B012"}},
        {"broadcast scan",
         FrameDirection::Sent,
         frame::broadcastScan(),
         {"ALL", "999", "Z", "999", "", "UID", ""}},
        {"free text",
         FrameDirection::Sent,
         frame::freeText("hello"),
         {"", "", "", "", "", "", frame::freeText("hello").mid(1).chopped(1)}},
        {"answer",
         FrameDirection::Received,
         answers::answer(2, "VNU", 5, "A", "REA", "021090.0"),
         {"VNU", "002", "A", "005", "", "REA", "021090.0"}},
        {"scan answer: the device's own address",
         FrameDirection::Received,
         answers::refScan(kUid, "1", 3, "B", 12),
         {"VNU", "003", "B", "012", kUid, "UID", "04121"}},
        {"memory answer by UID",
         FrameDirection::Received,
         answers::answer(2, "VNU", 5, "A", "UIE", kUid + "0000008002"),
         {"VNU", "002", "A", "005", kUid, "UIE", "0000008002"}},
        {"no addressed frame", FrameDirection::Received, "OK", {"", "", "", "", "", "", "OK"}},
    };
    for (const Case& c : cases) {
        LoggedFrame f;
        f.direction = c.direction;
        f.text = c.text;
        // fields is static and reads only the direction and text set here, so no log or clock is
        // needed.
        const FrameFields got = FrameLog::fields(f);
        // Comparing the seven fields as lists shows every mismatch of a case in one failure
        // message.
        const QStringList gotList{got.kind, got.site, got.group, got.id, got.uid, got.command, got.value};
        const QStringList wantList{c.want.kind, c.want.site,    c.want.group, c.want.id,
                                   c.want.uid,  c.want.command, c.want.value};
        EXPECT_EQ(gotList, wantList) << c.what;
    }
}

TEST(FrameLog, KeepsTheNewestFramesUpToItsCapacityAndTheTableFollows) {
    VirtualClock clock;
    // The capacity is 5, so 7 of the 12 frames recorded below must be dropped.
    FrameLog log(clock, 5);
    FrameTableModel table(log, clock);
    // The answers come from ids 1 to 12, 10 ms apart, so each frame's number matches the id it
    // carries.
    for (int i = 1; i <= 12; ++i) {
        log.recordReceived(answers::answer(2, "VNU", i, "A", "REA", "021090.0"));
        clock.advance(10);
    }
    // Virtual time moves past one refresh period of the table before its rows are read.
    clock.advance(FrameTableModel::kRefreshMs);
    EXPECT_EQ(log.size(), 5);
    EXPECT_EQ(log.recorded(), 12);
    // Dropped is recorded minus kept: 12 - 5 = 7.
    EXPECT_EQ(log.dropped(), 7);
    // Numbers start at 1 and the ring keeps the newest, so the oldest kept is 12 - 5 + 1 = 8, and
    // frame 7 is no longer found.
    EXPECT_EQ(log.at(0).number, 8);
    EXPECT_EQ(log.find(7), nullptr);
    ASSERT_NE(log.find(12), nullptr);
    // Ids are shown with three digits, so id 12 reads "012".
    EXPECT_EQ(FrameLog::fields(*log.find(12)).id, "012");
    // The table shows exactly what the ring holds, oldest first.
    ASSERT_EQ(table.rowCount(), 5);
    EXPECT_EQ(table.data(table.index(0, FrameTableModel::No), Qt::DisplayRole).toString(), "8");
    EXPECT_EQ(table.data(table.index(4, FrameTableModel::Id), Qt::DisplayRole).toString(), "012");

    // After clear the table's row count is 0 at once, without advancing the clock.
    log.clear();
    EXPECT_EQ(log.size(), 0);
    EXPECT_EQ(table.rowCount(), 0);
}

TEST(FrameLog, FiltersBySiteKindUidAndCommandText) {
    VirtualClock clock;
    FrameLog log(clock);
    FrameTableModel table(log, clock);
    // The five frames are numbered 1 to 5 in recording order; the expected lists below are these
    // numbers.
    log.recordSent(frame::addressed("002", "VNU", "005", "A", "STA"));
    log.recordReceived(answers::answer(2, "VNU", 5, "A", "MSA", "1120"));
    log.recordSent(frame::addressed("012", "EXH", "007", "D", "REA262"));
    log.recordReceived(answers::refScan(kUid, "0", 3, "B", 12));
    log.recordReceived("OK");
    struct FilterCase {
        FrameFilter filter;
        QStringList numbers;
    };
    // FrameFilter's parts are site, kind, uid and command. Site "2" matches frames 1 and 2 but not
    // frame 3, whose site is "012"; kind "exh" matches EXH regardless of case; "rea2" only matches
    // frame 3 if its command REA and value 262 are tested together; combined parts must all match,
    // and "x" matches nothing.
    const FilterCase cases[] = {
        {{}, {"1", "2", "3", "4", "5"}}, {{"2", "", "", ""}, {"1", "2"}},     {{"012", "", "", ""}, {"3"}},
        {{"", "exh", "", ""}, {"3"}},    {{"", "", "0000000105", ""}, {"4"}}, {{"", "", "", "rea2"}, {"3"}},
        {{"", "", "", "M"}, {"2"}},      {{"2", "VNU", "", "sta"}, {"1"}},    {{"x", "", "", ""}, {}},
    };
    for (const FilterCase& c : cases) {
        table.setFilter(c.filter);
        QStringList shown;
        for (int r = 0; r < table.rowCount(); ++r)
            shown << table.data(table.index(r, FrameTableModel::No), Qt::DisplayRole).toString();
        // The failure message lists the four filter parts, separated by slashes.
        EXPECT_EQ(shown, c.numbers) << c.filter.site.toStdString() << "/" << c.filter.kind.toStdString()
                                    << "/" << c.filter.uid.toStdString() << "/"
                                    << c.filter.command.toStdString();
    }
}

TEST(FrameLog, CsvExportReadsBackWithItsColumnsAndOddValues) {
    test::TempFolder dir;
    VirtualClock clock;
    // The log is made at 5000 ms, yet its first frame's ms column reads 0, so that column is not
    // the clock's absolute time.
    clock.advance(5000);
    FrameLog log(clock);
    FrameTableModel table(log, clock);
    log.recordSent(frame::addressed("002", "VNU", "005", "A", "REA021"));
    clock.advance(37);
    // The answer comes 37 ms after the read it answers, which gives both its ms and its rtt_ms of
    // 37; the two frames point at each other in the pair column.
    log.recordReceived(answers::answer(2, "VNU", 5, "A", "REA", "021123.9"));
    clock.advance(3);
    // A damaged text with a comma, a quote and a line break in it.
    log.recordReceived("00,\"x\"\ny");
    // The table is refreshed directly here instead of waiting out its refresh period.
    table.refresh();

    const QString path = dir.file("frames.csv");
    QString error;
    ASSERT_TRUE(table.writeCsv(path, &error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QStringList> rows = readCsv(QString::fromUtf8(file.readAll()));
    // One header row plus the three frames.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows.at(0), FrameLog::csvColumns());
    for (const QStringList& row : rows)
        EXPECT_EQ(row.size(), FrameLog::csvColumns().size());
    // Values are looked up by header name, so the checks below do not depend on the order of the
    // columns.
    const auto column = [&](int row, const char* name) {
        return rows.at(row).at(FrameLog::csvColumns().indexOf(QLatin1String(name)));
    };
    EXPECT_EQ(column(1, "direction"), "sent");
    EXPECT_EQ(column(1, "ms"), "0");
    EXPECT_EQ(column(1, "pair"), "2");
    EXPECT_EQ(column(2, "direction"), "received");
    EXPECT_EQ(column(2, "ms"), "37");
    EXPECT_EQ(column(2, "value"), "021123.9");
    EXPECT_EQ(column(2, "rtt_ms"), "37");
    EXPECT_EQ(column(2, "pair"), "1");
    EXPECT_EQ(column(3, "frame"), "<00,\"x\"\ny>");
    // The damaged frame answers nothing and is answered by nothing, so its pair column is empty.
    EXPECT_EQ(column(3, "pair"), "");

    // A file that cannot be written (its folder is a file, for root too) leaves nothing behind.
    dir.write("plain", "x");
    EXPECT_FALSE(table.writeCsv(dir.file("plain/frames.csv"), &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
