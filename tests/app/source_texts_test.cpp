// The texts the translation files must hold, as found in the sources: what is found, as what, and
// what is left alone.
#include "app/source_texts.h"

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

// The snippet is only scanned as text, so the names in it need not exist; each found message joins
// its literals and turns each run of non-literal code between them into %1.
TEST(SourceTexts, FindsWhatTheLogicShowsWithAtMostOneNameInIt) {
    const QString code = QStringLiteral(R"cpp(
        m_s.message.success(QStringLiteral("Room added"));
        m_s.message.error(QStringLiteral("ERROR project file could not be written: ") + fileName);
        m_s.message.error(QStringLiteral("Cannot write ") + m_s.settings.path() +
                          QStringLiteral(": the comport is not changed"));
        const bool yes = co_await m_dialogs.askYesNo(QStringLiteral("Do you want to delete the file?\n") + file,
                                                     QStringLiteral("Attention0"));
        m_s.message.error(QStringLiteral("'%1' is not a valid integer value").arg(text));
        m_s.message.attention(QStringLiteral("Select a device and press its button when "
                                             "the program asks for it."));
        m_s.message.error(QStringLiteral("Device ") + a + QStringLiteral(" and ") + b);
        m_s.message.error(pressed.text() + wrong);
        m_fields.dspGroup.setText(QStringLiteral("Group ") + group);
        m_fields.linkState.setText(QStringLiteral("Radio module: lost"));
        emit noted(QStringLiteral("Cannot delete %1: delete it by hand").arg(m_path));
        refuseCapture(QStringLiteral("ERROR serial number already in use in room ") + room);
        return Language::text(present ? QStringLiteral("on") : QStringLiteral("off"));
        return QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "not run"));
        m_s.message.error(QStringLiteral("<b>bold</b>"));
        m_s.message.error(QStringLiteral("001"));
    )cpp");
    // Absent by this list: the message with two names (a and b), the one with no literal at all,
    // the markup-only and digits-only ones, and the dspGroup caption.
    const QStringList expected{
        // Marked and given to Language::text first, then the messages in the order written.
        QStringLiteral("not run"),
        QStringLiteral("on"),
        QStringLiteral("off"),
        QStringLiteral("Room added"),
        QStringLiteral("ERROR project file could not be written: %1"),
        QStringLiteral("Cannot write %1: the comport is not changed"),
        QStringLiteral("Do you want to delete the file?\n%1"),
        QStringLiteral("Attention0"), // the question's window title
        QStringLiteral("'%1' is not a valid integer value"),
        QStringLiteral("Select a device and press its button when the program asks for it."),
        QStringLiteral("Radio module: lost"),
        QStringLiteral("Cannot delete %1: delete it by hand"),
        QStringLiteral("ERROR serial number already in use in room %1"),
    };
    // The second argument set to true keeps only the first three texts, those from the
    // QT_TRANSLATE_NOOP mark and the Language::text call.
    EXPECT_EQ(sourceTextsOf(code, false), expected);
    // In a view's file only what it translates itself: its captions are found in the window.
    EXPECT_EQ(sourceTextsOf(code, true), expected.mid(0, 3));
}

TEST(SourceTexts, AnUnclosedCallOrAQuoteInACharacterLiteralIsNoText) {
    // The literal inside is complete, but the error call never closes before the input ends, so
    // nothing of it is reported.
    EXPECT_TRUE(sourceTextsOf(QStringLiteral("m.error(QStringLiteral(\"Room added\"); x("), false).isEmpty());
    // The double quote sits in a character literal; the expected result for the whole message is
    // an empty list.
    EXPECT_EQ(sourceTextsOf(QStringLiteral("m.error(QStringLiteral(\"Flow \") + QLatin1Char('\"') + name);"),
                            false),
              QStringList());
    // Here the ')' in the character literal must not end the call early: the QString(...) part
    // counts as one name, giving "Flow %1".
    EXPECT_EQ(sourceTextsOf(QStringLiteral("m.error(QStringLiteral(\"Flow \") + QString(QLatin1Char(')')));"),
                            false),
              QStringList{QStringLiteral("Flow %1")});
}

} // namespace
