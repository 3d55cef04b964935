/*
 * Reads and writes the test page's set-up file and its snapshot files, and checks the names
 * snapshots are saved under. readTestFile is the common entry: it turns a missing, oversized,
 * binary or unparsable file into an empty IniFile. load therefore falls back to its defaults,
 * while save and writeSnapshot start from a blank file instead of one that is not theirs. Keys are
 * a number plus a suffix within fixed sections: units and extraction points are numbered 1 to
 * kUnits, and the box is always 1. writeSnapshot joins the configured texts with the live
 * DeviceTable records that liveRecord and forEachInSite give.
 */
#include "testpage/approval_config.h"

#include "app/ini_file.h"
#include "app/numbers.h"
#include "link/device_table.h"
#include "link/protocol.h"

#include <QFile>
#include <QFileInfo>

namespace veltrix {

namespace {
// Section names shared by load, save and writeSnapshot. In a snapshot the box keys (_sProductID,
// _sGroupNr) differ from the set-up's (_ID, _GRNR) within the same EXHBOX section.
const QString kSite = QStringLiteral("SITE");
const QString kUnitsSection = QStringLiteral("REFUNITS");
const QString kExtractions = QStringLiteral("EXTRACTIONS");
const QString kBox = QStringLiteral("EXHBOX");

// Keys are the decimal number followed by the suffix: 1_ID, 6_Name.
QString key(int n, const char* suffix) {
    return QString::number(n) + QLatin1String(suffix);
}

// The test folder's files hold a few hundred keys at most. A file far larger is none of ours, and
// reading it whole would only cost memory and time.
constexpr qint64 kMaxTestFileBytes = 1024 * 1024;

// Reads an INI file of the test folder. A missing file is an empty INI; a file that cannot be one is an
// empty INI too, with the reason in `problem`.
IniFile readTestFile(const QString& path, QString* problem) {
    IniFile ini;
    const QFileInfo info(path);
    // A missing file sets no problem: it is the normal case before the first save.
    if (!info.exists()) return ini;
    QString why;
    if (info.isDir()) {
        why = QStringLiteral("a folder, not a file");
    } else if (info.size() > kMaxTestFileBytes) {
        why = QStringLiteral("%1 bytes, larger than any test file").arg(info.size());
    } else {
        // The file is read here only to look for a NUL byte; ini.load then reads it again by its
        // path.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            why = file.errorString();
        else if (file.readAll().contains('\0'))
            why = QStringLiteral("not a text file");
        else if (!ini.load(path))
            why = QStringLiteral("could not be read");
    }
    // Any reason empties whatever ini.load may have filled in. `problem` is written only when a
    // pointer was given.
    if (!why.isEmpty()) {
        ini.clear();
        if (problem) *problem = why;
    }
    return ini;
}
} // namespace

TestConfig TestConfig::load(const QString& path, QString* problem) {
    TestConfig c;
    const IniFile ini = readTestFile(path, problem);
    c.sSite = ini.value(kSite, QStringLiteral("nr"), QStringLiteral("1"));
    for (int n = 1; n <= kUnits; ++n) {
        Product& u = c.units[n - 1];
        // The units' sites are never read from the file; each one copies the top-level site text.
        u.sSite = c.sSite;
        u.sID = ini.value(kUnitsSection, key(n, "_ID"), QStringLiteral("1"));
        u.sGroupNr = ini.value(kUnitsSection, key(n, "_GRNR"), QStringLiteral("A"));
        u.sName = ini.value(kUnitsSection, key(n, "_Name"), QStringLiteral("none"));
    }
    for (int n = 1; n <= kUnits; ++n) {
        Extraction& e = c.extractions[n - 1];
        e.sQ = ini.value(kExtractions, key(n, "_Q"), QStringLiteral("10"));
        e.sName = ini.value(kExtractions, key(n, "_Name"), QStringLiteral("none"));
    }
    c.box.sSite = c.sSite;
    c.box.sID = ini.value(kBox, key(1, "_ID"), QStringLiteral("1"));
    c.box.sGroupNr = ini.value(kBox, key(1, "_GRNR"), QStringLiteral("A"));
    c.box.sName = ini.value(kBox, key(1, "_Name"), QStringLiteral("none"));
    return c;
}

bool TestConfig::save(const QString& path) const {
    // What else the file holds is kept; a file that holds no set-up is replaced.
    IniFile ini = readTestFile(path, nullptr);
    ini.setValue(kSite, QStringLiteral("nr"), sSite);
    for (int n = 1; n <= kUnits; ++n) {
        const Product& u = units[n - 1];
        ini.setValue(kUnitsSection, key(n, "_GRNR"), u.sGroupNr);
        ini.setValue(kUnitsSection, key(n, "_ID"), u.sID);
        ini.setValue(kUnitsSection, key(n, "_Name"), u.sName);
    }
    for (int n = 1; n <= kUnits; ++n) {
        ini.setValue(kExtractions, key(n, "_Q"), extractions[n - 1].sQ);
        ini.setValue(kExtractions, key(n, "_Name"), extractions[n - 1].sName);
    }
    ini.setValue(kBox, key(1, "_ID"), box.sID);
    ini.setValue(kBox, key(1, "_GRNR"), box.sGroupNr);
    ini.setValue(kBox, key(1, "_Name"), box.sName);
    return ini.save(path);
}

const DeviceRecord* liveRecord(const DeviceTable& table, int site, const QString& idText, DeviceKind kind) {
    // toInt gives nothing for a text that is not a whole number, and validAddress is checked
    // before the table is searched.
    const std::optional<int> id = toInt(idText);
    if (!id || !DeviceTable::validAddress(site, *id)) return nullptr;
    const DeviceRecord* r = table.find(site, *id);
    // The alive time must be strictly above the threshold, and the kind must match, so a box id
    // configured as a unit gives null.
    if (!r || r->nAliveTime <= protocol::kShownAboveAliveTime || r->nKind != kind) return nullptr;
    return r;
}

bool writeSnapshot(const QString& path, const TestConfig& config, const DeviceTable& table, int site,
                   const SnapshotEntries& typed) {
    // An existing snapshot keeps its other keys; one that is no snapshot is replaced whole (the tester
    // has agreed to overwrite it).
    IniFile ini = readTestFile(path, nullptr);
    // validAddress with id 0 works as a check on the site alone. An invalid site skips every live
    // unit but still writes the extraction points and the configured box.
    if (DeviceTable::validAddress(site, 0)) {
        // Each record of the site between kMinGridId and kMaxGridId reaches the callback once; the
        // units are matched against its id.
        table.forEachInSite(
            site, protocol::kMinGridId, protocol::kMaxGridId, [&](int id, const DeviceRecord& r) {
                if (r.nAliveTime <= protocol::kShownAboveAliveTime || r.nKind != DeviceKind::Ref) return;
                for (int n = 1; n <= TestConfig::kUnits; ++n) {
                    const TestConfig::Product& u = config.units[n - 1];
                    // toInt returns an optional, so an id text that is not a number never equals a
                    // record's id. When two units carry the same id, that record is written under
                    // both unit numbers.
                    if (toInt(u.sID) != id) continue;
                    // The configured texts come first, then the live record's values, then what
                    // the tester typed for unit n.
                    const std::pair<const char*, QString> values[] = {
                        {"_SITE", u.sSite},
                        {"_GRNR", u.sGroupNr},
                        {"_Name", u.sName},
                        {"_ID", u.sID},
                        {"_sQnom", r.sQnom},
                        {"_sM3H", r.sM3H},
                        {"_sMaxM3H", r.sMaxM3H},
                        {"_sCO2Level", r.sCO2Level},
                        {"_sMode", r.sMode},
                        {"_sM3HforRH", r.sM3HforRH},
                        {"_sAirvalveStatus", r.sAirvalveStat},
                        {"_sFilterToBeCleaned", r.sFilterToBeCleaned},
                        {"_sFrostProtectionActive", r.sFrostProtectionActive},
                        {"_sOutsideAir", r.sOutsideAir},
                        {"_sAverageWaterTemp", r.sAvgWaterTemp},
                        {"_sUID", r.sUID},
                        {"_sErrorMessage", r.sErrorMessage},
                        {"_gemdebied", typed.measuredFlow[n - 1]},
                        {"_remco2", typed.remoteCo2[n - 1]},
                    };
                    for (const auto& [suffix, value] : values)
                        ini.setValue(kUnitsSection, key(n, suffix), value);
                }
            });
    }
    // Extraction points come from the configuration alone, so they are written whatever the site.
    for (int n = 1; n <= TestConfig::kUnits; ++n) {
        ini.setValue(kExtractions, key(n, "_Q"), config.extractions[n - 1].sQ);
        ini.setValue(kExtractions, key(n, "_Name"), config.extractions[n - 1].sName);
    }
    const TestConfig::Product& b = config.box;
    ini.setValue(kBox, key(1, "_sSite"), b.sSite);
    ini.setValue(kBox, key(1, "_sProductID"), b.sID);
    ini.setValue(kBox, key(1, "_sGroupNr"), b.sGroupNr);
    ini.setValue(kBox, key(1, "_sName"), b.sName);
    // The live box keys are added only when the site is valid and the box is alive and of kind
    // Exh; otherwise the keys of an earlier snapshot stay.
    if (const DeviceRecord* r =
            DeviceTable::validAddress(site, 0) ? liveRecord(table, site, b.sID, DeviceKind::Exh) : nullptr) {
        const std::pair<const char*, QString> values[] = {
            {"_fAantalM3HToVentilate", r->sExhM3H},
            {"_fAverageRH", r->sAverageRH},
            {"_sSite", r->sSite},
            {"_sGroupNr", r->sGroupNr},
            {"_sUID", r->sUID},
            {"_sAverageAirTemp", r->sAirTemp},
            {"_sToestelMaxM3H", r->sExhMaxM3H},
            {"_sMinM3H", r->sMinM3HCap},
            {"_bFlagOverCAP", r->sOverCAP},
            {"_nCurrentSelectedMode", r->sDIPmode},
        };
        for (const auto& [suffix, value] : values)
            ini.setValue(kBox, key(1, suffix), value);
    }
    return ini.save(path);
}

QString snapshotNameProblem(const QString& name) {
    // The checks run in order and the first one that fails gives the message.
    if (name.isEmpty()) return QStringLiteral("Please enter a filename");
    if (name.trimmed().isEmpty()) return QStringLiteral("Filename may not be only spaces");
    // ".." is refused anywhere in the name, so "a..b" is refused as well.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QLatin1String("..")))
        return QStringLiteral("Filename may not contain a path (/, \\ or ..)");
    for (const QChar ch : name)
        if (ch.category() == QChar::Other_Control)
            return QStringLiteral("Filename may not contain control characters");
    // A leading point is refused, so a name such as ".bcca" is refused too.
    if (name.startsWith(QLatin1Char('.'))) return QStringLiteral("Filename may not start with a point");
    // The list's mask characters would name every snapshot, not one.
    if (name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?')))
        return QStringLiteral("Filename may not contain * or ?");
    return {};
}

QString snapshotFileName(const QString& name) {
    // "test" becomes "test.bcca", while "test.ini" and "my.test" keep their names, because
    // QFileInfo sees a suffix in them.
    return QFileInfo(name).suffix().isEmpty() ? name + QStringLiteral(".bcca") : name;
}

QString existingSnapshot(const QStringList& files, const QString& fileName) {
    for (const QString& file : files)
        if (file.compare(fileName, Qt::CaseInsensitive) == 0) return file;
    return {};
}

} // namespace veltrix
