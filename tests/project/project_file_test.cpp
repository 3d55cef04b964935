/*
 * Tests the project file that the project controller saves and opens. The file is INI-style text
 * with CRLF line ends and sections [MAIN], [ROOMn], [EXHBOXn], [VALVEROOMn] and [GENERALINFO]. The
 * ProjectFiles fixture builds a whole Application over a temporary folder, with a virtual clock,
 * scripted dialog answers and a launcher that records which files it was asked to open. Tests
 * drive it as a user would: a name is typed into the frame's project field and the save button's
 * coroutine is run, or a file name is typed on the start page and the open button is pressed.
 * Checks cover file name rules, control characters, exact bytes and round trips, defaults for
 * broken values, overwrite prompts across letter case, failed writes, deletion and the manuals
 * list.
 */
#include "app/text_codec.h"
#include "project/project_controller.h"
#include "project/project_file.h"
#include "project/project_records.h"
#include "shell/application.h"

#include "support/coro.h"
#include "support/main_pages.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

// Builds a unit with every stored field set. fQnomToSet is 100/3, a float with no short decimal
// form, so round trips must keep its written text of 33.3333320617676 exact.
TOESTELLEN unit(const QString& serial, int site, const QString& group, int id) {
    TOESTELLEN t;
    t.sSerialNr = serial;
    t.fQmeasured = 37.5f;
    t.fQnomToSet = float(100.0 / 3.0);
    t.fQMax = 90;
    t.sSite = QString::number(site);
    t.sGroup = group;
    t.sID = QString::number(id);
    t.sCountryCode = QStringLiteral("NL");
    t.nCountryCode = 1;
    t.sProductType = QStringLiteral("man co2");
    t.nProductType = 4;
    t.sFanType = QStringLiteral("R2");
    t.nFanType = 1;
    t.sRefreshRefrenceName = QStringLiteral("ref %1").arg(id);
    return t;
}

// Each test gets a fresh temporary folder and Application. The clock, dialogs and launcher are
// members, so tests can set answers and read what was asked or launched.
struct ProjectFiles : ::testing::Test {
    test::TempFolder dir;
    VirtualClock clock;
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
    std::unique_ptr<Application> app;
    ProjectFiles() {
        // The folders are derived from the temporary path. create() makes the projects and manuals
        // folders, so saving works unless a test removes them.
        app = std::make_unique<Application>(clock, Folders::fromStart(dir.path()), dialogs, launcher);
        s().folders.create();
    }
    Session& s() { return app->session(); }
    Project& p() { return app->project(); }
    ProjectController& files() { return app->projects(); }
    test::MainPages pg() { return test::MainPages(*app); }
    // Runs the save handler as a coroutine. The scripted dialogs answer at once, so it is expected
    // to finish; true comes back only when it finished with success.
    bool save(const QString& name) {
        pg().frame.dspProjectNaam.setText(name);
        auto done = test::start(files().btnSaveProjectClick());
        EXPECT_TRUE(done.done());
        return done.done() && done.value();
    }
    // Opening is not a coroutine: the file name on the start page is read and the project is
    // loaded at once.
    void open(const QString& fileName) {
        pg().start.dspFileName.setText(fileName);
        files().btnOpenProjectClick();
    }
    // Lists only the files in the projects folder, sorted by name, so stray second copies and
    // leftovers show up in comparisons.
    QStringList projectFiles() const { return QDir(dir.file("projects")).entryList(QDir::Files, QDir::Name); }

    // A project with a room without units and a room with two units, a box, a wet room and the
    // general information.
    void fill() {
        // Site 5 and country code 1 are written to [MAIN], and to each unit through unit()'s own
        // site value.
        p().nSiteNr = 5;
        p().nCountryCode = 1;
        p().Ruimte[0].sRuimteNaam = QStringLiteral("Bedroom 1");
        p().Ruimte[0].nFunctie = 4;
        p().Ruimte[0].fQTheroretical = 72;
        p().Ruimte[1].sRuimteNaam = QStringLiteral("Living");
        p().Ruimte[1].nFunctie = 3;
        p().Ruimte[1].fQTheroretical = 150;
        // Both units of the living room share site 5 and group B, with ids 11 and 12.
        p().Ruimte[1].Toestel[0] = unit(QStringLiteral("0001000200030004"), 5, "B", 11);
        p().Ruimte[1].Toestel[1] = unit(QStringLiteral("0001000200030005"), 5, "B", 12);
        EXHBOX& box = p().ExhBox[0];
        box.sSerialNr = QStringLiteral("0009000800070006");
        box.sLocationName = QStringLiteral("attic");
        box.sFanType = QStringLiteral("350");
        box.nFanType = 2;
        box.sSite = QStringLiteral("5");
        box.sGroup = QStringLiteral("Q");
        box.sID = QStringLiteral("9");
        // The box's room is a copy of the living room, so its stored serials are those of the two
        // living-room units.
        box.Ruimte[0] = p().Ruimte[1];
        VALVEROOM& wet = p().ValveRoom[0];
        wet.sRuimteNaam = QStringLiteral("Kitchen");
        wet.nFunctie = 1;
        wet.fQTheroretical = 150;
        wet.Valve[0].fQnomToSet = 75;
        wet.Valve[0].fQmeasured = 70.5f;
        wet.Valve[0].sValveRefrenceName = QStringLiteral("K1");
        wet.Valve[1].fQnomToSet = 75;
        // Each general information field gets text made from its own name, so after reopening
        // every field can be checked against its name.
        for (Field* info : pg().info.fields())
            info->setText(QStringLiteral("value of ") + info->name());
    }
};

} // namespace

// ".RF" is added unless the name already ends in ".RF" in that exact case. "flat.rf" ends in lower
// case, so its file becomes "flat.rf.RF". The start page keeps the name as typed and selects the
// file written.
TEST_F(ProjectFiles, FileNameRules) {
    struct Case {
        const char* name;
        const char* file;
    };
    for (const Case& c :
         {Case{"Flat3", "Flat3.RF"}, Case{"Flat3.RF", "Flat3.RF"}, Case{"flat.rf", "flat.rf.RF"}}) {
        EXPECT_EQ(projectFileName(c.name), c.file);
        // The folder is emptied and recreated each round, so the list holds only this round's
        // file.
        QDir(dir.file("projects")).removeRecursively();
        s().folders.create();
        ASSERT_TRUE(save(c.name)) << c.name;
        EXPECT_EQ(projectFiles(), QStringList{c.file}) << c.name;
        EXPECT_EQ(pg().start.dspFileName.text(), c.name);
        EXPECT_EQ(pg().start.FileListBox1.currentItem(), c.file);
    }
}

// Each name holds a path separator, "..", a control character or only spaces, or starts with ".";
// ".RF" would be an extension with no name. All are refused in red before any dialog is shown.
TEST_F(ProjectFiles, UnsafeNamesAreRefusedAndNothingIsWritten) {
    // A name starting with "." would be a hidden file that the project list never shows again.
    for (const char* name : {"../escape", "sub/dir", "back\\slash", "..", "a..b", "tab\there", "nl\nx", " ",
                             "   ", ".hidden", ".RF"}) {
        EXPECT_FALSE(save(QString::fromUtf8(name))) << name;
        EXPECT_EQ(s().message.colour(), "red") << name;
        EXPECT_TRUE(s().message.text().startsWith("Project name ")) << name;
        EXPECT_TRUE(s().message.text().contains("can not be used as a file name")) << name;
    }
    // Nothing is written in the projects folder, hidden files included, nor beside it in the
    // temporary folder.
    EXPECT_TRUE(projectFiles().isEmpty());
    EXPECT_EQ(QDir(dir.file("projects")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{});
    EXPECT_TRUE(dialogs.asked.isEmpty());
    // Spaces around other characters are part of an ordinary name.
    EXPECT_TRUE(save(" Flat 3 "));
    EXPECT_EQ(projectFiles(), QStringList{" Flat 3 .RF"});
}

// The limit counts the bytes of the whole file name, extension included. The longest name,
// kMaxProjectFileNameBytes-3 ASCII letters plus ".RF", fits exactly.
TEST_F(ProjectFiles, ATooLongNameSaysSoAtTheStartOfTheMessage) {
    // The file name must fit the file system's limit, in bytes: an "é" takes two.
    const QString longest(kMaxProjectFileNameBytes - 3, QLatin1Char('L'));
    ASSERT_TRUE(save(longest));
    EXPECT_EQ(projectFiles(), QStringList{longest + ".RF"});
    // One letter more is over by a byte. 400 letters is far over. kMaxProjectFileNameBytes/2 "é"
    // characters already fill the limit in UTF-8 before ".RF" is added. None replaces the file
    // saved above.
    for (const QString& name :
         {QString(kMaxProjectFileNameBytes - 2, QLatin1Char('L')), QString(400, QLatin1Char('x')),
          QString(kMaxProjectFileNameBytes / 2, QChar(0xe9))}) {
        EXPECT_FALSE(save(name)) << name.size();
        EXPECT_EQ(s().message.colour(), "red");
        EXPECT_TRUE(s().message.text().startsWith("Project name is too long"))
            << s().message.text().toStdString();
    }
    EXPECT_EQ(projectFiles(), QStringList{longest + ".RF"});
}

// NUL, SOH, ESC, tab, CR, DEL and U+0085 are each put into a room name, a unit group, a box
// location, a valve reference and a general information field. The written text must then hold no
// control-class character besides the CR and LF of the line ends.
TEST_F(ProjectFiles, ControlCharactersAreWrittenAsSpaces) {
    const QChar controls[] = {QChar(0),    QChar(0x01), QChar(0x1b), QChar('\t'),
                              QChar('\r'), QChar(0x7f), QChar(0x85)};
    dialogs.answer = true; // each round saves over the file of the round before
    for (const QChar c : controls) {
        // The project is emptied between rounds, so only this round's fields are set.
        files().ClearRoomsClick();
        p().Ruimte[0].sRuimteNaam = QStringLiteral("Bed") + c + QStringLiteral("room");
        p().Ruimte[0].Toestel[0] = unit(QStringLiteral("0001000200030004"), 5, QString(c), 11);
        p().ExhBox[0].sSerialNr = QStringLiteral("0009000800070006");
        p().ExhBox[0].sLocationName = c + QStringLiteral("attic");
        p().ValveRoom[0].sRuimteNaam = QStringLiteral("Kitchen");
        p().ValveRoom[0].Valve[0].fQnomToSet = 75;
        p().ValveRoom[0].Valve[0].sValveRefrenceName = QStringLiteral("K") + c;
        pg().info.clientcity.setText(QStringLiteral("Li") + c + QStringLiteral("ege"));
        ASSERT_TRUE(save("Flat3")) << int(c.unicode());
        // decodeText turns the file's bytes back into text, so the control check sees characters,
        // not encoded bytes.
        const QString text = decodeText(dir.read("projects/Flat3.RF"));
        for (const QChar k : text) {
            if (k == QLatin1Char('\r') || k == QLatin1Char('\n')) continue;
            ASSERT_NE(k.category(), QChar::Other_Control) << int(k.unicode()) << " for " << int(c.unicode());
        }
        // A control character written as a line break would leave an empty line, a CR LF followed
        // directly by another.
        EXPECT_FALSE(text.contains("\r\n\r\n")) << int(c.unicode()); // no line of its own either

        // The city is cleared first, so the "Li ege" seen after opening can only have come from
        // the file.
        pg().info.clientcity.setText(QString());
        // Opening turns the wizard to the rooms page; already there, no page change recalculates
        // the units, and what was read is what is seen.
        pg().frame.Wizzard.setIndex(1);
        open("Flat3.RF");
        EXPECT_EQ(pg().rooms.Rooms.items(), QStringList{"Bed room"}) << int(c.unicode());
        // A group that was a single control character reads back as one space, not as empty.
        EXPECT_EQ(p().Ruimte[0].Toestel[0].sGroup, " ") << int(c.unicode());
        EXPECT_EQ(p().ExhBox[0].sLocationName, " attic") << int(c.unicode());
        EXPECT_EQ(p().ValveRoom[0].Valve[0].sValveRefrenceName, "K ") << int(c.unicode());
        EXPECT_EQ(pg().info.clientcity.text(), "Li ege") << int(c.unicode());
    }
}

// Such a file must open without an error message. Each control character reads as a space, and the
// rest, including the byte read as "è" in "Liège", is kept.
TEST_F(ProjectFiles, AFileHoldingControlCharactersStillOpens) {
    // Written by an earlier version or by hand: the control characters read as spaces, the rest of
    // the file as it stands.
    static const char raw[] = "[MAIN]\r\nprojectname=Fl\0at3\r\nnCountryCode=1\r\n"
                              "[ROOM0]\r\nsRuimteNaam=Liv\x01ing\x7f\r\nnFunctie=3\r\n"
                              "[GENERALINFO]\r\nclientcity=Li\xe8ge\x1b\r\n";
    // The explicit length keeps the embedded NUL that a plain C-string would stop at, and drops
    // the literal's terminating NUL.
    dir.write("projects/Old.RF", QByteArray(raw, sizeof(raw) - 1));
    open("Old.RF");
    EXPECT_TRUE(s().message.text().isEmpty()) << s().message.text().toStdString();
    EXPECT_EQ(pg().frame.dspProjectNaam.text(), "Fl at3");
    EXPECT_EQ(p().nCountryCode, 1);
    EXPECT_EQ(p().Ruimte[0].sRuimteNaam, "Liv ing");
    EXPECT_EQ(p().Ruimte[0].nFunctie, 3);
    EXPECT_EQ(pg().info.clientcity.text(), QString::fromUtf8("Liège"));
}

TEST_F(ProjectFiles, EmptyNameIsRefused) {
    // The changed flag is set first, so a refused save can be seen to leave it set.
    app->projects().bProjectChanged = true;
    EXPECT_FALSE(save(QString()));
    EXPECT_EQ(s().message.text(), "Please enter a filename");
    EXPECT_EQ(s().message.colour(), "red");
    EXPECT_TRUE(app->projects().bProjectChanged);
    EXPECT_TRUE(projectFiles().isEmpty());
}

// Each round first fails on an empty name, turning the message red. A good save then replaces it
// with a lime message naming the file actually written, ".RF" included.
TEST_F(ProjectFiles, ASaveSaysSoWithTheFileAndReplacesAnEarlierError) {
    struct Case {
        const char* name;
        const char* message;
    };
    for (const Case& c :
         {Case{"Flat3", "Project saved: Flat3.RF"}, Case{"Flat4.RF", "Project saved: Flat4.RF"},
          Case{"flat.rf", "Project saved: flat.rf.RF"}}) {
        EXPECT_FALSE(save(QString()));
        ASSERT_EQ(s().message.colour(), "red");
        EXPECT_TRUE(save(QLatin1String(c.name))) << c.name;
        EXPECT_EQ(s().message.text(), c.message);
        EXPECT_EQ(s().message.colour(), "lime");
    }
    // Overwriting refused: nothing saved, and nothing claims it was.
    pg().frame.dspProjectNaam.setText("Flat3");
    app->projects().ClearRoomsClick(); // no own file any more: the name is another project's
    dialogs.answer = false;
    // The handler is started directly so its false result can be read, as save() would hide it
    // behind its own expectation.
    auto refused = test::start(files().btnSaveProjectClick());
    ASSERT_TRUE(refused.done());
    EXPECT_FALSE(refused.value());
    EXPECT_EQ(s().message.text(), "Enter a different filename");
}

// Saves the filled project, clears every part of it to other values, and opens the file again.
// Each room, unit, box, wet room and general information field must come back as it was.
TEST_F(ProjectFiles, SavedClearedAndOpenedGivesTheSameProject) {
    fill();
    app->projects().bProjectChanged = true;
    ASSERT_TRUE(save("Flat3"));
    // A successful save clears the changed flag.
    EXPECT_FALSE(app->projects().bProjectChanged);

    files().ClearRoomsClick();
    for (Field* info : pg().info.fields())
        info->setText(QString());
    pg().frame.dspProjectNaam.setText(QString());
    // Site 2 and country 0 are set, so the 5 and 1 seen after opening come from the file.
    p().nSiteNr = 2;
    p().nCountryCode = 0;
    app->projects().bProjectChanged = true;
    pg().frame.Wizzard.setIndex(1); // no page change: the values read are not recalculated
    open("Flat3.RF");

    EXPECT_EQ(pg().frame.dspProjectNaam.text(), "Flat3");
    EXPECT_EQ(p().nSiteNr, 5);
    EXPECT_EQ(pg().frame.SiteFilter.text(), "5");
    EXPECT_EQ(p().nCountryCode, 1);
    EXPECT_EQ(pg().frame.CountrycodeSelection.index(), 1);
    EXPECT_TRUE(app->projects().bProjectChanged); // opening leaves the flag as it was
    EXPECT_EQ(pg().rooms.Rooms.items(), (QStringList{"Bedroom 1", "Living"}));
    // The box list names boxes by position, not by their location name.
    EXPECT_EQ(pg().boxes.ExhBoxes.items(), QStringList{"EXH-Box 1"});
    EXPECT_EQ(pg().valves.exvalves.items(), QStringList{"Kitchen"});
    EXPECT_EQ(pg().frame.Wizzard.index(), 1);

    EXPECT_EQ(p().Ruimte[0].nFunctie, 4);
    EXPECT_EQ(p().Ruimte[0].fQTheroretical, 72);
    EXPECT_TRUE(p().Ruimte[0].Toestel[0].sSerialNr.isEmpty());
    EXPECT_EQ(p().Ruimte[1].fQTheroretical, 150);
    for (int n = 0; n < 2; ++n) {
        const TOESTELLEN want = unit(n == 0 ? "0001000200030004" : "0001000200030005", 5, "B", 11 + n);
        const TOESTELLEN& got = p().Ruimte[1].Toestel[n];
        EXPECT_EQ(got.sSerialNr, want.sSerialNr);
        EXPECT_EQ(got.fQmeasured, want.fQmeasured);
        EXPECT_EQ(got.fQnomToSet, want.fQnomToSet); // the 32-bit value survives its text exactly
        EXPECT_EQ(got.fQMax, want.fQMax);
        EXPECT_EQ(got.sSite, want.sSite);
        EXPECT_EQ(got.sGroup, want.sGroup);
        EXPECT_EQ(got.sID, want.sID);
        EXPECT_EQ(got.sCountryCode, want.sCountryCode);
        EXPECT_EQ(got.nCountryCode, want.nCountryCode);
        EXPECT_EQ(got.sProductType, want.sProductType);
        EXPECT_EQ(got.nProductType, want.nProductType);
        EXPECT_EQ(got.sFanType, want.sFanType);
        EXPECT_EQ(got.nFanType, want.nFanType);
        EXPECT_EQ(got.sRefreshRefrenceName, want.sRefreshRefrenceName);
    }
    EXPECT_TRUE(p().Ruimte[1].Toestel[2].sSerialNr.isEmpty());
    const EXHBOX& box = p().ExhBox[0];
    EXPECT_EQ(box.sLocationName, "attic");
    EXPECT_EQ(box.sFanType, "350");
    EXPECT_EQ(box.nFanType, 2);
    EXPECT_EQ(box.sGroup, "Q");
    EXPECT_EQ(box.sID, "9");
    // fill() never sets nDeviceKind, so the 2 here is set when a box is read.
    EXPECT_EQ(box.nDeviceKind, 2);
    EXPECT_EQ(box.Ruimte[0].sRuimteNaam, "Living");
    EXPECT_EQ(box.Ruimte[0].Toestel[1].sSerialNr, "0001000200030005");
    EXPECT_EQ(box.Ruimte[0].Toestel[1].fQnomToSet, 0); // only serial numbers of box rooms are stored
    const VALVEROOM& wet = p().ValveRoom[0];
    EXPECT_EQ(wet.nFunctie, 1);
    EXPECT_EQ(wet.Valve[0].fQnomToSet, 75);
    EXPECT_EQ(wet.Valve[0].fQmeasured, 70.5f);
    EXPECT_EQ(wet.Valve[0].sValveRefrenceName, "K1");
    EXPECT_EQ(wet.Valve[1].fQnomToSet, 75);
    for (const Field* info : pg().info.fields())
        EXPECT_EQ(info->text(), QStringLiteral("value of ") + info->name());
}

// Fills every slot the file format keeps, saves, opens it back and saves again. The second file
// must equal the first byte for byte, which shows reading and writing are exact inverses at full
// size.
TEST_F(ProjectFiles, TheLargestProjectAFileHoldsComesBackWholeAndIsWrittenAgainByteForByte) {
    // Every slot the file keeps: 15 rooms of 4 units, 9 boxes of 15 rooms of 5 serials, 15 wet
    // rooms of 4 valves.
    const auto serial = [](int a, int b, int c) {
        return QStringLiteral("%1%2%3")
            .arg(a, 6, 10, QLatin1Char('0'))
            .arg(b, 5, 10, QLatin1Char('0'))
            .arg(c, 5, 10, QLatin1Char('0'));
    };
    p().nSiteNr = 5;
    for (int r = 0; r < kRoomsUsed; ++r) {
        RUIMTES& room = p().Ruimte[r];
        room.sRuimteNaam = QStringLiteral("Room %1").arg(r);
        // Room functions cycle through 1 to 5. Theoretical flows run from 25 upward, one more per
        // room.
        room.nFunctie = r % 5 + 1;
        room.fQTheroretical = float(25 + r);
        // Groups are the letters A onward, one per room. Ids are r*10+n+1, so the last unit of
        // room 14 has id 14*10+3+1 = 144.
        for (int n = 0; n < kUnitsPerRoom; ++n)
            room.Toestel[n] = unit(serial(1, r, n), 5, QString(QChar(u'A' + r)), r * 10 + n + 1);
    }
    for (int k = 0; k < kBoxesUsed; ++k) {
        EXHBOX& box = p().ExhBox[k];
        box.sSerialNr = serial(2, k, 0);
        box.sLocationName = QStringLiteral("place %1").arg(k);
        box.sFanType = QStringLiteral("250");
        box.nFanType = k;
        box.sSite = QStringLiteral("5");
        box.sGroup = QString(QChar(u'Q' + k));
        box.sID = QString::number(k * 10 + 9);
        // Box room serials use k*100+r as their middle part, so the last room of box 8 gives 814
        // and no two serials clash.
        for (int r = 0; r < kBoxRoomsUsed; ++r) {
            box.Ruimte[r].sRuimteNaam = QStringLiteral("Room %1").arg(r);
            for (int u = 0; u < kBoxRoomUnits; ++u)
                box.Ruimte[r].Toestel[u].sSerialNr = serial(3, k * 100 + r, u);
        }
    }
    for (int w = 0; w < kRoomsUsed; ++w) {
        VALVEROOM& wet = p().ValveRoom[w];
        wet.sRuimteNaam = QStringLiteral("Wet %1").arg(w);
        wet.nFunctie = w % 5 + 1;
        wet.fQTheroretical = 100;
        for (int v = 0; v < kUnitsPerRoom; ++v) {
            wet.Valve[v].fQnomToSet = 25;
            // Measured valve flows step by halves, so written values include both whole and .5
            // numbers.
            wet.Valve[v].fQmeasured = float(w + v) / 2;
            wet.Valve[v].sValveRefrenceName = QStringLiteral("V%1.%2").arg(w).arg(v);
        }
    }
    ASSERT_TRUE(save("Largest"));
    const QByteArray first = dir.read("projects/Largest.RF");

    files().ClearRoomsClick();
    pg().frame.Wizzard.setIndex(1); // no page change: what was read is not recalculated
    open("Largest.RF");
    EXPECT_EQ(p().Ruimte[kRoomsUsed - 1].Toestel[kUnitsPerRoom - 1].sSerialNr, serial(1, 14, 3));
    EXPECT_EQ(p().Ruimte[kRoomsUsed - 1].Toestel[kUnitsPerRoom - 1].sID, "144");
    EXPECT_EQ(p().ExhBox[kBoxesUsed - 1].sLocationName, "place 8");
    EXPECT_EQ(p().ExhBox[kBoxesUsed - 1].Ruimte[kBoxRoomsUsed - 1].Toestel[kBoxRoomUnits - 1].sSerialNr,
              serial(3, 814, 4));
    EXPECT_EQ(p().ValveRoom[kRoomsUsed - 1].Valve[kUnitsPerRoom - 1].sValveRefrenceName, "V14.3");
    // All kBoxesUsed boxes are listed after opening.
    EXPECT_EQ(pg().boxes.ExhBoxes.count(), kBoxesUsed);

    dialogs.answer = true;
    // The second save goes over the file just opened. The dialog answer is set to true beforehand
    // in case overwriting is asked.
    ASSERT_TRUE(save("Largest"));
    EXPECT_EQ(dir.read("projects/Largest.RF"), first);
}

// Compares the whole file with the expected bytes. Empty slots are left out entirely, keys inside
// a section carry the slot number as a suffix, and a box's room keeps only its name and serials.
// Every general information key is written, empty or not.
TEST_F(ProjectFiles, TheFileHoldsExactlyTheSectionsAndKeysInOrder) {
    fill();
    // The second unit, the second serial of the box room and the second valve are emptied, so none
    // of their keys may appear.
    p().Ruimte[1].Toestel[1] = TOESTELLEN{};
    p().ExhBox[0].Ruimte[0].Toestel[1] = TOESTELLEN{};
    p().ValveRoom[0].Valve[1] = VALVES{};
    // With every field cleared except the installer's name, the expected text shows empty values
    // still written as "key=".
    for (Field* info : pg().info.fields())
        info->setText(QString());
    pg().info.installername.setText("Jan");
    ASSERT_TRUE(save("Flat3"));
    const QByteArray expected =
        "[MAIN]\r\nprojectname=Flat3\r\nnCountryCode=1\r\n"
        "[ROOM0]\r\nsRuimteNaam=Bedroom 1\r\nnFunctie=4\r\nfQTheroretical=72\r\n"
        "[ROOM1]\r\nsRuimteNaam=Living\r\nnFunctie=3\r\nfQTheroretical=150\r\n"
        "sSerialNr0=0001000200030004\r\nfQMax0=90\r\nfQmeasured0=37.5\r\nfQnomToSet0=33.3333320617676\r\n"
        "sSite0=5\r\nsGroup0=B\r\nsID0=11\r\nsCountryCode0=NL\r\nnCountryCode0=1\r\nsProductType0=man co2\r\n"
        "nProductType0=4\r\nsFanType0=R2\r\nnFanType0=1\r\nsRefreshRefrenceName0=ref 11\r\n"
        "[EXHBOX0]\r\nsSerialNr=0009000800070006\r\nsLocationName=attic\r\nsFanType=350\r\nnFanType=2\r\n"
        "sSite=5\r\nsGroup=Q\r\nsID=9\r\nRuimteNaam0=Living\r\nRuimte0Toestel0=0001000200030004\r\n"
        "[VALVEROOM0]\r\nsRuimteNaam=Kitchen\r\nnFunctie=1\r\nfQTheroretical=150\r\n"
        "fQnomToSet0=75\r\nfQmeasured0=70.5\r\nsValveRefrenceName0=K1\r\n"
        "[GENERALINFO]\r\ncnameprename=\r\nclientstreet=\r\ncleienthousnr=\r\nclientpostcode=\r\nclientcity="
        "\r\n"
        "clientepbfilenummer=\r\nclientventilationsysytem=\r\ninstallername=Jan\r\ninstallerstreet=\r\n"
        "installerhousenr=\r\ninstallerpostcode=\r\ninstallercity=\r\ninstallervatnumber=\r\nauditorname=\r\n"
        "auditordateofmeasrurement=\r\nnamebrandmeasuretool=\r\ncalibrationdatemeasuretool=\r\n";
    EXPECT_EQ(dir.read("projects/Flat3.RF"), expected);
}

// Deleting is done by shifting and clearing slots, as the pages do. Saving again must replace the
// file, so no deleted room, unit, box or wet room comes back from the earlier save.
TEST_F(ProjectFiles, DeletedItemsDoNotComeBack) {
    fill();
    ASSERT_TRUE(save("Flat3"));
    // Delete room 0 (the others move up), unit 1 of the living room, the box and the wet room.
    p().Ruimte[0] = p().Ruimte[1];
    p().Ruimte[1] = RUIMTES{};
    p().Ruimte[0].Toestel[1] = TOESTELLEN{};
    p().ExhBox[0] = EXHBOX{};
    p().ValveRoom[0].Valve[1] = VALVES{};
    p().ValveRoom[0] = VALVEROOM{};
    ASSERT_TRUE(save("Flat3"));
    open("Flat3.RF");
    EXPECT_EQ(pg().rooms.Rooms.items(), QStringList{"Living"});
    EXPECT_TRUE(p().Ruimte[0].Toestel[1].sSerialNr.isEmpty());
    EXPECT_TRUE(pg().boxes.ExhBoxes.items().isEmpty());
    EXPECT_TRUE(pg().valves.exvalves.items().isEmpty());
    const QByteArray text = dir.read("projects/Flat3.RF");
    EXPECT_FALSE(text.contains("Bedroom 1"));
    EXPECT_FALSE(text.contains("EXHBOX"));
    EXPECT_FALSE(text.contains("0001000200030005"));
}

// The file has no [MAIN], uses LF line ends, and holds values that are not numbers. Unreadable
// numbers read as 0 and missing keys take their defaults: "Project1" for the name, 0 for the
// country code and "450" for a box fan type.
TEST_F(ProjectFiles, ReadingUsesTheDefaultsOfMissingAndBrokenValues) {
    dir.write("projects/Old.RF",
              "[ROOM0]\nsRuimteNaam=Office\nnFunctie=kitchen\nfQTheroretical=abc\nsSerialNr0=123\nsSite0=x7\n"
              "[EXHBOX0]\nsSerialNr=777\n"
              "[VALVEROOM15]\nsRuimteNaam=being entered\nfQnomToSet0=50\n");
    // Site 9 is set first, so the 1 below shows the unreadable site from the file was taken rather
    // than the old value kept.
    p().nSiteNr = 9;
    open("Old.RF");
    EXPECT_EQ(pg().frame.dspProjectNaam.text(), "Project1");
    EXPECT_EQ(p().nCountryCode, 0);
    EXPECT_EQ(p().Ruimte[0].nFunctie, 0);
    EXPECT_EQ(p().Ruimte[0].fQTheroretical, 0);
    EXPECT_EQ(p().Ruimte[0].Toestel[0].fQmeasured, 0);
    EXPECT_EQ(p().Ruimte[0].Toestel[0].fQMax, 0);
    // A site that is no number gives site 1; the filter shows the text as it is.
    EXPECT_EQ(p().nSiteNr, 1);
    EXPECT_EQ(pg().frame.SiteFilter.text(), "x7");
    EXPECT_EQ(p().ExhBox[0].sFanType, "450");
    // Slot 15 lies past the rooms the lists show. Its values are read but no wet room is listed.
    EXPECT_EQ(p().ValveRoom[15].sRuimteNaam, "being entered");
    EXPECT_EQ(p().ValveRoom[15].Valve[0].fQnomToSet, 50);
    EXPECT_TRUE(pg().valves.exvalves.items().isEmpty());
}

// With no unit there is no site to read, so both the project's site and the filter text stay as
// they were.
TEST_F(ProjectFiles, AProjectWithoutUnitsKeepsTheSiteNumber) {
    dir.write("projects/Empty.RF", "[MAIN]\nprojectname=Empty\n[ROOM0]\nsRuimteNaam=Hall\n");
    p().nSiteNr = 9;
    pg().frame.SiteFilter.setText("9");
    open("Empty.RF");
    EXPECT_EQ(p().nSiteNr, 9);
    EXPECT_EQ(pg().frame.SiteFilter.text(), "9");
}

// Section and key names match regardless of letter case. Bytes above 127 are read as Windows-1252,
// so 0xE9, 0xE4 and 0xE8 become é, ä and è.
TEST_F(ProjectFiles, AWindowsFileWithCrlfAndCp1252Opens) {
    // "Café" and "Wäsche" in Windows-1252, CRLF line ends, section and key names in another case.
    dir.write("projects/Win.RF", "[main]\r\nPROJECTNAME=Caf\xe9 Nord\r\nncountrycode=1\r\n"
                                 "[Room0]\r\nsruimtenaam=W\xe4sche\r\nnFunctie=2\r\nfQTheroretical=37.5\r\n"
                                 "sSerialNr0=0001000200030004\r\nsSite0=12\r\n"
                                 "[GENERALINFO]\r\nclientcity=Li\xe8ge\r\n");
    open("Win.RF");
    EXPECT_EQ(pg().frame.dspProjectNaam.text(), QString::fromUtf8("Café Nord"));
    EXPECT_EQ(p().Ruimte[0].sRuimteNaam, QString::fromUtf8("Wäsche"));
    EXPECT_EQ(p().Ruimte[0].fQTheroretical, 37.5f);
    EXPECT_EQ(p().nSiteNr, 12);
    EXPECT_EQ(p().nCountryCode, 1);
    EXPECT_EQ(pg().info.clientcity.text(), QString::fromUtf8("Liège"));
    // Saved again, the text survives.
    ASSERT_TRUE(save(pg().frame.dspProjectNaam.text()));
    EXPECT_TRUE(decodeText(dir.read(QString::fromUtf8("projects/Café Nord.RF")))
                    .contains(QString::fromUtf8("Wäsche")));
}

// A path leaving the folder, a missing file, an empty name, a wildcard and a name that includes
// the folder all open nothing and ask nothing on delete. The file outside stays and no message is
// shown.
TEST_F(ProjectFiles, OpeningAndDeletingTakeOnlyFilesInTheProjectsFolder) {
    dir.write("outside.RF", "[MAIN]\nprojectname=Outside\n");
    dir.write("projects/Real.RF", "[MAIN]\nprojectname=Real\n");
    pg().frame.dspProjectNaam.setText("Before");
    for (const char* name : {"../outside.RF", "Missing.RF", "", "*.RF", "projects/Real.RF"}) {
        open(name);
        EXPECT_EQ(pg().frame.dspProjectNaam.text(), "Before") << name;
        pg().start.dspFileName.setText(name);
        auto deleted = test::start(files().btnDeleteProjectClick());
        EXPECT_TRUE(deleted.done());
    }
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_TRUE(QFile::exists(dir.file("outside.RF")));
    EXPECT_TRUE(s().message.text().isEmpty());
}

// Refusing the delete question keeps the file, the project and the console lists. Accepting
// removes the file and empties the file list, the heard-devices list, the rooms and the room list.
TEST_F(ProjectFiles, DeleteAsksThenRemovesTheFileAndClearsTheProject) {
    fill();
    ASSERT_TRUE(save("Flat3"));
    // Devices heard before: deleting the project empties the console's lists too.
    pg().link.UIDSNOTCOUPLEDREF.setItems({"1234567890123456"});
    pg().rooms.Rooms.setItems({"Bedroom 1", "Living"});
    pg().start.dspFileName.setText("Flat3.RF");

    dialogs.answer = false;
    test::start(files().btnDeleteProjectClick());
    EXPECT_TRUE(QFile::exists(dir.file("projects/Flat3.RF")));
    EXPECT_EQ(p().Ruimte[0].sRuimteNaam, "Bedroom 1");
    EXPECT_EQ(pg().link.UIDSNOTCOUPLEDREF.count(), 1);

    dialogs.answer = true;
    test::start(files().btnDeleteProjectClick());
    // The same question was asked once for each press.
    EXPECT_EQ(dialogs.asked, QStringList(2, "Attention0: Do you want to delete the projectfile Flat3.RF?"));
    EXPECT_FALSE(QFile::exists(dir.file("projects/Flat3.RF")));
    EXPECT_TRUE(pg().start.FileListBox1.items().isEmpty());
    EXPECT_EQ(pg().link.UIDSNOTCOUPLEDREF.count(), 0);
    EXPECT_TRUE(p().Ruimte[0].sRuimteNaam.isEmpty());
    EXPECT_TRUE(pg().rooms.Rooms.items().isEmpty());
}

// The file belongs to another project, so saving over it asks first, whether or not ".RF" was
// typed. A refusal leaves a yellow message and the file's bytes untouched.
TEST_F(ProjectFiles, OverwritingAnotherProjectAsksWithOrWithoutTheExtension) {
    dir.write("projects/Flat3.RF", "[MAIN]\nprojectname=Someone else\n");
    files().ClearRoomsClick(); // a new project, not opened from that file
    for (const char* name : {"Flat3", "Flat3.RF"}) {
        dialogs.asked.clear();
        dialogs.answer = false;
        EXPECT_FALSE(save(name)) << name;
        EXPECT_EQ(dialogs.asked, QStringList{"attention!!: Filename exists, do you want to overwrite"})
            << name;
        EXPECT_EQ(s().message.text(), "Enter a different filename");
        EXPECT_EQ(s().message.colour(), "yellow");
        EXPECT_EQ(dir.read("projects/Flat3.RF"), "[MAIN]\nprojectname=Someone else\n");
    }
    dialogs.answer = true;
    // Accepting replaces the file. After that it is this project's own file, so the next save asks
    // nothing.
    EXPECT_TRUE(save("Flat3"));
    EXPECT_TRUE(dir.read("projects/Flat3.RF").contains("projectname=Flat3"));
    EXPECT_FALSE(dir.read("projects/Flat3.RF").contains("Someone else")); // replaced, not merged
    // Saving the project again over its own file asks nothing.
    dialogs.asked.clear();
    EXPECT_TRUE(save("Flat3"));
    EXPECT_TRUE(dialogs.asked.isEmpty());
}

// A file whose name differs only in letter case counts as the same file. The question is asked
// about it, and accepting writes into that file under its existing name rather than beside it.
TEST_F(ProjectFiles, OverwritingAFileNamedInAnotherCaseReplacesThatFile) {
    struct Case {
        const char* onDisk;
        const char* name;
    };
    for (const Case& c :
         {Case{"flat3.RF", "Flat3"}, Case{"FLAT3.RF", "Flat3.RF"}, Case{"Flat3.rf", "flat3"}}) {
        QDir(dir.file("projects")).removeRecursively();
        dir.write(QStringLiteral("projects/") + c.onDisk, "[MAIN]\nprojectname=Someone else\n");
        files().ClearRoomsClick();
        // The file was written directly to disk, so the lists are refreshed for the controller to
        // see it.
        files().refreshFileLists();
        dialogs.asked.clear();
        dialogs.answer = false;
        EXPECT_FALSE(save(c.name)) << c.name;
        EXPECT_EQ(projectFiles(), QStringList{c.onDisk}) << c.name;
        dialogs.answer = true;
        EXPECT_TRUE(save(c.name)) << c.name;
        // Two questions: one refused, one accepted.
        EXPECT_EQ(dialogs.asked.size(), 2) << c.name;
        // The file that was asked about is the one replaced; no second file beside it.
        EXPECT_EQ(projectFiles(), QStringList{c.onDisk}) << c.name;
        const QByteArray text = dir.read(QStringLiteral("projects/") + c.onDisk);
        EXPECT_TRUE(text.contains(QByteArray("projectname=") + c.name)) << c.name;
        EXPECT_FALSE(text.contains("Someone else")) << c.name;
        EXPECT_EQ(pg().start.FileListBox1.currentItem(), c.onDisk) << c.name;
        // It is now this project's own file: saving again asks nothing.
        dialogs.asked.clear();
        EXPECT_TRUE(save(c.name)) << c.name;
        EXPECT_TRUE(dialogs.asked.isEmpty()) << c.name;
        EXPECT_EQ(projectFiles(), QStringList{c.onDisk}) << c.name;
    }
}

// Without a projects folder the write fails. The failure is shown in red, and the project stays
// marked as changed.
TEST_F(ProjectFiles, AFailedWriteIsReportedAndKeepsTheChangedFlag) {
    QDir(dir.file("projects")).removeRecursively(); // no projects folder: the write fails
    app->projects().bProjectChanged = true;
    EXPECT_FALSE(save("Flat3"));
    EXPECT_EQ(s().message.colour(), "red");
    EXPECT_TRUE(app->projects().bProjectChanged);
}

// Closing a changed project saves it, since the dialog answers yes. When that save fails the
// window stays open and bClosing stays false; once the folder exists again, closing saves the file
// and succeeds.
TEST_F(ProjectFiles, CloseWithAFailedSaveKeepsTheWindowOpen) {
    QDir(dir.file("projects")).removeRecursively();
    app->projects().bProjectChanged = true;
    pg().frame.dspProjectNaam.setText("Flat3");
    dialogs.answer = true;
    auto closed = test::start(app->shell().FormClose());
    ASSERT_TRUE(closed.done());
    EXPECT_FALSE(closed.value());
    EXPECT_FALSE(s().bClosing());
    s().folders.create();
    auto again = test::start(app->shell().FormClose());
    ASSERT_TRUE(again.done());
    EXPECT_TRUE(again.value());
    EXPECT_TRUE(QFile::exists(dir.file("projects/Flat3.RF")));
}

// The project list shows only ".RF" files in either case, and the manuals list only the PDF.
// Clicking a project copies its name to the file field; Open manual launches only a chosen manual,
// with the manuals folder path prefixed.
TEST_F(ProjectFiles, FileListsAndManuals) {
    dir.write("projects/b.RF", "");
    dir.write("projects/A.rf", "");
    dir.write("projects/notes.txt", "");
    dir.write("manuals/Install.pdf", "");
    dir.write("manuals/readme.txt", "");
    files().refreshFileLists();
    EXPECT_EQ(pg().start.FileListBox1.items(), (QStringList{"A.rf", "b.RF"}));
    EXPECT_EQ(pg().start.FileListBox3.items(), QStringList{"Install.pdf"});
    pg().start.FileListBox1.setIndex(1);
    files().FileListBox1Click();
    EXPECT_EQ(pg().start.dspFileName.text(), "b.RF");

    files().BitBtn26Click(); // nothing chosen: nothing opened
    EXPECT_TRUE(launcher.files.isEmpty());
    pg().start.FileListBox3.setIndex(0);
    files().BitBtn26Click();
    EXPECT_EQ(launcher.files, QStringList{s().folders.sManualFolder + "Install.pdf"});
}

// With no manuals, Open manual names the folder to fill. A manual added later is listed at the
// next press but is not opened until chosen.
TEST_F(ProjectFiles, OpenManualSaysWhatIsMissing) {
    files().refreshFileLists();
    files().BitBtn26Click(); // an empty manuals folder
    EXPECT_TRUE(launcher.files.isEmpty());
    EXPECT_EQ(s().message.text(),
              "No manual found: put the manuals (PDF files) in " + s().folders.sManualFolder);
    EXPECT_EQ(s().message.colour(), "yellow");

    // A manual copied in while the program runs is listed at the next press; one must be chosen.
    dir.write("manuals/Install.pdf", "");
    files().BitBtn26Click();
    EXPECT_EQ(pg().start.FileListBox3.items(), QStringList{"Install.pdf"});
    EXPECT_TRUE(launcher.files.isEmpty());
    EXPECT_EQ(s().message.text(), "Choose a manual in the list, then press Open manual");

    pg().start.FileListBox3.setIndex(0);
    // The launcher reports that nothing handled the file, so the message turns red and names the
    // manual.
    launcher.handled = false;
    files().BitBtn26Click();
    EXPECT_EQ(launcher.files, QStringList{s().folders.sManualFolder + "Install.pdf"});
    EXPECT_EQ(s().message.text(), "No program could open Install.pdf");
    EXPECT_EQ(s().message.colour(), "red");
}

// A float is written as its double value to 15 significant digits with trailing zeros dropped. 50
// becomes "50", and 0.1f becomes 0.100000001490116, its exact binary value.
TEST(ProjectFileFormat, FloatsInTheGeneralFormat) {
    EXPECT_EQ(formatProjectFloat(37.5f), "37.5");
    EXPECT_EQ(formatProjectFloat(50.0f), "50");
    EXPECT_EQ(formatProjectFloat(float(100.0 / 3.0)), "33.3333320617676");
    EXPECT_EQ(formatProjectFloat(0.0f), "0");
    EXPECT_EQ(formatProjectFloat(0.1f), "0.100000001490116");
}

// The general information keys are the field names in page order, which is the order the
// exact-bytes test expects.
TEST_F(ProjectFiles, TheGeneralInformationIsSavedUnderItsFieldsNamesInTheirOrder) {
    QStringList names;
    for (const Field* info : pg().info.fields())
        names << info->name();
    EXPECT_EQ(names, generalInfoKeys());
}
