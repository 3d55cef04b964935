/*
 * Converts the project records to and from an INI-style text file. writeProjectFile writes MAIN,
 * one ROOMn, EXHBOXn or VALVEROOMn section per slot in use, with key names ending in slot numbers,
 * and GENERALINFO; each text passes through oneLine. readProjectFile reads every slot back, and a
 * slot without a section returns to its defaults. A file is loaded in two steps: loadProjectFile
 * reads at most kMaxProjectFileBytes + 1 bytes, and parseProjectFile decodes them, blanks stray
 * control characters and requires at least one project section. unsafeNameReason and
 * projectNameProblem check names before they are joined to a folder.
 */
#include "project/project_file.h"

#include "app/numbers.h"
#include "app/text_codec.h"
#include "project/project_records.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace veltrix {

namespace {

QString num(int i) {
    return QString::number(i);
}

bool isControl(QChar c) {
    return c.category() == QChar::Other_Control; // C0, DEL and C1
}

// Values are raw text on one line: a line end inside a value would start a new key, and a NUL or
// another control character (typed or pasted into an edit) makes the file unreadable as text.
QString oneLine(QString value) {
    // Each control character is replaced in place, so the length is kept: "a\nb" is written as "a
    // b".
    for (QChar& c : value)
        if (isControl(c)) c = QLatin1Char(' ');
    return value;
}

// A missing key reads as def, and text that is no number reads as 0: "abc" gives 0.
int readInt(const IniFile& f, const QString& section, const QString& key, const QString& def) {
    return toInt(f.value(section, key, def)).value_or(0);
}

// The def kEmpty does not convert, so a missing key reads as 0. "1e40" fits a double but exceeds
// FLT_MAX, so it also reads as 0.
float readFloat(const IniFile& f, const QString& section, const QString& key, const QString& def) {
    const std::optional<double> v = toReal(f.value(section, key, def));
    // A value beyond the 32-bit range does not convert, like any other non-number.
    if (!v || std::fabs(*v) > double(FLT_MAX)) return 0;
    return float(*v);
}

// Keys are the field name followed by the unit's slot: the unit in slot 2 writes "sSerialNr2" in
// its room's section.
void writeUnit(IniFile& f, const QString& section, const TOESTELLEN& t, int n) {
    const QString i = num(n);
    auto put = [&](const char* key, const QString& value) {
        f.setValue(section, QLatin1String(key) + i, oneLine(value));
    };
    put("sSerialNr", t.sSerialNr);
    put("fQMax", formatProjectFloat(t.fQMax));
    put("fQmeasured", formatProjectFloat(t.fQmeasured));
    put("fQnomToSet", formatProjectFloat(t.fQnomToSet));
    put("sSite", t.sSite);
    put("sGroup", t.sGroup);
    put("sID", t.sID);
    put("sCountryCode", t.sCountryCode);
    put("nCountryCode", num(t.nCountryCode));
    put("sProductType", t.sProductType);
    put("nProductType", num(t.nProductType));
    put("sFanType", t.sFanType);
    put("nFanType", num(t.nFanType));
    put("sRefreshRefrenceName", t.sRefreshRefrenceName);
}

} // namespace

const QStringList& generalInfoKeys() {
    // Position matters: entry i pairs with texts.generalInfo[i] on both write and read. The
    // spellings are the keys in existing files, so changing one would stop that value from being
    // read back.
    static const QStringList keys{QStringLiteral("cnameprename"),
                                  QStringLiteral("clientstreet"),
                                  QStringLiteral("cleienthousnr"),
                                  QStringLiteral("clientpostcode"),
                                  QStringLiteral("clientcity"),
                                  QStringLiteral("clientepbfilenummer"),
                                  QStringLiteral("clientventilationsysytem"),
                                  QStringLiteral("installername"),
                                  QStringLiteral("installerstreet"),
                                  QStringLiteral("installerhousenr"),
                                  QStringLiteral("installerpostcode"),
                                  QStringLiteral("installercity"),
                                  QStringLiteral("installervatnumber"),
                                  QStringLiteral("auditorname"),
                                  QStringLiteral("auditordateofmeasrurement"),
                                  QStringLiteral("namebrandmeasuretool"),
                                  QStringLiteral("calibrationdatemeasuretool")};
    return keys;
}

QString formatProjectFloat(float value) {
    // Every float in the file is written through this one format.
    return formatGeneral(double(value));
}

IniFile writeProjectFile(const Project& p, const ProjectFileTexts& texts) {
    IniFile f;
    const QString main = QStringLiteral("MAIN");
    f.setValue(main, QStringLiteral("projectname"), oneLine(texts.projectName));
    f.setValue(main, QStringLiteral("nCountryCode"), num(p.nCountryCode));

    for (int i = 0; i < kRoomsUsed; ++i) {
        const RUIMTES& room = p.Ruimte[i];
        // Unnamed rooms get no section. readDryRoom resets a room without a section to defaults,
        // so such a room comes back empty.
        if (room.sRuimteNaam.isEmpty()) continue;
        const QString s = QStringLiteral("ROOM") + num(i);
        f.setValue(s, QStringLiteral("sRuimteNaam"), oneLine(room.sRuimteNaam));
        f.setValue(s, QStringLiteral("nFunctie"), num(room.nFunctie));
        f.setValue(s, QStringLiteral("fQTheroretical"), formatProjectFloat(room.fQTheroretical));
        for (int n = 0; n < kUnitsPerRoom; ++n)
            if (!room.Toestel[n].sSerialNr.isEmpty()) writeUnit(f, s, room.Toestel[n], n);
    }

    for (int k = 0; k < kBoxesUsed; ++k) {
        const EXHBOX& box = p.ExhBox[k];
        // A box without a serial number is not written, so on reading it gets readBox's defaults.
        if (box.sSerialNr.isEmpty()) continue;
        const QString s = QStringLiteral("EXHBOX") + num(k);
        f.setValue(s, QStringLiteral("sSerialNr"), oneLine(box.sSerialNr));
        f.setValue(s, QStringLiteral("sLocationName"), oneLine(box.sLocationName));
        f.setValue(s, QStringLiteral("sFanType"), oneLine(box.sFanType));
        f.setValue(s, QStringLiteral("nFanType"), num(box.nFanType));
        f.setValue(s, QStringLiteral("sSite"), oneLine(box.sSite));
        f.setValue(s, QStringLiteral("sGroup"), oneLine(box.sGroup));
        f.setValue(s, QStringLiteral("sID"), oneLine(box.sID));
        for (int r = 0; r < kBoxRoomsUsed; ++r) {
            const RUIMTES& room = box.Ruimte[r];
            if (room.sRuimteNaam.isEmpty()) continue;
            f.setValue(s, QStringLiteral("RuimteNaam") + num(r), oneLine(room.sRuimteNaam));
            for (int u = 0; u < kBoxRoomUnits; ++u)
                if (!room.Toestel[u].sSerialNr.isEmpty())
                    f.setValue(s, QStringLiteral("Ruimte") + num(r) + QStringLiteral("Toestel") + num(u),
                               oneLine(room.Toestel[u].sSerialNr));
        }
    }

    for (int w = 0; w < kRoomsUsed; ++w) {
        const VALVEROOM& room = p.ValveRoom[w];
        if (room.sRuimteNaam.isEmpty()) continue;
        const QString s = QStringLiteral("VALVEROOM") + num(w);
        f.setValue(s, QStringLiteral("sRuimteNaam"), oneLine(room.sRuimteNaam));
        f.setValue(s, QStringLiteral("nFunctie"), num(room.nFunctie));
        f.setValue(s, QStringLiteral("fQTheroretical"), formatProjectFloat(room.fQTheroretical));
        for (int v = 0; v < kUnitsPerRoom; ++v) {
            const VALVES& valve = room.Valve[v];
            // The negated test also skips a NaN nominal flow, along with zero and negative ones.
            if (!(valve.fQnomToSet > 0)) continue;
            f.setValue(s, QStringLiteral("fQnomToSet") + num(v), formatProjectFloat(valve.fQnomToSet));
            f.setValue(s, QStringLiteral("fQmeasured") + num(v), formatProjectFloat(valve.fQmeasured));
            f.setValue(s, QStringLiteral("sValveRefrenceName") + num(v), oneLine(valve.sValveRefrenceName));
        }
    }

    const QStringList& keys = generalInfoKeys();
    // Every key is written; a missing text is written as an empty value through
    // QStringList::value.
    for (int i = 0; i < keys.size(); ++i)
        f.setValue(QStringLiteral("GENERALINFO"), keys.at(i), oneLine(texts.generalInfo.value(i)));
    return f;
}

namespace {

// Default values passed to the lookups. Empty and non-numeric defaults read as 0 through readInt
// and readFloat.
const QString kEmpty;
const QString kZero = QStringLiteral("0");
const QString kZeroReal = QStringLiteral("0.0");

// One unit of a dry room's section; its keys end in the unit's slot number.
void readUnit(const IniFile& f, const QString& s, int slot, TOESTELLEN& t) {
    // Every key is looked up whether or not it was written. Absent keys give empty texts and 0
    // numbers, so a slot without a serial number comes back empty.
    const QString i2 = num(slot);
    auto text = [&](const char* key) { return f.value(s, QLatin1String(key) + i2, kEmpty); };
    t.sSerialNr = text("sSerialNr");
    t.fQmeasured = readFloat(f, s, QStringLiteral("fQmeasured") + i2, kEmpty);
    t.fQMax = readFloat(f, s, QStringLiteral("fQMax") + i2, kEmpty);
    t.fQnomToSet = readFloat(f, s, QStringLiteral("fQnomToSet") + i2, kZeroReal);
    t.sSite = text("sSite");
    t.sGroup = text("sGroup");
    t.sID = text("sID");
    t.sCountryCode = text("sCountryCode");
    t.nCountryCode = readInt(f, s, QStringLiteral("nCountryCode") + i2, kZero);
    t.sProductType = text("sProductType");
    t.nProductType = readInt(f, s, QStringLiteral("nProductType") + i2, kZero);
    t.sFanType = text("sFanType");
    t.nFanType = readInt(f, s, QStringLiteral("nFanType") + i2, kZero);
    t.sRefreshRefrenceName = text("sRefreshRefrenceName");
}

void readDryRoom(const IniFile& f, const QString& s, RUIMTES& room) {
    // A missing section reads as all defaults; set them without looking up every key.
    if (!f.hasSection(s)) {
        room.sRuimteNaam.clear();
        room.nFunctie = 0;
        room.fQTheroretical = 0;
        for (int n = 0; n < kUnitsPerRoom; ++n)
            room.Toestel[n] = TOESTELLEN{};
        return;
    }
    room.sRuimteNaam = f.value(s, QStringLiteral("sRuimteNaam"), kEmpty);
    room.nFunctie = readInt(f, s, QStringLiteral("nFunctie"), kZero);
    room.fQTheroretical = readFloat(f, s, QStringLiteral("fQTheroretical"), kZeroReal);
    for (int n = 0; n < kUnitsPerRoom; ++n)
        readUnit(f, s, n, room.Toestel[n]);
}

void readBox(const IniFile& f, const QString& s, EXHBOX& box) {
    if (!f.hasSection(s)) {
        for (QString* text : {&box.sSerialNr, &box.sLocationName, &box.sSite, &box.sGroup, &box.sID})
            text->clear();
        // "450" matches the default used when the section exists but lacks the key, so both paths
        // give the same fan type.
        box.sFanType = QStringLiteral("450");
        box.nFanType = 0;
        for (int r = 0; r < kBoxRoomsUsed; ++r) {
            box.Ruimte[r].sRuimteNaam.clear();
            for (int u = 0; u < kBoxRoomUnits; ++u)
                box.Ruimte[r].Toestel[u].sSerialNr.clear();
        }
        return;
    }
    // Room names and unit serials are read for every slot; absent ones come back empty.
    box.sSerialNr = f.value(s, QStringLiteral("sSerialNr"), kEmpty);
    box.sFanType = f.value(s, QStringLiteral("sFanType"), QStringLiteral("450"));
    box.sLocationName = f.value(s, QStringLiteral("sLocationName"), kEmpty);
    box.nFanType = readInt(f, s, QStringLiteral("nFanType"), kZero);
    box.sSite = f.value(s, QStringLiteral("sSite"), kEmpty);
    box.sGroup = f.value(s, QStringLiteral("sGroup"), kEmpty);
    box.sID = f.value(s, QStringLiteral("sID"), kEmpty);
    for (int r = 0; r < kBoxRoomsUsed; ++r) {
        box.Ruimte[r].sRuimteNaam = f.value(s, QStringLiteral("RuimteNaam") + num(r), kEmpty);
        for (int u = 0; u < kBoxRoomUnits; ++u)
            box.Ruimte[r].Toestel[u].sSerialNr =
                f.value(s, QStringLiteral("Ruimte") + num(r) + QStringLiteral("Toestel") + num(u), kEmpty);
    }
}

void readWetRoom(const IniFile& f, const QString& s, VALVEROOM& room) {
    if (!f.hasSection(s)) {
        room.sRuimteNaam.clear();
        room.nFunctie = 0;
        room.fQTheroretical = 0;
        for (int v = 0; v < kBoxRoomUnits; ++v)
            room.Valve[v] = VALVES{};
        return;
    }
    room.sRuimteNaam = f.value(s, QStringLiteral("sRuimteNaam"), kEmpty);
    room.nFunctie = readInt(f, s, QStringLiteral("nFunctie"), kZero);
    room.fQTheroretical = readFloat(f, s, QStringLiteral("fQTheroretical"), kZeroReal);
    for (int v = 0; v < kBoxRoomUnits; ++v) {
        VALVES& valve = room.Valve[v];
        valve.fQmeasured = readFloat(f, s, QStringLiteral("fQmeasured") + num(v), kEmpty);
        valve.fQnomToSet = readFloat(f, s, QStringLiteral("fQnomToSet") + num(v), kZeroReal);
        valve.sValveRefrenceName = f.value(s, QStringLiteral("sValveRefrenceName") + num(v), kEmpty);
    }
}

} // namespace

ProjectFileTexts readProjectFile(const IniFile& f, Project& p) {
    ProjectFileTexts texts;
    // A file without MAIN or without the key opens as "Project1".
    texts.projectName =
        f.value(QStringLiteral("MAIN"), QStringLiteral("projectname"), QStringLiteral("Project1"));
    p.nCountryCode = readInt(f, QStringLiteral("MAIN"), QStringLiteral("nCountryCode"), kZero);

    for (int i = 0; i < kRoomsUsed; ++i) {
        RUIMTES& room = p.Ruimte[i];
        readDryRoom(f, QStringLiteral("ROOM") + num(i), room);
        // The project's site is that of the last unit read.
        for (int n = 0; n < kUnitsPerRoom; ++n)
            if (const TOESTELLEN& unit = room.Toestel[n]; !unit.sSerialNr.isEmpty()) {
                texts.siteText = unit.sSite;
                // A site that is not a number sets nSiteNr to 1. Example: a serial-numbered unit
                // with site "3" in ROOM0 and one with site "5" in ROOM2 leave nSiteNr at 5.
                p.nSiteNr = toInt(unit.sSite).value_or(1);
            }
    }
    // Every box slot is read, so boxes absent from the file return to defaults.
    for (int k = 0; k < kBoxesUsed; ++k)
        readBox(f, QStringLiteral("EXHBOX") + num(k), p.ExhBox[k]);
    // Wet rooms are read up to and including the scratch slot.
    for (int w = 0; w <= kScratchRoom; ++w)
        readWetRoom(f, QStringLiteral("VALVEROOM") + num(w), p.ValveRoom[w]);

    for (const QString& key : generalInfoKeys())
        texts.generalInfo << f.value(QStringLiteral("GENERALINFO"), key, kEmpty);
    return texts;
}

std::optional<IniFile> loadProjectFile(const QString& path, QString* error) {
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return std::nullopt;
    };
    QFile file(path);
    // errorString gives Qt's reason, for example that the file does not exist.
    if (!file.open(QIODevice::ReadOnly)) return fail(file.errorString());
    // The size is checked before anything is read, so an oversized file is refused without being
    // loaded.
    if (file.size() > kMaxProjectFileBytes)
        return fail(QStringLiteral("%1 bytes, larger than any project file").arg(file.size()));
    // At most one byte more than allowed: a device or a file still growing has no size to trust.
    // As much as the file holds, up to one byte past the largest project: see the check below.
    const QByteArray bytes = file.read(std::min<qint64>(kMaxProjectFileBytes + 1, file.size() + 1));
    if (file.error() != QFileDevice::NoError) return fail(file.errorString());
    // parseProjectFile checks the byte count again, which catches a file that grew past the limit
    // after its size was read.
    return parseProjectFile(bytes, error);
}

std::optional<IniFile> parseProjectFile(const QByteArray& bytes, QString* error) {
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return std::nullopt;
    };
    // Example: a read that returned kMaxProjectFileBytes + 1 bytes fails here.
    if (bytes.size() > kMaxProjectFileBytes) return fail(QStringLiteral("larger than any project file"));
    QString text = decodeText(bytes);
    // A control character (a NUL from an earlier version, a stray byte from an editor) costs its
    // own place only: it reads as a space, and the rest of the file as it stands.
    for (QChar& c : text)
        if (isControl(c) && c != QLatin1Char('\r') && c != QLatin1Char('\n') && c != QLatin1Char('\t'))
            c = QLatin1Char(' ');
    IniFile ini;
    ini.parse(text);
    // Files of earlier versions may lack [MAIN]; a file with none of the project's sections is
    // something else (a binary file, another profile file).
    static const QRegularExpression kProjectSection(
        QStringLiteral("^(MAIN|GENERALINFO|ROOM\\d+|EXHBOX\\d+|VALVEROOM\\d+)$"),
        QRegularExpression::CaseInsensitiveOption);
    const QStringList sections = ini.sections();
    // The match is anchored and ignores case: "Room3" counts as a project section, while "ROOMS"
    // and "MAIN2" do not.
    if (std::none_of(sections.begin(), sections.end(),
                     [](const QString& section) { return kProjectSection.match(section).hasMatch(); }))
        return fail(QStringLiteral("not a project file"));
    return ini;
}

bool projectFileCutOff(const QString& path) {
    QFile file(path);
    // An empty or unreadable file is not reported as cut off; unreadable files fail in
    // loadProjectFile instead.
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0) return false;
    if (!file.seek(file.size() - 1)) return false;
    const QByteArray last = file.read(1);
    // Only the last byte is checked: "x=1" with no line end after it counts as cut off.
    return last != "\n" && last != "\r";
}

QString unsafeNameReason(const QString& name) {
    // Both separators are refused on every platform, so a name cannot reach a subfolder.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return QStringLiteral("contains a path separator");
    // ".." anywhere is refused, including "a..b", not only as a whole path part.
    if (name.contains(QLatin1String(".."))) return QStringLiteral("contains \"..\"");
    for (const QChar c : name)
        if (isControl(c)) return QStringLiteral("contains a control character");
    // A name of only spaces, such as "   ", passes the checks above and is refused here.
    if (name.trimmed().isEmpty()) return QStringLiteral("holds only spaces");
    // A file whose name starts with "." is hidden: the lists would never show it.
    if (name.startsWith(QLatin1Char('.'))) return QStringLiteral("starts with \".\"");
    return {};
}

QString projectNameProblem(const QString& name) {
    if (QString why = unsafeNameReason(name); !why.isEmpty()) return why;
    // The length is measured in UTF-8 bytes of the name with its extension: "Flat" becomes
    // "Flat.RF", which is 7 bytes, and each "é" counts as 2.
    const qsizetype bytes = projectFileName(name).toUtf8().size();
    if (bytes > kMaxProjectFileNameBytes)
        return QStringLiteral("is too long (%1 bytes as a file name, at most %2)")
            .arg(bytes)
            .arg(kMaxProjectFileNameBytes);
    return {};
}

QString projectFileName(const QString& projectName) {
    // The test looks for ".RF" anywhere and is case-sensitive: "Flat.RF" stays as it is, and
    // "Flat" becomes "Flat.RF".
    return projectName.contains(QLatin1String(".RF")) ? projectName : projectName + QStringLiteral(".RF");
}

} // namespace veltrix
