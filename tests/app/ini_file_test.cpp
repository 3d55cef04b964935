#include "app/ini_file.h"
#include "app/settings.h"

#include "support/temp_folder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace veltrix;

namespace {

const char* const kDuplicate = "[init]\r\nsplash=1\r\n[other]\r\nk=v\r\n[INIT]\r\nsplash=2\r\nstart=0\r\n";

} // namespace

// File bytes and what the Windows profile functions read from them.
TEST(IniFile, ReadsLikeTheProfileFunctions) {
    struct Case {
        const char* bytes;
        const char* section;
        const char* key;
        const char* expected; // UTF-8
    };
    const Case cases[] = {
        {"[init]\r\nsplash=0\r\n", "init", "splash", "0"},
        {"[INIT]\nSPLASH=0\n", "init", "splash", "0"},                         // names match without case, LF
        {"[init]\rsplash=0\rstart=1\r", "init", "start", "1"},                 // CR alone ends a line
        {"[init]\rsplash=0\r\nstart=1\nnew=2", "init", "new", "2"},            // mixed ends, no final one
        {"[init]\n\rstart=1", "init", "start", "1"},                           // LF then CR: two line ends
        {"[init]\n \tsplash \v= \t0\v \n", "init", "splash", "0"},             // spaces, tabs, vertical tabs
        {"[init]\nname=\xA0x\xA0\n", "init", "name", "\u00A0x\u00A0"},         // cp1252 no-break space stays
        {"[init]\nname=\xC2\xA0x\xC2\xA0\n", "init", "name", "\u00A0x\u00A0"}, // and in UTF-8
        {"[init]\nsplash=\n", "init", "splash", ""},                           // present but empty
        {"[init]\nother=1\n", "init", "splash", "<default>"},                  // missing key
        {"[other]\nsplash=0\n", "init", "splash", "<default>"},                // missing section
        {"splash=0\n[init]\n", "init", "splash", "<default>"},                 // key before any section
        {"[init]\nurl=a=b\n", "init", "url", "a=b"},                           // first "=" splits
        {"[init]\n;splash=0\nsplash=1\n", "init", "splash", "1"},              // comment skipped
        {"[init]\n  ;splash=0\n", "init", "splash", "<default>"},              // indented comment
        {"[init]\nsplash\n", "init", "splash", "<default>"},                   // line without "="
        {"[init]\nsplash=1\nsplash=2\n", "init", "splash", "1"},               // first key wins
        {"[ init ] ; main\nk=v\n", "init", "k", "v"}, // blanks and text around the name
        // One pair of matching quotes is dropped; anything else is part of the value.
        {"[q]\nk=\"abc\"\n", "q", "k", "abc"},
        {"[q]\nk='abc'\n", "q", "k", "abc"},
        {"[q]\nk = \" padded \" \n", "q", "k", " padded "},
        {"[q]\nk=\"\"\n", "q", "k", ""},
        {"[q]\nk=\"\"x\"\"\n", "q", "k", "\"x\""},
        {"[q]\nk=\"abc\n", "q", "k", "\"abc"},
        {"[q]\nk=\"abc'\n", "q", "k", "\"abc'"},
        {"[q]\nk=\"\n", "q", "k", "\""},
        {"[q]\nk=a \"b\" c\n", "q", "k", "a \"b\" c"},
        // A section that appears twice: only the first counts.
        {kDuplicate, "init", "splash", "1"},
        {kDuplicate, "init", "start", "<default>"},
        // Valid UTF-8 as UTF-8 (BOM or not), anything else as cp1252.
        {"[MAIN]\r\nclient=Caf\xC3\xA9 \xE2\x82\xAC\r\n", "main", "client", "Café €"},
        {"\xEF\xBB\xBF[MAIN]\r\nclient=Li\xC3\xA8ge\r\n", "main", "client", "Liège"},
        {"[MAIN]\r\nclient=Caf\xE9 \x80\r\n", "main", "client", "Café €"},
        {"[Li\xE8ge]\r\nk=v\r\n", "LIÈGE", "K", "v"},
    };
    test::TempFolder dir;
    for (const Case& c : cases) {
        dir.write("read.ini", c.bytes);
        EXPECT_EQ(IniFile(dir.file("read.ini")).value(c.section, c.key, "<default>"),
                  QString::fromUtf8(c.expected))
            << c.bytes;
    }
}

// File bytes before and after one key is written, and the value read back.
TEST(IniFile, WritingOneKeyChangesOnlyItsLine) {
    struct Case {
        const char* before; // nullptr: no file
        const char* section;
        const char* key;
        const char* value; // UTF-8
        const char* after;
    };
    const Case cases[] = {
        // Other lines keep spacing, trailing blanks, comments and text without "="; the written
        // line becomes key=value with the key as the file spells it.
        {"; top \r\n[Init]\r\n  splash = 0  \r\njunk line\r\n\tSTART = 1 \r\n", "init", "start", "0",
         "; top \r\n[Init]\r\n  splash = 0  \r\njunk line\r\nSTART=0\r\n"},
        // The same value again leaves the line alone.
        {"[init]\r\nsplash = '0' \r\n", "init", "splash", "0", "[init]\r\nsplash = '0' \r\n"},
        // A new key after the section's last key, before its blank lines and comments.
        {"[init]\r\nsplash=0\r\n\r\n; ports\r\n[Communication]\r\nComport=COM4\r\n", "init", "start", "0",
         "[init]\r\nsplash=0\r\nstart=0\r\n\r\n; ports\r\n[Communication]\r\nComport=COM4\r\n"},
        // A new section at the end; a last line without a line end gets one.
        {"[init]\r\nsplash=0", "Communication", "Comport", "COM4",
         "[init]\r\nsplash=0\r\n[Communication]\r\nComport=COM4\r\n"},
        {"[init]\nsplash=0", "init", "start", "0", "[init]\nsplash=0\nstart=0\n"},
        {"[init]", "init", "start", "0", "[init]\r\nstart=0\r\n"},
        // Lines keep their own ends; added lines take the file's first one.
        {"[init]\rsplash=0\rstart=1\r", "init", "start", "0", "[init]\rsplash=0\rstart=0\r"},
        {"[init]\rsplash=0\r", "Communication", "Comport", "COM4",
         "[init]\rsplash=0\r[Communication]\rComport=COM4\r"},
        {"[init]\nsplash=0\r\nstart=1\r", "init", "new", "x", "[init]\nsplash=0\r\nstart=1\rnew=x\n"},
        // New files and files without a line end take CR LF.
        {nullptr, "init", "start", "0", "[init]\r\nstart=0\r\n"},
        {"", "init", "start", "0", "[init]\r\nstart=0\r\n"},
        // Lines before the first section are no keys.
        {"k=1\n", "init", "k", "2", "k=1\n[init]\nk=2\n"},
        // A section that appears twice: the first is written, the second stays as it is.
        {kDuplicate, "init", "splash", "0",
         "[init]\r\nsplash=0\r\n[other]\r\nk=v\r\n[INIT]\r\nsplash=2\r\nstart=0\r\n"},
        {kDuplicate, "INIT", "start", "1",
         "[init]\r\nsplash=1\r\nstart=1\r\n[other]\r\nk=v\r\n[INIT]\r\nsplash=2\r\nstart=0\r\n"},
        // Values that reading would change go in quotes; others as they are.
        {"[q]\r\n", "q", "k", "\"x\"", "[q]\r\nk=\"\"x\"\"\r\n"},
        {"[q]\r\n", "q", "k", " padded ", "[q]\r\nk=\" padded \"\r\n"},
        {"[q]\r\n", "q", "k", "a \"b\" c", "[q]\r\nk=a \"b\" c\r\n"},
        {"[q]\r\n", "q", "k", "'", "[q]\r\nk='\r\n"},
        // A cp1252 file keeps its bytes; the new value is cp1252 too.
        {"[MAIN]\r\nclient=Caf\xE9 \x80\r\n; R\xE9glages\r\nk=\xA0x\xA0\r\n", "main", "city", "Liège",
         "[MAIN]\r\nclient=Caf\xE9 \x80\r\n; R\xE9glages\r\nk=\xA0x\xA0\r\ncity=Li\xE8ge\r\n"},
        // A UTF-8 file whose characters all fit cp1252 is written in cp1252, without its BOM.
        {"[a]\nname=Li\xC3\xA8ge\n", "a", "k", "1", "[a]\nname=Li\xE8ge\nk=1\n"},
        {"\xEF\xBB\xBF[a]\r\nk=1\r\n", "a", "k", "2", "[a]\r\nk=2\r\n"},
        // One character outside cp1252 makes the whole file UTF-8.
        {"[a]\r\nname=Li\xE8ge\r\n", "a", "sign", "Ω", "[a]\r\nname=Li\xC3\xA8ge\r\nsign=\xCE\xA9\r\n"},
    };
    test::TempFolder dir;
    const QString path = dir.file("write.ini");
    for (const Case& c : cases) {
        QFile::remove(path);
        if (c.before) dir.write("write.ini", c.before);
        ASSERT_TRUE(IniFile::writeValue(path, c.section, c.key, QString::fromUtf8(c.value))) << c.before;
        EXPECT_EQ(dir.read("write.ini"), QByteArray(c.after)) << c.before;
        EXPECT_EQ(IniFile::readValue(path, c.section, c.key), QString::fromUtf8(c.value)) << c.before;
    }
}

TEST(IniFile, AProjectWithAccentedNamesIsSavedInCp1252) {
    test::TempFolder dir;
    const QString path = dir.file(QString::fromUtf8("Liège.RF"));
    IniFile project;
    project.setValue("MAIN", "projectname", QString::fromUtf8("Liège"));
    project.setValue("MAIN", "nCountryCode", "0");
    project.setValue("ROOM0", "sRuimteNaam", QString::fromUtf8("Salle à manger"));
    project.setValue("ROOM0", "fQTheroretical", "37.5");
    project.setValue("ROOM1", "sRuimteNaam", QString::fromUtf8("Séjour"));
    project.setValue("GENERALINFO", "clientcity", QString::fromUtf8("Liège"));
    ASSERT_TRUE(project.save(path));
    const QByteArray cp1252 = "[MAIN]\r\nprojectname=Li\xE8ge\r\nnCountryCode=0\r\n"
                              "[ROOM0]\r\nsRuimteNaam=Salle \xE0 manger\r\nfQTheroretical=37.5\r\n"
                              "[ROOM1]\r\nsRuimteNaam=S\xE9jour\r\n"
                              "[GENERALINFO]\r\nclientcity=Li\xE8ge\r\n";
    EXPECT_EQ(dir.read(QString::fromUtf8("Liège.RF")), cp1252);

    const IniFile read(path);
    EXPECT_EQ(read.value("room0", "sruimtenaam"), QString::fromUtf8("Salle à manger"));
    EXPECT_EQ(read.value("generalinfo", "clientcity"), QString::fromUtf8("Liège"));
    ASSERT_TRUE(read.save(path));
    EXPECT_EQ(dir.read(QString::fromUtf8("Liège.RF")), cp1252);
}

TEST(IniFile, AWindowsSettingsFileKeepsItsBytesWhenOneKeyIsWritten) {
    test::TempFolder dir;
    dir.write("setings.ini", "; R\xE9glages de l'installateur \r\n[init]\r\nsplash = 0\r\n\r\n"
                             "[Communication]\r\nComport=COM4\r\nLieu=Li\xE8ge \x80\r\n");
    const Settings settings(dir.file("setings.ini"));
    EXPECT_EQ(settings.splash(), "0");
    EXPECT_EQ(settings.comport(), "COM4");
    ASSERT_TRUE(settings.setValue("init", "start", "0"));
    ASSERT_TRUE(settings.setValue("Communication", "Comport", "COM7"));
    EXPECT_EQ(dir.read("setings.ini"),
              "; R\xE9glages de l'installateur \r\n[init]\r\nsplash = 0\r\nstart=0\r\n\r\n"
              "[Communication]\r\nComport=COM7\r\nLieu=Li\xE8ge \x80\r\n");
    EXPECT_EQ(settings.value("Communication", "Lieu", {}), QString::fromUtf8("Liège €"));
}

TEST(IniFile, ACrOnlyFileIsReadAsLinesAndLosesNoLineWhenWritten) {
    test::TempFolder dir;
    const QString path = dir.file("setings.ini");
    dir.write("setings.ini", "; Mac\r[init]\rsplash=0\rstart=1\r; note\r[Communication]\rComport=COM4\r");
    const IniFile ini(path);
    EXPECT_EQ(ini.sections(), (QStringList{"init", "Communication"}));
    EXPECT_EQ(ini.keys("init"), (QStringList{"splash", "start"}));
    EXPECT_EQ(ini.value("Communication", "Comport"), "COM4");
    ASSERT_TRUE(IniFile::writeValue(path, "Communication", "Comport", "COM5"));
    ASSERT_TRUE(IniFile::writeValue(path, "init", "wizard", "1"));
    EXPECT_EQ(dir.read("setings.ini"),
              "; Mac\r[init]\rsplash=0\rstart=1\rwizard=1\r; note\r[Communication]\rComport=COM5\r");
}

TEST(IniFile, ASectionThatAppearsTwiceCountsInItsFirstPlaceOnly) {
    IniFile ini;
    ini.parse(kDuplicate);
    EXPECT_EQ(ini.sections(), (QStringList{"init", "other"}));
    EXPECT_EQ(ini.keys("Init"), QStringList{"splash"});
    EXPECT_FALSE(ini.contains("init", "start"));
    ini.setValue("init", "splash", "3");
    ini.setValue("init", "start", "1");
    EXPECT_EQ(ini.value("init", "start"), "1");
    EXPECT_EQ(ini.toText(),
              "[init]\r\nsplash=3\r\nstart=1\r\n[other]\r\nk=v\r\n[INIT]\r\nsplash=2\r\nstart=0\r\n");
}

TEST(IniFile, WritingKeysInMemoryKeepsTheOthersAndTheirOrder) {
    IniFile ini;
    ini.parse("; settings\n[init]\nsplash=0\nstart=1\n\n[Communication]\nComport=ttyUSB0\n");
    ini.setValue("INIT", "Start", "0");
    ini.setValue("init", "new", "x");
    ini.setValue("extra", "k", "v");
    EXPECT_EQ(ini.toText(), "; settings\n[init]\nsplash=0\nstart=0\nnew=x\n\n"
                            "[Communication]\nComport=ttyUSB0\n[extra]\nk=v\n");
    EXPECT_EQ(ini.keys("init"), (QStringList{"splash", "start", "new"}));
    ini.removeKey("init", "START");
    ini.removeSection("communication");
    EXPECT_EQ(ini.toText(), "; settings\n[init]\nsplash=0\nnew=x\n\n[extra]\nk=v\n");
}

TEST(IniFile, BadFilesGiveDefaultsAndAreNotOverwritten) {
    test::TempFolder dir;
    dir.write("empty.ini", "");
    const QByteArray binary("\x00\x01[init]\nsplash=0\n\xFF", 16);
    dir.write("binary.ini", binary);
    Settings missing(dir.file("missing.ini"));
    Settings empty(dir.file("empty.ini"));
    Settings garbage(dir.file("binary.ini"));
    for (const Settings* s : {&missing, &empty, &garbage}) {
        EXPECT_EQ(s->splash(), "1");
        EXPECT_EQ(s->start(), "1");
        EXPECT_EQ(s->comport(), "");
    }
    // Its lines with NUL bytes hold no section: writing a key keeps every byte of it and adds the
    // section at the end, where the next read finds it, as the profile functions do.
    EXPECT_TRUE(garbage.setValue("init", "start", "0"));
    EXPECT_EQ(dir.read("binary.ini"), binary + "\n[init]\nstart=0\n");
    EXPECT_EQ(garbage.start(), "0");
    EXPECT_EQ(garbage.splash(), "1");
}

TEST(IniFile, ADefaultComesBackWithoutItsTrailingBlanks) {
    IniFile ini;
    ini.parse("[s]\nk=v\n");
    EXPECT_EQ(ini.value("s", "missing", "   default    "), "   default");
    EXPECT_EQ(ini.value("s", "missing", "x\t \v"), "x");
    EXPECT_EQ(ini.value("none", "k", "  "), "");
    EXPECT_EQ(ini.value("s", "k", "  default  "), "v");
}

TEST(IniFile, SavingReplacesTheFileWholeAndAFailedWriteLeavesTheOldOne) {
    test::TempFolder dir;
    const QString path = dir.file("setings.ini");
    ASSERT_TRUE(IniFile::writeValue(path, "init", "start", "0"));
    ASSERT_TRUE(IniFile::writeValue(path, "Communication", "Comport", "/dev/ttyUSB0"));
    const QByteArray saved = "[init]\r\nstart=0\r\n[Communication]\r\nComport=/dev/ttyUSB0\r\n";
    EXPECT_EQ(dir.read("setings.ini"), saved);

    // The new file is renamed over the old one: another name for the old file still sees it whole.
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(dir.file("old.ini")).constData()),
              0);
    ASSERT_TRUE(IniFile::writeValue(path, "init", "start", "1"));
    EXPECT_EQ(dir.read("old.ini"), saved);
    EXPECT_EQ(Settings(path).start(), "1");
    ASSERT_TRUE(QFile::remove(dir.file("old.ini")));
    ASSERT_TRUE(IniFile::writeValue(path, "init", "start", "0"));

    // Writes that fail whatever the user's rights: a folder in the path that is a file, and a target
    // that is a folder.
    dir.write("inifiles/keep.ini", "[k]\r\nk=1\r\n");
    IniFile changed(path);
    changed.setValue("init", "start", "1");
    EXPECT_FALSE(changed.save(dir.file("setings.ini/setings.ini")));
    EXPECT_FALSE(IniFile::writeValue(dir.file("setings.ini/other.ini"), "init", "start", "1"));
    EXPECT_FALSE(changed.save(dir.file("inifiles")));
    EXPECT_FALSE(IniFile::writeValue(dir.file("inifiles"), "init", "start", "1"));
    EXPECT_EQ(dir.read("setings.ini"), saved);
    EXPECT_EQ(dir.read("inifiles/keep.ini"), "[k]\r\nk=1\r\n");
    EXPECT_EQ(Settings(path).start(), "0");
    // No temporary file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"inifiles", "setings.ini"}));
}
