/*
 * Drives the Qt message boxes behind the dialog coroutines. Each test starts an ask or inform task
 * and finds the visible box among the top-level widgets. It answers the box with a button click or
 * the Escape key, then spins the event loop until the task has finished. The tests check that a
 * task stays pending while its box is open and that the button pressed becomes the boolean the
 * task returns.
 */
#include "app/ui/qt_dialogs.h"

#include "support/coro.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace veltrix;

namespace {
// Returns the first visible message box among the top-level widgets, or null when none is shown;
// the isVisible check skips hidden boxes from earlier questions.
QMessageBox* openBox() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
    return nullptr;
}
} // namespace

TEST(QtDialogs, AnsweredBoxesResumeTheWaitingHandler) {
    QWidget parent;
    parent.show();
    ui::QtDialogs dialogs(&parent);

    auto yes = test::start(dialogs.askYesNo("Do you want to save your changes?", "Attention0"));
    EXPECT_FALSE(yes.done());
    QMessageBox* box = openBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), "Attention0");
    box->button(QMessageBox::Yes)->click();
    // qWaitFor keeps processing events for up to two seconds, so the click's answer reaches the
    // waiting coroutine before done() is read.
    EXPECT_TRUE(QTest::qWaitFor([&]() { return yes.done(); }, 2000));
    ASSERT_TRUE(yes.done());
    EXPECT_TRUE(yes.value());

    auto no = test::start(dialogs.askYesNo("Delete?", "Attention0"));
    box = openBox();
    ASSERT_NE(box, nullptr);
    box->button(QMessageBox::No)->click();
    EXPECT_TRUE(QTest::qWaitFor([&]() { return no.done(); }, 2000));
    ASSERT_TRUE(no.done());
    EXPECT_FALSE(no.value());

    // A notice shown while its parent window is hidden still resumes its handler when closed.
    parent.hide();
    auto notice = test::start(dialogs.inform("Comport opened.", "Attention!"));
    box = openBox();
    ASSERT_NE(box, nullptr);
    box->button(QMessageBox::Ok)->click();
    EXPECT_TRUE(QTest::qWaitFor([&]() { return notice.done(); }, 2000));
}

TEST(QtDialogs, EscapeAnswersNoAndClosesANotice) {
    QWidget parent;
    parent.show();
    ui::QtDialogs dialogs(&parent);

    auto question = test::start(dialogs.askYesNo("Do you want to delete the file?", "Attention0"));
    QMessageBox* box = openBox();
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&]() { return question.done(); }, 2000));
    ASSERT_TRUE(question.done());
    EXPECT_FALSE(question.value());

    auto notice = test::start(dialogs.inform("Comport opened.", "Attention!"));
    box = openBox();
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&]() { return notice.done(); }, 2000));
}
