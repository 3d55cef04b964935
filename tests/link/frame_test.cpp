/*
 * Tests the frame layer in three steps: the checksum added to outgoing frames, the builders that
 * make each kind of frame, and the Framer that cuts incoming bytes into frame texts. The expected
 * values are traced by hand. Per the traces, each byte between the brackets is added to a running
 * value mod 256, and that value is then XORed with 0xA6. The result is written as three decimal
 * digits before the closing bracket.
 */
#include "link/frame.h"
#include "link/framer.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace veltrix;

// Each case's output is its input with the checksum digits put in before its last ">". The byte
// cases show the add-then-XOR order and the wrap at 256.
TEST(Checksum, WorkedValuesAndWrapAround) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"<abc>", "<abc084>"},
        {"<00999PCU999ALL999ZUID>", "<00999PCU999ALL999ZUID212>"},
        {"<>", "<000>"}, // nothing between the brackets: c stays 0
        {"<\x01>", "<\x01"
                   "167>"}, // (0 + 1) ^ 0xA6
        {"<\xff\xff>", "<\xff\xff"
                       "254>"}, // 255^166 = 89; (89+255) mod 256 = 88; 88^166 = 254
    };
    for (const Case& c : cases) {
        EXPECT_EQ(frame::withChecksum(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
    }
    // A long command text: the sum wraps many times and the value stays three digits.
    EXPECT_EQ(frame::freeText(QString(600, QLatin1Char('Z'))), "<" + QString(600, QLatin1Char('Z')) + "064>");
    // Only the low byte of each character counts, as on the wire: U+0141 sums like "A" (0x41).
    EXPECT_EQ(frame::checksum(QString(QChar(0x0141))), 231);
    // "A" alone gives (0 + 65) ^ 166 = 231, the same value as U+0141 above, so the character's
    // high byte plays no part.
    EXPECT_EQ(frame::checksum(QStringLiteral("A")), 231);
}

// The checksum covers everything inside the outer brackets. For the sample frame that includes its
// own "<", ">" and question marks.
TEST(Frames, EveryBuilderGivesTheFrameOnTheWire) {
    struct Case {
        const char* name;
        QString built;
        const char* wire;
    };
    const Case cases[] = {
        {"addressed command", frame::addressed("002", "VNU", "001", "A", "STA"),
         "<00002PCU999VNU001ASTA018>"},
        {"addressed command with data", frame::addressed("002", "VNU", "001", "A", "RCL1440"),
         "<00002PCU999VNU001ARCL1440232>"},
        {"addressed read of a box", frame::addressed("002", "EXH", "003", "B", "REA262"),
         "<00002PCU999EXH003BREA262125>"},
        {"free text", frame::freeText("PCU999HKC999ZPEE"), "<PCU999HKC999ZPEE248>"},
        {"free text in brackets", frame::withChecksum("<PCU999HKC999ZPEE>"), "<PCU999HKC999ZPEE248>"},
        {"by UID", frame::byUid("1234567890123456", "WDA1002A001"), "<UID1234567890123456WDA1002A001105>"},
        {"broadcast scan", frame::broadcastScan(), "<00999PCU999ALL999ZUID212>"},
        {"short free text", frame::freeText("abc"), "<abc084>"},
        // The console's sample frames are sent as they stand, their own brackets inside.
        {"sample frame as free text", frame::freeText("<00002PCU999VNU001ARCL1440\?\?\?>"),
         "<<00002PCU999VNU001ARCL1440\?\?\?>109>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.built, QString::fromLatin1(c.wire)) << c.name;
    // toWire turns one character into one Latin-1 byte, so U+00E9 becomes the byte 0xE9.
    EXPECT_EQ(frame::toWire(QString(QChar(0x00e9))), QByteArray("\xe9"));
    EXPECT_EQ(frame::toWire(QStringLiteral("<abc084>")), QByteArray("<abc084>"));
}

// Frames from every read of a case are joined in order, so a case can check text that carries over
// from one read to the next.
TEST(Framer, CollectBufferRules) {
    struct Case {
        const char* name;
        QList<QByteArray> reads; // one feed per read
        QStringList frames;
    };
    // This is one byte more than the 1900 the buffer keeps, so collection starts again and only
    // "yz" is handed over.
    const QByteArray big(1901, 'x');
    const Case cases[] = {
        {"plain", {"<abc>"}, {"abc"}},
        {"noise before", {"xx<abc>"}, {"abc"}},
        {"CR LF skipped", {"<ab\r\nc>"}, {"abc"}},
        {"two in one read", {"<a1><b2>"}, {"a1", "b2"}},
        {"split over reads", {"<00002VN", "U001PCU999A", "M1A0>"}, {"00002VNU001PCU999AM1A0"}},
        {"> alone repeats the buffer", {"<abc>", ">"}, {"abc", "abc"}},
        {"> without < appends", {"<abc>", "de>"}, {"abc", "abcde"}},
        {"> at start hands over empty", {">"}, {""}},
        {"< restarts", {"<abc<de>"}, {"de"}},
        {"restart above 1900", {"<" + big, "yz>"}, {"yz"}},
        {"1900 is still kept", {"<" + QByteArray(1900, 'x') + ">"}, {QString(1900, 'x')}},
        {"NUL ends the handed-over text", {QByteArray("<ab\0cd>", 7)}, {"ab"}},
        {"8-bit bytes as Latin-1", {"<\xe9\xff>"}, {QString::fromLatin1("\xe9\xff")}},
    };
    for (const Case& c : cases) {
        // Each case gets its own Framer, so text kept by one case cannot show up in the next.
        Framer framer;
        QStringList got;
        for (const QByteArray& r : c.reads)
            got += framer.feedAll(r);
        EXPECT_EQ(got, c.frames) << c.name;
    }
}

// How the stream is split into reads must not change which frames come out.
TEST(Framer, ByteAtATimeEqualsOneRead) {
    const QByteArray stream = "junk<00002VNU001PCU999AREA021150123>\r\n<00002EXH003PCU999BM3H0450>>";
    Framer whole, bytes;
    const QStringList expected = whole.feedAll(stream);
    QStringList got;
    for (char c : stream)
        got += bytes.feedAll(QByteArray(1, c));
    EXPECT_EQ(got, expected);
    // The three frames are the two bracketed ones and the second one handed over again by the
    // final lone ">".
    EXPECT_EQ(expected.size(), 3);
}
