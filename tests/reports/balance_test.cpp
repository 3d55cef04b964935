// The balance check of a dwelling, with figures worked out by hand: supply against extraction, every
// room against its theoretical flow, the tolerance from the settings file, and the verdict.
#include "app/settings.h"
#include "reports/balance.h"

#include "support/temp_folder.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace veltrix;
using namespace veltrix::reports;

namespace {

// Every unit gets this same serial number; valves get none, as wetRoom shows.
const QString kSerial = QStringLiteral("1024000000000101");

// A flat of two dry rooms and two wet rooms: living 100 m3/h on two units, bedroom 50 m3/h on one;
// kitchen 75 m3/h on two valves, bathroom 75 m3/h on one. The theoretical supply is 150, the
// theoretical extraction 150.
struct Flat {
    // Only rooms 0 and 1 of each kind are filled below, and the test expects checkBalance to
    // report exactly those four rooms.
    Project p;
    // Only theoretical and nominal flows are set here; measured flows are left to measured(), so
    // each case starts from a new Flat.
    Flat() {
        room(0, "Living", 100, {50, 50});
        room(1, "Bedroom", 50, {50});
        wetRoom(0, "Kitchen", 75, {37.5f, 37.5f});
        wetRoom(1, "Bathroom", 75, {75});
    }
    // Fills units 0, 1, … in list order. r and the number of units must fit the project's arrays,
    // since nothing here checks them.
    void room(int r, const char* name, float theoretical, std::initializer_list<float> units) {
        RUIMTES& room = p.Ruimte[std::size_t(r)];
        room.sRuimteNaam = QLatin1String(name);
        room.fQTheroretical = theoretical;
        int u = 0;
        for (float qnom : units) {
            room.Toestel[std::size_t(u)].sSerialNr = kSerial;
            // u++ comes only in this second statement, so both assignments above reach the same
            // unit before moving to the next.
            room.Toestel[std::size_t(u++)].fQnomToSet = qnom;
        }
    }
    // Same as room() but for valves, which are given no serial number.
    void wetRoom(int r, const char* name, float theoretical, std::initializer_list<float> valves) {
        VALVEROOM& room = p.ValveRoom[std::size_t(r)];
        room.sRuimteNaam = QLatin1String(name);
        room.fQTheroretical = theoretical;
        int v = 0;
        for (float qnom : valves)
            room.Valve[std::size_t(v++)].fQnomToSet = qnom;
    }
    // The measured flows: living's two units, bedroom's unit, kitchen's two valves, bathroom's valve.
    Flat& measured(float l0, float l1, float b0, float k0, float k1, float w0) {
        p.Ruimte[0].Toestel[0].fQmeasured = l0;
        p.Ruimte[0].Toestel[1].fQmeasured = l1;
        p.Ruimte[1].Toestel[0].fQmeasured = b0;
        p.ValveRoom[0].Valve[0].fQmeasured = k0;
        p.ValveRoom[0].Valve[1].fQmeasured = k1;
        p.ValveRoom[1].Valve[0].fQmeasured = w0;
        // Returning *this lets a Flat be built and measured in one expression, though the tests
        // below ignore it.
        return *this;
    }
};

// One room's expected figures. measured is the sum of its units or valves, deviation is measured
// minus theoretical, and percent is deviation over theoretical times 100: the bedroom at 56
// against 50 gives +6, which is +12 %.
struct RoomFigures {
    const char* room;
    double measured;
    double deviation;
    double percent;
    BalanceStatus status;
};

// One hand-worked case. The six flows are in the order measured() takes them, rooms follows the
// order checkBalance reports, and verdict is the exact English text.
struct Case {
    const char* what;
    float l0, l1, b0, k0, k1, w0;
    // difference is supply minus extraction, and percent is difference over measured extraction:
    // 18 / 150 gives +12. A NaN percent means no percentage is expected at all.
    double supply, extraction, difference, percent;
    BalanceStatus totals;
    std::vector<RoomFigures> rooms; // living, bedroom, kitchen, bathroom
    int outside, notMeasured;
    const char* verdict;
};

} // namespace

// Each case runs with a tolerance of 10 %, so only the measurements change from case to case.
TEST(Balance, FiguresOfAFlatWorkedOutByHand) {
    using S = BalanceStatus;
    // The verdict's leading word is the outcome. In these cases, "Balanced" comes only when
    // neither the totals nor any room is outside and no room is unmeasured, "Incomplete" when
    // nothing was extracted, and "Not checked" when nothing was measured anywhere.
    const Case cases[] = {
        // Supply 51 + 52 + 49 = 152, extraction 38 + 37 + 76 = 151: +1 m3/h, 1/151 = +0.66 %.
        // Living 103 against 100: +3 %; bedroom 49: -2 %; kitchen 75: 0 %; bathroom 76: +1.33 %.
        {"balanced",
         51,
         52,
         49,
         38,
         37,
         76,
         152,
         151,
         1,
         100.0 / 151,
         S::Within,
         {{"Living", 103, 3, 3, S::Within},
          {"Bedroom", 49, -1, -2, S::Within},
          {"Kitchen", 75, 0, 0, S::Within},
          {"Bathroom", 76, 1, 100.0 / 75, S::Within}},
         0,
         0,
         "Balanced: supply 152.0 m3/h, extraction 151.0 m3/h, difference +1.0 m3/h (+0.7 %); every room "
         "within 10 %"},
        // Supply 56 + 56 + 56 = 168, extraction 37.5 + 37.5 + 75 = 150: +18 m3/h, 18/150 = +12 %.
        // Living 112: +12 %, bedroom 56: +12 %; the wet rooms exactly on their flows.
        {"12 % off",
         56,
         56,
         56,
         37.5f,
         37.5f,
         75,
         168,
         150,
         18,
         12,
         S::Outside,
         {{"Living", 112, 12, 12, S::Outside},
          {"Bedroom", 56, 6, 12, S::Outside},
          {"Kitchen", 75, 0, 0, S::Within},
          {"Bathroom", 75, 0, 0, S::Within}},
         2,
         0,
         "Out of balance: supply 168.0 m3/h, extraction 150.0 m3/h, difference +18.0 m3/h (+12.0 %) outside "
         "10 %; 2 rooms outside 10 %"},
        // Exactly 10 % is still within: living 110 (+10 %), supply 110 + 50 = 160 against 150 is +6.67 %.
        {"on the tolerance",
         55,
         55,
         50,
         37.5f,
         37.5f,
         75,
         160,
         150,
         10,
         100.0 / 15,
         S::Within,
         {{"Living", 110, 10, 10, S::Within},
          {"Bedroom", 50, 0, 0, S::Within},
          {"Kitchen", 75, 0, 0, S::Within},
          {"Bathroom", 75, 0, 0, S::Within}},
         0,
         0,
         "Balanced: supply 160.0 m3/h, extraction 150.0 m3/h, difference +10.0 m3/h (+6.7 %); every room "
         "within 10 %"},
        // The bedroom's unit not measured: supply 100 against 150, -50 m3/h, -33.3 %; the bedroom
        // counts as not measured, not as -100 %.
        {"a room with no measurement",
         50,
         50,
         0,
         37.5f,
         37.5f,
         75,
         100,
         150,
         -50,
         -100.0 / 3,
         S::Outside,
         {{"Living", 100, 0, 0, S::Within},
          {"Bedroom", 0, -50, -100, S::NotMeasured},
          {"Kitchen", 75, 0, 0, S::Within},
          {"Bathroom", 75, 0, 0, S::Within}},
         0,
         1,
         "Out of balance: supply 100.0 m3/h, extraction 150.0 m3/h, difference -50.0 m3/h (-33.3 %) outside "
         "10 %; 1 room not measured"},
        // Nothing extracted yet: no percentage of the totals, and no verdict on them.
        {"no extraction measured",
         50,
         50,
         50,
         0,
         0,
         0,
         150,
         0,
         150,
         std::nan(""),
         S::NotMeasured,
         {{"Living", 100, 0, 0, S::Within},
          {"Bedroom", 50, 0, 0, S::Within},
          {"Kitchen", 0, -75, -100, S::NotMeasured},
          {"Bathroom", 0, -75, -100, S::NotMeasured}},
         0,
         2,
         "Incomplete: supply 150.0 m3/h, extraction 0.0 m3/h, difference +150.0 m3/h; no extraction "
         "measured; "
         "2 rooms not measured"},
        {"nothing measured",
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         std::nan(""),
         S::NotMeasured,
         {{"Living", 0, -100, -100, S::NotMeasured},
          {"Bedroom", 0, -50, -100, S::NotMeasured},
          {"Kitchen", 0, -75, -100, S::NotMeasured},
          {"Bathroom", 0, -75, -100, S::NotMeasured}},
         0,
         4,
         "Not checked: no flows measured yet"},
    };
    for (const Case& c : cases) {
        // Names the failing case in the output, as the room trace further down does for the room.
        SCOPED_TRACE(c.what);
        // A fresh Flat keeps the previous case's measurements out of this one.
        Flat flat;
        flat.measured(c.l0, c.l1, c.b0, c.k0, c.k1, c.w0);
        const BalanceCheck check = checkBalance(flat.p, 10);
        EXPECT_DOUBLE_EQ(check.supplyMeasured, c.supply);
        EXPECT_DOUBLE_EQ(check.extractionMeasured, c.extraction);
        // The theoretical totals stay 100 + 50 and 75 + 75 whatever is measured, so they are fixed
        // at 150 for every case.
        EXPECT_DOUBLE_EQ(check.supplyTheoretical, 150);
        EXPECT_DOUBLE_EQ(check.extractionTheoretical, 150);
        EXPECT_DOUBLE_EQ(check.difference, c.difference);
        // NaN cannot be compared, so here it only marks that differencePercent must be empty, as
        // when measured extraction is 0 and the percentage would divide by zero.
        if (std::isnan(c.percent)) {
            EXPECT_FALSE(check.differencePercent);
        } else {
            ASSERT_TRUE(check.differencePercent);
            EXPECT_NEAR(*check.differencePercent, c.percent, 1e-9);
        }
        EXPECT_EQ(check.totals, c.totals);
        // Rooms come dry rooms first, then wet rooms, which is why the first two are expected on
        // the supply side.
        ASSERT_EQ(check.rooms.size(), qsizetype(c.rooms.size()));
        for (std::size_t i = 0; i < c.rooms.size(); ++i) {
            const RoomBalance& got = check.rooms.at(qsizetype(i));
            const RoomFigures& want = c.rooms[i];
            SCOPED_TRACE(want.room);
            EXPECT_EQ(got.room, QLatin1String(want.room));
            EXPECT_EQ(got.side, i < 2 ? BalanceSide::Supply : BalanceSide::Extraction);
            EXPECT_DOUBLE_EQ(got.measured, want.measured);
            EXPECT_DOUBLE_EQ(got.deviation, want.deviation);
            // A room always has a percentage here because every theoretical flow is non-zero; an
            // unmeasured room shows -100 % but is counted as not measured.
            ASSERT_TRUE(got.deviationPercent);
            EXPECT_NEAR(*got.deviationPercent, want.percent, 1e-9);
            EXPECT_EQ(got.status, want.status);
        }
        EXPECT_EQ(check.roomsOutside, c.outside);
        EXPECT_EQ(check.roomsNotMeasured, c.notMeasured);
        // balanced() must agree with the verdict text: true exactly when the verdict begins with
        // "Balanced".
        EXPECT_EQ(check.balanced(), c.verdict[0] == 'B');
        EXPECT_EQ(check.verdict(), QLatin1String(c.verdict));
    }
}

// The same +12 % flat falls within a tolerance of 15 and outside 11.5. The narrow check counts
// both dry rooms, each at +12 %.
TEST(Balance, AWiderToleranceAcceptsWhatANarrowerOneRefuses) {
    // The flat 12 % off: within 15 %, outside 11.5 %.
    Flat flat;
    flat.measured(56, 56, 56, 37.5f, 37.5f, 75);
    const BalanceCheck wide = checkBalance(flat.p, 15);
    EXPECT_TRUE(wide.balanced());
    EXPECT_EQ(wide.verdict(), QLatin1String("Balanced: supply 168.0 m3/h, extraction 150.0 m3/h, difference "
                                            "+18.0 m3/h (+12.0 %); every room within 15 %"));
    // A tolerance with a decimal also shows that it is printed as given, 11.5 and not rounded.
    const BalanceCheck narrow = checkBalance(flat.p, 11.5);
    EXPECT_FALSE(narrow.balanced());
    EXPECT_EQ(narrow.roomsOutside, 2);
}

TEST(Balance, TheVerdictForTheWindowIsWordedPieceByPieceAroundItsFigures) {
    // The words go through the window's language; figures, signs and the tolerance never do.
    Flat flat;
    flat.measured(56, 56, 56, 37.5f, 37.5f, 75);
    const BalanceCheck narrow = checkBalance(flat.p, 11.5);
    // Wrapping each translated piece in brackets shows which words pass through the language. The
    // room count is translated inside its sentence, while the totals' percentage stays outside
    // every bracket.
    const auto bracket = [](const QString& text) { return QLatin1Char('[') + text + QLatin1Char(']'); };
    EXPECT_EQ(
        narrow.verdict(bracket),
        QLatin1String("[Out of balance][: supply 168.0 m3/h, extraction 150.0 m3/h, difference +18.0 m3/h]"
                      " (+12.0 %)[ outside 11.5 %][; [2 rooms] outside 11.5 %]"));
    // Said in English, it is the verdict files and reports hold.
    EXPECT_EQ(narrow.verdict([](const QString& text) { return text; }), narrow.verdict());
}

TEST(Balance, TheToleranceIsReadFromTheSettingsFileWithItsDefault) {
    test::TempFolder dir;
    // The file does not exist yet, so the first read below must give the default of 10.
    const QString path = dir.path() + QStringLiteral("/setings.ini");
    // The Settings object is built once, before any file exists. The expectations rely on each
    // balanceTolerance call seeing the latest rewrite of the file.
    const Settings settings(path);
    EXPECT_DOUBLE_EQ(balanceTolerance(settings), 10); // no file at all
    // Section and key are matched without regard to case, CRLF lines and a decimal comma are read,
    // and text, zero, negative values and 250 all fall back to 10.
    const struct {
        const char* file;
        double tolerance;
    } cases[] = {
        {"[init]\nsplash=0\n", 10},          {"[Balance]\nTolerance=15\n", 15},
        {"[balance]\ntolerance=7.5\n", 7.5}, {"[Balance]\r\nTolerance=12,5\r\n", 12.5},
        {"[Balance]\nTolerance=ten\n", 10},  {"[Balance]\nTolerance=0\n", 10},
        {"[Balance]\nTolerance=-5\n", 10},   {"[Balance]\nTolerance=250\n", 10},
    };
    for (const auto& c : cases) {
        QFile f(path);
        // Truncate keeps a shorter file from leaving the end of the previous case behind.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.file);
        // Closing flushes the write, so the file is complete before the tolerance is read.
        f.close();
        EXPECT_DOUBLE_EQ(balanceTolerance(settings), c.tolerance) << c.file;
    }
}

// Values that round to zero print as 0.0 with no sign: -0.04 gives 0.0, not -0.0. Positive values
// get a plus sign, as 0.66 gives +0.7.
TEST(Balance, SignedFiguresKeepOneDecimalAndNoNegativeZero) {
    const std::pair<double, const char*> cases[] = {{5, "+5.0"},    {-12, "-12.0"}, {0, "0.0"},
                                                    {-0.04, "0.0"}, {0.66, "+0.7"}, {-33.333, "-33.3"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(signedOneDecimal(value), QLatin1String(text)) << value;
}
