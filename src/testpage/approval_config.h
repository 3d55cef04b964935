#pragma once

#include "link/device_kind.h"

#include <QString>
#include <QStringList>

#include <array>

namespace veltrix {

class DeviceTable;
struct DeviceRecord;

// The fixed test set-up of the test page: the site, six refresh units, six extraction points and one
// exhaust box, as texts the way the page shows and stores them. Stored in "project.ini" of the test
// folder; the devices' sites are not stored but follow the site.
struct TestConfig {
    static constexpr int kUnits = 6;

    // One configured device; only site, id, group and name are used.
    struct Product {
        QString sSite = QStringLiteral("1");
        QString sID = QStringLiteral("1");
        QString sGroupNr = QStringLiteral("A");
        QString sName = QStringLiteral("none");
    };
    // One extraction point: shown only, there is no device behind it.
    struct Extraction {
        QString sQ = QStringLiteral("10");
        QString sName = QStringLiteral("none");
    };

    QString sSite = QStringLiteral("1"); // the text of the page's site filter
    std::array<Product, kUnits> units;
    std::array<Extraction, kUnits> extractions;
    Product box;

    // Reads the file; a missing file or key takes the default. Every device takes the site text. A
    // file that is there but holds no set-up (binary, a folder, far too large, unreadable) gives the
    // defaults too, and the reason in `problem`.
    static TestConfig load(const QString& path, QString* problem = nullptr);
    // Writes "SITE"/"nr", each unit's _GRNR, _ID, _Name, each point's _Q, _Name and the box's _ID, _GRNR,
    // _Name into the file, keeping what else it holds. False when it could not be written.
    bool save(const QString& path) const;
};

// The live record of a configured device: the device table's record at the test site and the
// configured id, while it is alive (nAliveTime above 10) and of the right kind; null otherwise (an id
// that is not a whole number matches no device).
const DeviceRecord* liveRecord(const DeviceTable& table, int site, const QString& idText, DeviceKind kind);

// What the tester typed per unit, saved with a snapshot.
struct SnapshotEntries {
    std::array<QString, TestConfig::kUnits> measuredFlow; // ogemq n
    std::array<QString, TestConfig::kUnits> remoteCo2;    // remco2l n
};

// Writes a test snapshot (".bcca") into `path`: the keys of every live configured refresh unit of the
// site, walking ids 1..254 and, within an id, the units in order; the extraction points; the configured
// box; the live box. An existing file keeps every key not written again. False when it could not be
// written.
bool writeSnapshot(const QString& path, const TestConfig& config, const DeviceTable& table, int site,
                   const SnapshotEntries& typed);

// The name a snapshot may be saved or deleted under: a plain file name in the test folder. Returns an
// empty text when it is one, else what is wrong with it.
QString snapshotNameProblem(const QString& name);
// The snapshot's file name: the name with ".bcca" appended when it has no extension.
QString snapshotFileName(const QString& name);
// The file of `files` that `fileName` names, compared without regard to case (as on the Windows
// machines the test folders come from), or an empty text when there is none.
QString existingSnapshot(const QStringList& files, const QString& fileName);

} // namespace veltrix
