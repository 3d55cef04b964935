#include "app/ini_file.h"
#include "app/settings.h"

#include "support/temp_folder.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace veltrix;

TEST(IniFile, ReadsLikeTheProfileFunctions) {
    struct Case {
        const char* text;
        const char* section;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"[init]\nsplash=0\n", "init", "splash", "0"},
        {"[INIT]\r\nSPLASH=0\r\n", "init", "splash", "0"},               // names match without case, CRLF
        {"[init]\nsplash = 0 \n", "init", "splash", "0"},                // spaces around key and value
        {"[init]\nsplash=\n", "init", "splash", ""},                     // present but empty
        {"[init]\nother=1\n", "init", "splash", "<default>"},            // missing key
        {"[other]\nsplash=0\n", "init", "splash", "<default>"},          // missing section
        {"splash=0\n[init]\n", "init", "splash", "<default>"},           // key before any section
        {"[init]\nname=\"quoted\"\n", "init", "name", "\"quoted\""},     // raw value
        {"[init]\nurl=a=b\n", "init", "url", "a=b"},                     // first "=" splits
        {"[init]\n;splash=0\nsplash=1\n", "init", "splash", "1"},        // comment skipped
        {"[init]\nsplash=1\n[init]\nsplash=2\n", "init", "splash", "1"}, // first wins
        {"[ init ]\nk=v\n", "init", "k", "v"},
    };
    for (const Case& c : cases) {
        IniFile ini;
        ini.parse(QString::fromUtf8(c.text));
        EXPECT_EQ(ini.value(c.section, c.key, "<default>"), QString::fromUtf8(c.expected)) << c.text;
    }
}

TEST(IniFile, WritingOneKeyKeepsTheOthersAndTheirOrder) {
    IniFile ini;
    ini.parse("; settings\n[init]\nsplash=0\nstart=1\n\n[Communication]\nComport=ttyUSB0\n");
    ini.setValue("INIT", "Start", "0");
    ini.setValue("init", "new", "x");
    ini.setValue("extra", "k", "v");
    EXPECT_EQ(ini.toText(), "; settings\r\n[init]\r\nsplash=0\r\nstart=0\r\nnew=x\r\n\r\n"
                            "[Communication]\r\nComport=ttyUSB0\r\n[extra]\r\nk=v\r\n");
    EXPECT_EQ(ini.keys("init"), (QStringList{"splash", "start", "new"}));
}

TEST(IniFile, ReadsUtf8AndWindows1252Files) {
    test::TempFolder dir;
    dir.write("utf8.ini", "[MAIN]\r\nclient=Caf\xC3\xA9 \xE2\x82\xAC\r\n");
    dir.write("cp1252.ini", "[MAIN]\r\nclient=Caf\xE9 \x80\r\n");
    EXPECT_EQ(IniFile(dir.file("utf8.ini")).value("main", "client"), QString::fromUtf8("Café €"));
    EXPECT_EQ(IniFile(dir.file("cp1252.ini")).value("main", "client"), QString::fromUtf8("Café €"));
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
    // A file that cannot be read as text is kept as it is rather than replaced by one key.
    EXPECT_FALSE(garbage.setValue("init", "start", "0"));
    EXPECT_EQ(dir.read("binary.ini"), binary);
}

TEST(IniFile, SaveIsAtomicAndAReadOnlyFolderLeavesTheOldFile) {
    test::TempFolder dir;
    const QString path = dir.file("setings.ini");
    ASSERT_TRUE(IniFile::writeValue(path, "init", "start", "0"));
    ASSERT_TRUE(IniFile::writeValue(path, "Communication", "Comport", "/dev/ttyUSB0"));
    EXPECT_EQ(dir.read("setings.ini"), "[init]\r\nstart=0\r\n[Communication]\r\nComport=/dev/ttyUSB0\r\n");

    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    QFile::setPermissions(path, QFile::ReadOwner);
    const bool written = IniFile::writeValue(path, "init", "start", "1");
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (written) GTEST_SKIP() << "running with rights that ignore read-only folders";
    EXPECT_EQ(Settings(path).start(), "0");
}
