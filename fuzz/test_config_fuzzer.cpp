// libFuzzer target for the test page's files: the configuration "project.ini" and the snapshot name
// the tester types.
//
// The input's first line is a snapshot name, the rest a "project.ini". Checked for every input:
// - a name the check lets through names a file directly inside the test folder (never another folder,
//   never the folder itself), and the check never lets a path separator, "..", a control character or
//   a leading "." through;
// - any configuration text loads without harm, saves, and the saved file loads to the same values
//   (except for a file that is not UTF-8: read as Windows-1252, its text may be written in bytes that
//   happen to be valid UTF-8, which the INI reader's rule then takes for UTF-8).
#include "app/text_codec.h"
#include "testpage/approval_config.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace veltrix;

namespace {

[[noreturn]] void fail(const char* what, const QString& detail) {
    std::fprintf(stderr, "test_config: %s: %s\n", what, qPrintable(detail));
    std::abort();
}

bool sameValues(const TestConfig& a, const TestConfig& b) {
    if (a.sSite != b.sSite || a.box.sID != b.box.sID || a.box.sGroupNr != b.box.sGroupNr ||
        a.box.sName != b.box.sName)
        return false;
    for (int i = 0; i < TestConfig::kUnits; ++i) {
        const auto& u = a.units[std::size_t(i)];
        const auto& v = b.units[std::size_t(i)];
        if (u.sID != v.sID || u.sGroupNr != v.sGroupNr || u.sName != v.sName) return false;
        const auto& e = a.extractions[std::size_t(i)];
        const auto& f = b.extractions[std::size_t(i)];
        if (e.sQ != f.sQ || e.sName != f.sName) return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir scratch;
    if (!scratch.isValid()) return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype newline = bytes.indexOf('\n');
    const QString name = QString::fromUtf8(newline < 0 ? bytes : bytes.left(newline));
    const QByteArray ini = newline < 0 ? QByteArray() : bytes.mid(newline + 1);

    const QDir folder(scratch.path());
    if (snapshotNameProblem(name).isEmpty()) {
        const QString file = snapshotFileName(name);
        // As the test page builds it: the folder, a separator, the file's name.
        const QFileInfo target(folder.absolutePath() + QLatin1Char('/') + file);
        if (target.absolutePath() != folder.absolutePath() || target.fileName() != file)
            fail("name leaves the test folder", name);
        for (const QChar c : name)
            if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
                fail("separator or control character accepted", name);
        if (name.contains(QStringLiteral("..")) || name.startsWith(QLatin1Char('.')))
            fail("dots accepted", name);
    }

    const QString path = folder.filePath(QStringLiteral("project.ini"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    out.write(ini);
    out.close();
    const TestConfig first = TestConfig::load(path);
    const QString again = folder.filePath(QStringLiteral("again.ini"));
    QFile::remove(again);
    if (!first.save(again)) fail("could not save", again);
    const TestConfig second = TestConfig::load(again);
    if (isValidUtf8(ini) && !sameValues(first, second))
        fail("saved configuration reads back otherwise", QString::fromUtf8(ini));
    return 0;
}
