/*
 * Tests the functions that turn a project into report texts, away from the application. The
 * fixture fills rooms, units, wet rooms, valves and exhaust boxes by slot, then collects
 * auditorReportTexts or productReportTexts into a map from object name to text, failing when a
 * name is filled twice. Table columns are strings with one line per row, each ended by a line
 * feed, and every column of one table must hold the same number of lines. The last test parses
 * template XML and checks what fillReport writes into the objects and which names it reports as
 * lacking.
 */
#include "project/project_records.h"
#include "reports/report_builder.h"
#include "reports/report_template.h"

#include <QHash>

#include <memory>

#include <gtest/gtest.h>

using namespace veltrix;
using namespace veltrix::reports;

namespace {

QString serial(int n) {
    // Sixteen characters, with n padded to two digits; serial(7) is "1234567890000007".
    return QStringLiteral("12345678900000%1").arg(n, 2, 10, QLatin1Char('0'));
}

struct ReportBuilder : ::testing::Test {
    // gtest builds a new fixture for each test, so every test starts from an empty project and
    // empty inputs.
    std::unique_ptr<Project> p = std::make_unique<Project>();
    ReportInputs inputs;

    RUIMTES& room(int slot, const QString& name) {
        RUIMTES& r = p->Ruimte[std::size_t(slot)];
        r.sRuimteNaam = name;
        return r;
    }
    // Each unit also gets site "2", the group letter 'A' plus the room slot, and ID roomSlot * 10
    // + slot + 1. For example, unit(14, 2, ...) gets group "O" and ID "143".
    TOESTELLEN& unit(int roomSlot, int slot, const QString& sn, float qnom, float measured = 0,
                     const QString& reference = {}) {
        TOESTELLEN& u = p->Ruimte[std::size_t(roomSlot)].Toestel[std::size_t(slot)];
        u.sSerialNr = sn;
        u.fQnomToSet = qnom;
        u.fQmeasured = measured;
        u.sRefreshRefrenceName = reference;
        u.sSite = QStringLiteral("2");
        u.sGroup = QString(QChar(u'A' + roomSlot));
        u.sID = QString::number(roomSlot * 10 + slot + 1);
        return u;
    }
    VALVEROOM& wetRoom(int slot, const QString& name) {
        VALVEROOM& r = p->ValveRoom[std::size_t(slot)];
        r.sRuimteNaam = name;
        return r;
    }
    VALVES& valve(int roomSlot, int slot, float qnom, float measured = 0, const QString& reference = {}) {
        VALVES& v = p->ValveRoom[std::size_t(roomSlot)].Valve[std::size_t(slot)];
        v.fQnomToSet = qnom;
        v.fQmeasured = measured;
        v.sValveRefrenceName = reference;
        return v;
    }
    // The box gets group 'Q' plus its slot and ID slot * 10 + 9, so box 2 is "S" / "29" and box 8
    // is "Y" / "89". The room names fill the box's room slots from 0 in the order given.
    EXHBOX& box(int slot, const QString& sn, std::initializer_list<QString> rooms) {
        EXHBOX& b = p->ExhBox[std::size_t(slot)];
        b.sSerialNr = sn;
        b.sSite = QStringLiteral("2");
        b.sGroup = QString(QChar(u'Q' + slot));
        b.sID = QString::number(slot * 10 + 9);
        int i = 0;
        for (const QString& r : rooms)
            b.Ruimte[std::size_t(i++)].sRuimteNaam = r;
        return b;
    }

    QHash<QString, QString> auditor() {
        // The auditor texts are given the totals from wholeMeasuredTotals, so these tests see
        // totals computed from the same project.
        return byName(auditorReportTexts(*p, inputs, wholeMeasuredTotals(*p)));
    }
    QHash<QString, QString> product() { return byName(productReportTexts(*p, inputs)); }

    static QHash<QString, QString> byName(const ObjectTexts& texts) {
        QHash<QString, QString> out;
        for (const ObjectText& t : texts) {
            EXPECT_FALSE(out.contains(t.name)) << "filled twice: " << t.name.toStdString();
            out.insert(t.name, t.text);
        }
        return out;
    }
    // Every column of a table holds the same number of lines, each ended by a line feed.
    static void expectAligned(const QHash<QString, QString>& texts, const QStringList& columns, int rows) {
        for (const QString& c : columns) {
            ASSERT_TRUE(texts.contains(c)) << c.toStdString();
            EXPECT_EQ(texts[c].count(QLatin1Char('\n')), rows)
                << c.toStdString() << ": " << texts[c].toStdString();
            EXPECT_TRUE(rows == 0 ? texts[c].isEmpty() : texts[c].endsWith(QLatin1Char('\n')))
                << c.toStdString();
        }
    }
};

const QStringList kAuditorUnitColumns{"TName", "TRefName", "TrefTheo", "TRefMeas", "UnitRef"};
const QStringList kValveColumns{"TNameExh", "TexhVentielName", "RexhTheo", "TexhMeas", "UnitExh"};
const QStringList kProductUnitColumns{"TName",       "TRefName", "TrefTheo", "TRefMeas",
                                      "RefSerialNr", "RefSite",  "RefGroup", "RefID"};
const QStringList kBoxColumns{"TNameExh",    "ExhSite", "ExhGroup",    "ExhID",
                              "ExhSerialNr", "TName2",  "RefSerialNr2"};

} // namespace

TEST_F(ReportBuilder, NothingMeasuredPrintsZeroTotalsAndZeroPerRow) {
    room(0, QStringLiteral("Living"));
    unit(0, 0, serial(1), 75);
    unit(0, 1, serial(2), 75);
    wetRoom(0, QStringLiteral("Kitchen"));
    valve(0, 0, 50);

    const MeasuredTotals totals = wholeMeasuredTotals(*p);
    EXPECT_EQ(totals.units, "0");
    EXPECT_EQ(totals.valves, "0");
    const auto texts = auditor();
    // A total prints with three leading spaces and the unit "m3/h".
    EXPECT_EQ(texts["TotToe"], "   0 m3/h");
    EXPECT_EQ(texts["TotAf"], "   0 m3/h");
    EXPECT_EQ(texts["TRefMeas"], "0\n0\n");
    EXPECT_EQ(texts["TexhMeas"], "0\n");
    EXPECT_EQ(texts["UnitRef"], "m3/h\nm3/h\n");
    EXPECT_EQ(texts["UnitExh"], "m3/h\n");
    EXPECT_EQ(product()["TRefMeas"], "0\n0\n");
}

TEST_F(ReportBuilder, TotalsAddSlotsZeroToFourOfEveryRoomAndPrintWhole) {
    // Rooms without a name, slots the tables leave out and the last room still count.
    room(0, QStringLiteral("Living"));
    unit(0, 0, serial(1), 75, 100.25f);
    // Slot 4 and an unnamed room still count toward the total. The unit sum is 100.25 + 44.5 + 100
    // = 244.75, which prints as 245.
    p->Ruimte[3].Toestel[4].fQmeasured = 44.5f;
    p->Ruimte[14].Toestel[2].fQmeasured = 100.0f;
    p->Ruimte[15].Toestel[0].fQmeasured = 1000.0f; // the room being entered does not count
    // The valve sum is 22.5 + 30 = 52.5, which prints as 52: the half goes to the even neighbour.
    p->ValveRoom[14].Valve[4].fQmeasured = 22.5f;
    p->ValveRoom[0].Valve[0].fQmeasured = 30.0f;

    const MeasuredTotals totals = wholeMeasuredTotals(*p);
    EXPECT_EQ(totals.units, "245");
    EXPECT_EQ(totals.valves, "52");
    // The texts print the totals they are given: those of the total fields.
    const auto texts = byName(auditorReportTexts(*p, inputs, {QStringLiteral("245"), QStringLiteral("52")}));
    EXPECT_EQ(texts["TotToe"], "   245 m3/h");
    EXPECT_EQ(texts["TotAf"], "   52 m3/h");
}

TEST_F(ReportBuilder, UnitRowsAreTheNamedRoomsUnitsWithASerialAfterZero) {
    room(0, QStringLiteral("Living"));
    unit(0, 0, serial(1), 75, 70, QStringLiteral("L1"));
    // A serial of "0" leaves the unit out of the unit tables.
    unit(0, 1, QStringLiteral("0"), 75); // a cleared serial
    unit(0, 3, serial(4), 60.5f, 59.5f, QStringLiteral("L4"));
    unit(0, 4, serial(5), 10); // slot 4 is not listed
    unit(1, 0, serial(6), 40); // room slot 1 has no name
    room(14, QStringLiteral("Attic"));
    unit(14, 2, serial(7), 25, 24.4f, QStringLiteral("A3"));

    const auto a = auditor();
    expectAligned(a, kAuditorUnitColumns, 3);
    EXPECT_EQ(a["TName"], "Living\nLiving\nAttic\n");
    EXPECT_EQ(a["TRefName"], "L1\nL4\nA3\n");
    // Whole numbers, halves to the even neighbour.
    EXPECT_EQ(a["TrefTheo"], "75\n60\n25\n");
    EXPECT_EQ(a["TRefMeas"], "70\n60\n24\n");

    const auto pr = product();
    expectAligned(pr, kProductUnitColumns, 3);
    EXPECT_EQ(pr["TName"], a["TName"]);
    EXPECT_EQ(pr["TrefTheo"], a["TrefTheo"]);
    EXPECT_EQ(pr["RefSerialNr"], serial(1) + "\n" + serial(4) + "\n" + serial(7) + "\n");
    EXPECT_EQ(pr["RefSite"], "2\n2\n2\n");
    // The Attic is room slot 14, so its group is 'A' + 14 = "O" and its ID is 14 * 10 + 2 + 1 =
    // 143.
    EXPECT_EQ(pr["RefGroup"], "A\nA\nO\n");
    EXPECT_EQ(pr["RefID"], "1\n4\n143\n");
    // The unit column of the auditor table is not part of the product report.
    EXPECT_FALSE(pr.contains("UnitRef"));
}

TEST_F(ReportBuilder, AnEmptyReferenceNameKeepsItsRowAligned) {
    room(0, QStringLiteral("Living"));
    unit(0, 0, serial(1), 40, 41, QStringLiteral("first"));
    unit(0, 1, serial(2), 35, 36);
    room(1, QStringLiteral("Office"));
    unit(1, 0, serial(3), 72, 70, QStringLiteral("third"));
    wetRoom(0, QStringLiteral("Bath"));
    valve(0, 0, 25, 20);

    const auto a = auditor();
    expectAligned(a, kAuditorUnitColumns, 3);
    // The unit without a reference gets an empty line, keeping "third" on the same row as Office.
    EXPECT_EQ(a["TRefName"], "first\n\nthird\n");
    EXPECT_EQ(a["TName"], "Living\nLiving\nOffice\n");
    EXPECT_EQ(a["TrefTheo"], "40\n35\n72\n");
    EXPECT_EQ(a["TRefMeas"], "41\n36\n70\n");
    const auto pr = product();
    expectAligned(pr, kProductUnitColumns, 3);
    EXPECT_EQ(pr["TRefName"], "first\n\nthird\n");
}

TEST_F(ReportBuilder, ValveRowsPrintFlowsInGeneralFormatAndNameUnnamedValvesBySlot) {
    const float third = float(100.0 / 3.0);
    wetRoom(0, QStringLiteral("Kitchen"));
    valve(0, 0, third, 30);
    valve(0, 1, 22.5f, 22.5f, QStringLiteral("hood"));
    // A valve with a nominal flow of 0 gets no row even though it was measured.
    valve(0, 2, 0, 15); // not in use
    valve(0, 4, 30, 0); // slot 4 is listed
    valve(1, 0, 50);    // wet room slot 1 has no name
    wetRoom(2, QStringLiteral("Toilet"));
    valve(2, 3, 25, 24.75f);

    const auto a = auditor();
    expectAligned(a, kValveColumns, 4);
    EXPECT_EQ(a["TNameExh"], "Kitchen\nKitchen\nKitchen\nToilet\n");
    // Unnamed valves are named by their slot within the wet room, so the Toilet's slot 3 becomes
    // "Valve 3".
    EXPECT_EQ(a["TexhVentielName"], "Valve 0\nhood\nValve 4\nValve 3\n");
    // Valve flows keep their fractions (22.5, 24.75) and print whole values without a decimal
    // point (30, 25).
    EXPECT_EQ(a["RexhTheo"], "33.3333320617676\n22.5\n30\n25\n");
    EXPECT_EQ(a["TexhMeas"], "30\n22.5\n0\n24.75\n");
}

TEST_F(ReportBuilder, AThirdOfAHundredPrintsWholeForUnitsAndInFullForValves) {
    const float third = float(100.0 / 3.0);
    room(0, QStringLiteral("Bedroom"));
    unit(0, 0, serial(1), third, third);
    wetRoom(0, QStringLiteral("Bath"));
    valve(0, 0, third, third);

    EXPECT_EQ(auditor()["TrefTheo"], "33\n");
    EXPECT_EQ(auditor()["TRefMeas"], "33\n");
    EXPECT_EQ(product()["TrefTheo"], "33\n");
    EXPECT_EQ(auditor()["RexhTheo"], "33.3333320617676\n");
    EXPECT_EQ(auditor()["TexhMeas"], "33.3333320617676\n");
}

TEST_F(ReportBuilder, ABoxServingTwoRoomsWithThreeUnitsGivesThreeRowsWithTheBoxOnTheFirst) {
    room(0, QStringLiteral("Living"));
    unit(0, 0, serial(1), 75);
    unit(0, 2, serial(2), 75);
    room(1, QStringLiteral("Bedroom"));
    unit(1, 1, serial(3), 50);
    room(2, QStringLiteral("Office")); // not served by the box
    unit(2, 0, serial(4), 50);
    box(0, serial(90), {QStringLiteral("Living"), QStringLiteral("Bedroom")});

    const auto pr = product();
    expectAligned(pr, kBoxColumns, 3);
    // The box's own columns are filled on its first row only and left blank on the rows after it,
    // so the lines stay aligned with the units.
    EXPECT_EQ(pr["TNameExh"], "Exhaust box 0\n\n\n");
    EXPECT_EQ(pr["ExhSite"], "2\n\n\n");
    EXPECT_EQ(pr["ExhGroup"], "Q\n\n\n");
    EXPECT_EQ(pr["ExhID"], "9\n\n\n");
    EXPECT_EQ(pr["ExhSerialNr"], serial(90) + "\n\n\n");
    // One row per listed unit of each room the box serves, in the order of the box's rooms and
    // then of the unit slots. The Office, which the box does not serve, is absent.
    EXPECT_EQ(pr["TName2"], "Living\nLiving\nBedroom\n");
    EXPECT_EQ(pr["RefSerialNr2"], serial(1) + "\n" + serial(2) + "\n" + serial(3) + "\n");
}

TEST_F(ReportBuilder, BoxRowsFollowTheBoxSlotAndMatchRoomNamesExactly) {
    room(0, QStringLiteral("Living"));
    unit(0, 0, serial(1), 75);
    room(1, QStringLiteral("Bedroom"));
    unit(1, 0, serial(2), 50);
    // Any non-empty serial counts here, "0" included.
    unit(1, 1, QStringLiteral("0"), 50);
    box(0, serial(90), {QStringLiteral("living")}); // other letter case: no row
    // A box with an empty serial counts as free and gives no rows, even though it names a room.
    box(1, {}, {QStringLiteral("Living")});         // free slot
    box(2, serial(92), {QStringLiteral("Bedroom")});
    box(3, serial(93), {QStringLiteral("Storage")}); // no such room: no row
    box(8, serial(98), {QStringLiteral("Living")});

    const auto pr = product();
    expectAligned(pr, kBoxColumns, 3);
    // Rows follow the box slots: box 2's two Bedroom units come first, then box 8's Living unit.
    // Boxes 0 and 3 matched no room.
    EXPECT_EQ(pr["TNameExh"], "Exhaust box 2\n\nExhaust box 8\n");
    EXPECT_EQ(pr["ExhGroup"], "S\n\nY\n");
    EXPECT_EQ(pr["ExhID"], "29\n\n89\n");
    EXPECT_EQ(pr["TName2"], "Bedroom\nBedroom\nLiving\n");
    EXPECT_EQ(pr["RefSerialNr2"], serial(2) + "\n0\n" + serial(1) + "\n");
}

TEST_F(ReportBuilder, EmptyProjectGivesEmptyColumns) {
    const auto a = auditor();
    expectAligned(a, kAuditorUnitColumns, 0);
    expectAligned(a, kValveColumns, 0);
    const auto pr = product();
    expectAligned(pr, kProductUnitColumns, 0);
    expectAligned(pr, kBoxColumns, 0);
}

TEST_F(ReportBuilder, GeneralInformationFromTheFieldsOfTheSameName) {
    for (const QString& name : generalInfoNames())
        inputs.generalInfo.insert(name, name.toUpper());
    inputs.projectName = QStringLiteral("Villa");
    // The product report fills only the first kProductGeneralInfo of these 17 names.
    ASSERT_EQ(generalInfoNames().size(), 17);

    const ObjectTexts auditorTexts = auditorReportTexts(*p, inputs, wholeMeasuredTotals(*p));
    QStringList filled;
    for (const ObjectText& t : auditorTexts)
        if (generalInfoNames().contains(t.name)) {
            filled << t.name;
            EXPECT_EQ(t.text, t.name.toUpper());
        }
    EXPECT_EQ(filled, generalInfoNames());

    const auto pr = product();
    for (int i = 0; i < generalInfoNames().size(); ++i) {
        const QString& name = generalInfoNames()[i];
        EXPECT_EQ(pr.contains(name), i < kProductGeneralInfo) << name.toStdString();
    }
    EXPECT_EQ(pr["installername"], "INSTALLERNAME");
    // ProjectName comes from inputs.projectName, not from the general information.
    EXPECT_EQ(pr["ProjectName"], "Villa");
    EXPECT_EQ(auditor()["ProjectName"], "Villa");
}

TEST(ReportFilling, FillsTheObjectsWhitensTheSeparatorAndNamesWhatIsMissing) {
    const QByteArray xml = R"(<?xml version="1.0" encoding="utf-8"?>
<TfrxReport>
  <TfrxReportPage Name="Page1" PaperWidth="210" PaperHeight="297">
    <TfrxMasterData Name="MasterData1" Top="0" Height="100">
      <TfrxMemoView Name="TName" Left="0" Top="0" Width="100" Height="20" Text=""/>
      <TfrxMemoView Name="TRefMeas" Left="100" Top="0" Width="100" Height="20" Text="old"/>
      <TfrxLineView Name="Scheidingslijn" Left="0" Top="30" Width="200" Height="0"/>
    </TfrxMasterData>
  </TfrxReportPage>
</TfrxReport>)";
    QString error;
    std::optional<ReportTemplate> report = ReportTemplate::parse(xml, &error);
    ASSERT_TRUE(report) << error.toStdString();

    // The false on ProjectName marks it as not required, so its absence from the template is not
    // reported. TotToe appears twice and is missing both times.
    const ObjectTexts texts{{QStringLiteral("TName"), QStringLiteral("Living\nBedroom\n")},
                            {QStringLiteral("TotToe"), QStringLiteral("   0 m3/h")},
                            {QStringLiteral("TRefMeas"), QStringLiteral("1\n2\n")},
                            {QStringLiteral("ProjectName"), QStringLiteral("Villa"), false},
                            {QStringLiteral("tname2"), QStringLiteral("x")},
                            {QStringLiteral("TotToe"), QStringLiteral("again")}};
    // Names are exact: "tname2" is no "TName"; a name lacking twice is named once.
    EXPECT_EQ(fillReport(*report, texts), QStringList({"TotToe", "tname2"}));
    EXPECT_EQ(report->find(QStringLiteral("TName"))->text, "Living\nBedroom\n");
    // A filled memo's old text is replaced, not added to.
    EXPECT_EQ(report->find(QStringLiteral("TRefMeas"))->text, "1\n2\n");
    const ReportObject* line = report->find(QStringLiteral("Scheidingslijn"));
    ASSERT_TRUE(line);
    // The separator line is filled with white and given a white frame.
    EXPECT_EQ(line->color, QColor(Qt::white));
    EXPECT_EQ(line->frameColor, QColor(Qt::white));

    // A template without the separator line is named as lacking it, and filled all the same.
    std::optional<ReportTemplate> bare = ReportTemplate::parse(R"(<TfrxReport>
  <TfrxReportPage Name="Page1" PaperWidth="210" PaperHeight="297">
    <TfrxMasterData Name="MasterData1" Top="0" Height="100">
      <TfrxMemoView Name="TName" Left="0" Top="0" Width="100" Height="20" Text=""/>
    </TfrxMasterData>
  </TfrxReportPage>
</TfrxReport>)");
    ASSERT_TRUE(bare);
    // The separator is the only name reported, since TName is found and filled.
    EXPECT_EQ(fillReport(*bare, {{QStringLiteral("TName"), QStringLiteral("Office\n")}}),
              QStringList({"Scheidingslijn"}));
    EXPECT_EQ(bare->find(QStringLiteral("TName"))->text, "Office\n");
}
