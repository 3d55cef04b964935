// The command line's balance export: a project file read from disk, its measured flows and balance
// check printed as CSV (read back here by a CSV parser of the test's own) and as JSON, with "." in
// every number whatever the locale, the tolerance of the settings file, and the exit statuses.
#include "reports/balance.h"
#include "reports/measurement_export.h"
#include "shell/cli.h"

#include "support/app_harness.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

// Every unit written by writeProject carries this serial number.
const QString kSerial = QStringLiteral("1024000000000101");
// A name with the characters a CSV file has to quote.
const QString kLiving = QStringLiteral("Living, \"south\" side");

// RFC 4180: fields separated by commas, a quoted field may hold commas, line breaks and doubled quotes.
QList<QStringList> parseCsv(const QString& text) {
    // Reads the CSV character by character: the quoted flag says whether a comma or newline is
    // data or a separator. Example: "Living, ""south"" side",x gives the fields Living, "south"
    // side and x.
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Inside quotes, a doubled quote stands for one quote character, so both characters
            // are consumed.
            if (c == '"' && i + 1 < text.size() && text.at(i + 1) == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row << field;
            field.clear();
        } else if (c == '\n') {
            row << field;
            rows << row;
            row.clear();
            // A newline closes both the field and the row. A '\r' outside quotes is dropped, so
            // CRLF files read the same.
            field.clear();
        } else if (c != '\r') {
            field += c;
        }
    }
    // A last row without a closing newline is kept. Text that ends in '\n' leaves nothing here and
    // adds no empty row.
    if (!field.isEmpty() || !row.isEmpty()) rows << (row << field);
    return rows;
}

// A number as a program reading the file takes it: "." only, nothing else around it.
double number(const QString& text) {
    bool ok = false;
    // In the C locale "37,5" does not convert, so a decimal comma fails the EXPECT and the
    // function returns 0.
    const double value = text.toDouble(&ok); // QString's conversion is the C locale's
    EXPECT_TRUE(ok) << "not a number: \"" << text.toStdString() << "\"";
    return value;
}

struct BalanceExport : ::testing::Test, test::AppHarness {
    QStringList out, err;
    // The command's output lines go to out and its error lines to err; the tests parse out and
    // show err when a command fails.
    CliCommands commands{app, [this](const QString& l) { out << l; }, [this](const QString& l) { err << l; }};

    // A German desktop writes "37,5"; the files keep ".".
    const QLocale previous;
    BalanceExport() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~BalanceExport() override { QLocale::setDefault(previous); }

    // The flat 12 % off: living 100 m3/h measured 56 + 56, bedroom 50 measured 56, kitchen 75 on two
    // valves measured 33.33 and 41.67, bathroom 75 measured 75.
    QString writeProject() {
        // Supply: living 56 + 56 = 112 and bedroom 56, 168 in all against 150. Extraction: kitchen
        // 33.33 + 41.67 = 75 and bathroom 75, 150 against 150.
        Project& p = app.project();
        win.frame.dspProjectNaam.setText("Flat");
        p.Ruimte[0].sRuimteNaam = kLiving;
        p.Ruimte[0].fQTheroretical = 100;
        for (int u : {0, 1}) {
            p.Ruimte[0].Toestel[std::size_t(u)].sSerialNr = kSerial;
            p.Ruimte[0].Toestel[std::size_t(u)].fQnomToSet = 50;
            p.Ruimte[0].Toestel[std::size_t(u)].fQmeasured = 56;
        }
        p.Ruimte[0].Toestel[0].sRefreshRefrenceName = "window";
        p.Ruimte[1].sRuimteNaam = "Bedroom";
        p.Ruimte[1].fQTheroretical = 50;
        p.Ruimte[1].Toestel[0].sSerialNr = kSerial;
        p.Ruimte[1].Toestel[0].fQnomToSet = 50;
        p.Ruimte[1].Toestel[0].fQmeasured = 56;
        p.ValveRoom[0].sRuimteNaam = "Kitchen";
        p.ValveRoom[0].fQTheroretical = 75;
        // A third and five twelfths of 100 as typed: 75 together.
        p.ValveRoom[0].Valve[0].fQnomToSet = 37.5f;
        p.ValveRoom[0].Valve[0].fQmeasured = float(100.0 / 3.0);
        p.ValveRoom[0].Valve[1].fQnomToSet = 37.5f;
        p.ValveRoom[0].Valve[1].fQmeasured = float(125.0 / 3.0);
        p.ValveRoom[1].sRuimteNaam = "Bathroom";
        p.ValveRoom[1].fQTheroretical = 75;
        p.ValveRoom[1].Valve[0].fQnomToSet = 75;
        p.ValveRoom[1].Valve[0].fQmeasured = 75;
        // The file is written into the harness's folder. The report is given only this path.
        const QString path = dir.path() + "/Flat.RF";
        EXPECT_TRUE(app.projects().writeProject(path));
        // The open project is cleared after the write, so the figures in the report can only come
        // from the file.
        app.projects().ClearRoomsClick();
        return path;
    }
};

} // namespace

TEST_F(BalanceExport, TheCsvReadsBackWithEveryFigure) {
    const QString project = writeProject();
    ASSERT_EQ(commands.reportBalance(project, false), 0) << err.join('\n').toStdString();
    // The lines are joined and a final '\n' added, so the last row closes like the others.
    const QList<QStringList> rows = parseCsv(out.join('\n') + '\n');
    ASSERT_FALSE(rows.isEmpty());
    const QStringList header = rows.first();
    EXPECT_EQ(header, reports::balanceCsvColumns());
    // A column missing from the header, or a row that is too short, gives "<missing>", which fails
    // the comparison instead of reading out of range.
    auto cell = [&header](const QStringList& row, const char* column) {
        const qsizetype i = header.indexOf(QLatin1String(column));
        return i >= 0 && i < row.size() ? row.at(i) : QStringLiteral("<missing>");
    };
    // Returns the first data row that matches; an empty side matches any side. It records a
    // failure and returns an empty row when none matches.
    auto find = [&](const char* section, const QString& room, const QString& side = {}) {
        for (const QStringList& row : rows.mid(1))
            if (cell(row, "section") == QLatin1String(section) && cell(row, "room") == room &&
                (side.isEmpty() || cell(row, "side") == side))
                return row;
        ADD_FAILURE() << "no " << section << " row for " << room.toStdString() << " " << side.toStdString();
        return QStringList();
    };
    for (const QStringList& row : rows)
        EXPECT_EQ(row.size(), header.size()) << row.join('|').toStdString();

    // The measurement tables: three units and three valves.
    int units = 0, valves = 0;
    for (const QStringList& row : rows.mid(1)) {
        // Each comparison adds 0 or 1.
        units += cell(row, "section") == "unit";
        valves += cell(row, "section") == "valve";
    }
    EXPECT_EQ(units, 3);
    EXPECT_EQ(valves, 3);
    const QStringList window = find("unit", kLiving);
    EXPECT_EQ(cell(window, "name"), "window");
    EXPECT_DOUBLE_EQ(number(cell(window, "theoretical_m3h")), 50);
    EXPECT_DOUBLE_EQ(number(cell(window, "measured_m3h")), 56);
    // Compared as text: a whole flow is written without decimals.
    EXPECT_EQ(cell(find("unit", "Bedroom"), "theoretical_m3h"), "50");
    // Flows keep two decimals: no float noise, no decimal comma.
    const QStringList valve = find("valve", "Kitchen");
    EXPECT_EQ(cell(valve, "name"), "Valve 0");
    // 100 / 3 stored as a float prints as 33.33.
    EXPECT_EQ(cell(valve, "measured_m3h"), "33.33");

    // The rooms: living 112 against 100, +12 %, outside; the kitchen on its flow.
    const QStringList living = find("room", kLiving);
    EXPECT_EQ(cell(living, "side"), "supply");
    EXPECT_DOUBLE_EQ(number(cell(living, "theoretical_m3h")), 100);
    EXPECT_DOUBLE_EQ(number(cell(living, "measured_m3h")), 112);
    // 112 - 100 = 12 m3/h, which is 12 % of 100 and above the tolerance of 10 %.
    EXPECT_DOUBLE_EQ(number(cell(living, "deviation_m3h")), 12);
    EXPECT_DOUBLE_EQ(number(cell(living, "deviation_percent")), 12);
    EXPECT_EQ(cell(living, "status"), "outside tolerance");
    const QStringList kitchen = find("room", "Kitchen");
    EXPECT_EQ(cell(kitchen, "side"), "extraction");
    EXPECT_DOUBLE_EQ(number(cell(kitchen, "measured_m3h")), 75);
    EXPECT_DOUBLE_EQ(number(cell(kitchen, "deviation_percent")), 0);
    EXPECT_EQ(cell(kitchen, "status"), "ok");

    // The totals: 168 against 150, +18 m3/h, +12 %.
    EXPECT_DOUBLE_EQ(number(cell(find("total", "", "supply"), "measured_m3h")), 168);
    EXPECT_DOUBLE_EQ(number(cell(find("total", "", "supply"), "theoretical_m3h")), 150);
    EXPECT_DOUBLE_EQ(number(cell(find("total", "", "extraction"), "measured_m3h")), 150);
    const QStringList difference = find("difference", "");
    // 168 - 150 = 18 m3/h, and 18 / 150 = 12 %.
    EXPECT_DOUBLE_EQ(number(cell(difference, "deviation_m3h")), 18);
    EXPECT_DOUBLE_EQ(number(cell(difference, "deviation_percent")), 12);
    EXPECT_EQ(cell(difference, "status"), "outside tolerance");
    // With no settings file the tolerance row reads 10, so 12 % is outside.
    EXPECT_DOUBLE_EQ(number(cell(find("tolerance", ""), "deviation_percent")), 10);
    const QStringList verdict = find("verdict", "");
    EXPECT_EQ(cell(verdict, "status"), "out of balance");
    EXPECT_TRUE(cell(verdict, "name").startsWith("Out of balance: supply 168.0 m3/h"))
        << cell(verdict, "name").toStdString();
}

TEST_F(BalanceExport, TheJsonHoldsTheSameFiguresAndTheSettingsTolerance) {
    const QString project = writeProject();
    // The folders are created so that the settings file can be written.
    ASSERT_TRUE(s.folders.create().isEmpty());
    // The tolerance is written with a decimal comma, and the JSON is expected to report it as
    // 12.5.
    ASSERT_TRUE(s.settings.setValue("Balance", "Tolerance", "12,5"));
    ASSERT_EQ(commands.reportBalance(project, true), 0) << err.join('\n').toStdString();
    const QString text = out.join('\n');
    // No digit-comma-digit appears anywhere: the German locale does not reach the numbers.
    EXPECT_FALSE(text.contains(QRegularExpression("\\d,\\d"))) << text.toStdString();
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(text.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_DOUBLE_EQ(root["tolerance_percent"].toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(root["supply"]["measured_m3h"].toDouble(), 168);
    EXPECT_DOUBLE_EQ(root["extraction"]["measured_m3h"].toDouble(), 150);
    EXPECT_DOUBLE_EQ(root["difference"]["deviation_m3h"].toDouble(), 18);
    EXPECT_DOUBLE_EQ(root["difference"]["deviation_percent"].toDouble(), 12);
    // Within 12.5 %, the flat is balanced.
    EXPECT_EQ(root["difference"]["status"].toString(), "ok");
    EXPECT_EQ(root["state"].toString(), "balanced");
    const QJsonArray rooms = root["rooms"].toArray();
    // Four rooms: living, bedroom, kitchen and bathroom, in that order.
    ASSERT_EQ(rooms.size(), 4);
    EXPECT_EQ(rooms[0]["room"].toString(), kLiving);
    // Bedroom: 56 - 50 = 6 m3/h.
    EXPECT_DOUBLE_EQ(rooms[1]["deviation_m3h"].toDouble(), 6);
    EXPECT_EQ(root["units"].toArray().size(), 3);
    // 125 / 3 is rounded to 41.67.
    EXPECT_DOUBLE_EQ(root["valves"][1]["measured_m3h"].toDouble(), 41.67);
    EXPECT_EQ(root["valves"].toArray().size(), 3);
}

TEST_F(BalanceExport, AnUnreadableProjectOrAMissingFormatIsBadUsage) {
    // A project file that cannot be read gives status 2, one error line and no output.
    EXPECT_EQ(commands.reportBalance(dir.path() + "/no/such.RF", false), 2);
    ASSERT_EQ(err.size(), 1);
    EXPECT_TRUE(err.first().startsWith("cannot read project file"));
    EXPECT_TRUE(out.isEmpty());

    const struct {
        QStringList args;
        bool bad;
    } cases[] = {
        {{"report", "balance", "p.RF", "--csv"}, false},
        {{"report", "balance", "p.RF", "--json"}, false},
        {{"report", "balance", "p.RF"}, true},
        {{"report", "balance", "p.RF", "--csv", "--json"}, true},
        {{"report", "balance"}, true},
    };
    for (const auto& c : cases) {
        // Only the parsing is checked here: a path and exactly one of --csv or --json are needed.
        const CliArguments a = CliArguments::parse(QStringList{"veltrix-cli"} + c.args);
        EXPECT_EQ(!a.error.isEmpty(), c.bad)
            << c.args.join(' ').toStdString() << ": " << a.error.toStdString();
    }
}
