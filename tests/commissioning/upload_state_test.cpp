// The upload state on its own: which steps still need work, a result that no longer holds for the
// project, and its file read back as written, or refused whole when it is not one.
#include "commissioning/upload_state.h"
#include "support/temp_folder.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

const QString kUnit = QStringLiteral("1024000000000101");
const QString kBox = QStringLiteral("2048000000000201");

// A unit takes values only for coupling (its address) and Q nom; the other steps stay without a
// value, which the state treats as not applying to it.
UploadDevice unit(const QString& qnom) {
    UploadDevice d;
    d.serial = kUnit;
    d.address = QStringLiteral("003 A 001");
    d.values[std::size_t(UploadStep::Coupling)] = d.address;
    d.values[std::size_t(UploadStep::Qnom)] = qnom;
    return d;
}

// The three list steps share the one list text, so a change in the box's rooms makes all three out
// of date together.
UploadDevice box(const QString& list) {
    UploadDevice d;
    d.serial = kBox;
    d.box = true;
    d.address = QStringLiteral("003 Q 009");
    d.values[std::size_t(UploadStep::Coupling)] = d.address;
    d.values[std::size_t(UploadStep::BoxType)] = QStringLiteral("001");
    for (UploadStep s : {UploadStep::BoxClear, UploadStep::BoxAdds, UploadStep::BoxRestart})
        d.values[std::size_t(s)] = list;
    return d;
}

} // namespace

TEST(UploadState, AStepNeedsWorkUntilItIsOkForTheValueTheProjectHasNow) {
    UploadState state;
    state.setDevices({unit("150"), box("Living: 1024000000000101 (003 A 001)")});
    EXPECT_FALSE(state.allOk());
    const UploadDevice u = state.devices().at(0);
    EXPECT_TRUE(state.needsWork(u, UploadStep::Qnom));
    EXPECT_FALSE(state.needsWork(u, UploadStep::BoxType)) << "a unit takes no box type";
    EXPECT_EQ(state.cellText(u, UploadStep::BoxType), "");
    EXPECT_EQ(state.cellText(u, UploadStep::Qnom), "not run");

    // Marks every step that has a value Ok with that very value, which is what allOk requires.
    for (int s = 0; s < kUploadSteps; ++s)
        for (const UploadDevice& d : state.devices())
            if (d.values[std::size_t(s)])
                state.set(d.serial, d.box, UploadStep(s), StepStatus::Ok, *d.values[std::size_t(s)]);
    EXPECT_TRUE(state.allOk());

    // The unit's room gets another flow, the box another room: their results no longer hold.
    state.setDevices({unit("160"), box("Living: 1024000000000101 (003 A 001); Bed:")});
    const UploadDevice u2 = state.devices().at(0);
    const UploadDevice b2 = state.devices().at(1);
    EXPECT_TRUE(state.stale(kUnit, UploadStep::Qnom));
    EXPECT_EQ(state.cellText(u2, UploadStep::Qnom), "OK, stale");
    EXPECT_TRUE(state.needsWork(u2, UploadStep::Qnom));
    // Coupling still matches, so the unit needs only its Q nom again.
    EXPECT_FALSE(state.needsWork(u2, UploadStep::Coupling));
    EXPECT_FALSE(state.listComplete(b2));
    EXPECT_FALSE(state.needsWork(b2, UploadStep::BoxType));
    EXPECT_FALSE(state.allOk());

    // Serials match whatever the case of their letters.
    state.set(kUnit.toLower(), false, UploadStep::Qnom, StepStatus::Failed, QStringLiteral("160"));
    EXPECT_EQ(state.status(kUnit, UploadStep::Qnom), StepStatus::Failed);
}

TEST(UploadState, TheFileIsReadBackAsWrittenAndARunningStepAsNotRun) {
    test::TempFolder dir;
    const QString path = dir.path() + "/Flat.upstate";
    UploadState written;
    written.set(kUnit, false, UploadStep::Coupling, StepStatus::Ok, "003 A 001");
    written.set(kUnit, false, UploadStep::Qnom, StepStatus::Failed, "150");
    // A step saved while Running is read back as NotRun.
    written.set(kBox, true, UploadStep::BoxClear, StepStatus::Running, "Living:");
    ASSERT_TRUE(written.save(path));

    UploadState read;
    ASSERT_TRUE(read.load(path));
    EXPECT_EQ(read.status(kUnit, UploadStep::Coupling), StepStatus::Ok);
    EXPECT_EQ(read.status(kUnit, UploadStep::Qnom), StepStatus::Failed);
    EXPECT_EQ(read.status(kBox, UploadStep::BoxClear), StepStatus::NotRun);
    // The Failed result was stored with 150; 145 now differs, so it counts as stale.
    read.setDevices({unit("145")});
    EXPECT_TRUE(read.stale(kUnit, UploadStep::Qnom)) << "the value written is kept with the result";
    UploadState again;
    ASSERT_TRUE(again.fromJson(read.toJson()));
    // Writing, reading and writing again gives the same JSON.
    EXPECT_EQ(again.toJson(), read.toJson());

    // No file: nothing done yet.
    EXPECT_TRUE(read.load(dir.path() + "/Other.upstate"));
    // Loading a missing file succeeds and clears what was loaded before.
    EXPECT_EQ(read.status(kUnit, UploadStep::Coupling), StepStatus::NotRun);
    // A file where a folder should be cannot be written, not even by root.
    QFile blocker(dir.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(written.save(dir.path() + "/file/Flat.upstate"));
}

TEST(UploadState, TextThatIsNoUploadStateIsRefusedWholeAndChangesNothing) {
    // Empty text, broken JSON, an array, an object without uploadState, and uploadState 2 are all
    // refused.
    const char* const refused[] = {
        "", "{", "[]", R"({"devices": []})", R"({"uploadState": 2, "devices": []})",
    };
    for (const char* text : refused) {
        UploadState state;
        state.set(kUnit, false, UploadStep::Coupling, StepStatus::Ok, "003 A 001");
        // A refusal leaves the earlier entries in place.
        EXPECT_FALSE(state.fromJson(QByteArray(text))) << text;
        EXPECT_EQ(state.status(kUnit, UploadStep::Coupling), StepStatus::Ok) << text;
    }
    // Entries it cannot use are passed over: no serial, a status it does not know, a wrong type.
    UploadState state;
    ASSERT_TRUE(state.fromJson(R"({"uploadState": 1, "devices": [
        {"kind": "unit", "steps": {"coupling": {"status": "ok"}}},
        {"serial": "1024000000000101", "steps": {"coupling": {"status": "done"}, "qnom": 7}},
        {"serial": "2048000000000201", "kind": "box", "steps": {"boxClear": {"status": "ok", "value": 5}}},
        12]})"));
    // The first entry lacks a serial and the fourth is no object; the unit's unknown status and
    // non-object qnom leave both its steps NotRun, while the box's numeric value does not stop its
    // Ok status from being read.
    EXPECT_EQ(state.status(kUnit, UploadStep::Coupling), StepStatus::NotRun);
    EXPECT_EQ(state.status(kUnit, UploadStep::Qnom), StepStatus::NotRun);
    EXPECT_EQ(state.status(kBox, UploadStep::BoxClear), StepStatus::Ok);
}
