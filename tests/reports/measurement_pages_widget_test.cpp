// The measurement pages in the real window, typed into as an auditor does: the entry edits take a
// flow with a decimal comma or point and refuse other text in red, leaving one stores it (an emptied one
// too), Tab goes through the entries row by row, and the id label of the suggested box type shows on its own
// page.
#include "project/project_records.h"
#include "shell/application.h"
#include "shell/ui/main_window.h"
#include "support/app_harness.h"
#include "support/main_pages.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

struct MeasurementWindow : ::testing::Test, test::AppHarness {
    ui::MainWindow window{app};
    test::MainPages pg{app};
    QTabWidget* pages = nullptr;

    MeasurementWindow() {
        window.buildAllPages(); // the tests reach the controls of pages never opened
        for (int r = 0; r < 6; ++r) {
            RUIMTES& room = app.project().Ruimte[std::size_t(r)];
            room.sRuimteNaam = QStringLiteral("Room %1").arg(r);
            room.fQTheroretical = 60;
            for (int u = 0; u < 2; ++u) {
                room.Toestel[std::size_t(u)].sSerialNr = QStringLiteral("102400000000010%1").arg(u);
                room.Toestel[std::size_t(u)].fQnomToSet = 30;
            }
        }
        window.show();
        // Focus moves, and with them the edits' exits, only in the active window.
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        pages = window.findChild<QTabWidget*>(QStringLiteral("PageControl5"));
        EXPECT_NE(pages, nullptr);
        pg.frame.Wizzard.setIndex(5);
    }
    void showPage(const char* caption) {
        for (int i = 0; i < pages->count(); ++i)
            if (pages->tabText(i) == QLatin1String(caption)) pages->setCurrentIndex(i);
        ASSERT_EQ(pages->tabText(pages->currentIndex()), QLatin1String(caption));
    }
    template <typename W = QLineEdit> W* find(const char* name) {
        W* w = window.findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Clicks into an edit, replaces its text by typing, and leaves it with Tab.
    void typeAndLeave(QLineEdit* edit, const QString& keys) {
        edit->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), edit);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, keys);
        QTest::keyClick(edit, Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), edit);
    }
};

} // namespace

TEST_F(MeasurementWindow, AFlowIsTypedWithADecimalCommaOrPointAndStoredOnLeaving) {
    showPage("3) Input data ref units");
    auto* flow = find("r1r2qm");
    ASSERT_NE(flow, nullptr);
    ASSERT_TRUE(flow->isVisible());
    EXPECT_EQ(flow->text(), "0");
    EXPECT_TRUE(flow->styleSheet().contains(QLatin1String("yellow")));

    typeAndLeave(flow, QStringLiteral("37,5"));
    EXPECT_EQ(flow->text(), "37,5");
    EXPECT_EQ(app.project().Ruimte[0].Toestel[1].fQmeasured, 37.5f);
    EXPECT_EQ(find("r1qg")->text(), "37.5");
    EXPECT_EQ(find("totalmeasref")->text(), "37.5");

    typeAndLeave(flow, QStringLiteral("27.5"));
    EXPECT_EQ(flow->text(), "27.5");
    EXPECT_EQ(app.project().Ruimte[0].Toestel[1].fQmeasured, 27.5f);
    EXPECT_EQ(find("totalmeasref")->text(), "27.5");

    // A typing slip is not quietly cut out of the number: it stays, in red, with a word.
    typeAndLeave(flow, QStringLiteral("5x8.5"));
    EXPECT_EQ(flow->text(), "5x8.5");
    EXPECT_TRUE(flow->styleSheet().contains(QLatin1String("red"))) << flow->styleSheet().toStdString();
    auto* message = find("Message");
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->text().contains(QLatin1String("5x8.5"))) << message->text().toStdString();
    EXPECT_EQ(app.project().Ruimte[0].Toestel[1].fQmeasured, 0.0f);
    typeAndLeave(flow, QStringLiteral("58,5"));
    EXPECT_TRUE(flow->styleSheet().contains(QLatin1String("yellow")));
    EXPECT_EQ(app.project().Ruimte[0].Toestel[1].fQmeasured, 58.5f);

    // Emptied: the flow is 0 and the field stays empty.
    typeAndLeave(flow, QString());
    EXPECT_EQ(flow->text(), "");
    EXPECT_EQ(app.project().Ruimte[0].Toestel[1].fQmeasured, 0.0f);
    EXPECT_EQ(find("totalmeasref")->text(), "0.0");
}

TEST_F(MeasurementWindow, TabGoesThroughTheEntriesRowByRow) {
    showPage("3) Input data ref units");
    // Row 1 has two units; its hidden boxes are passed over.
    const char* order[] = {"r1r1n", "r1r1qm", "r1r2n", "r1r2qm", "r2r1n", "r2r1qm"};
    QLineEdit* first = find(order[0]);
    ASSERT_NE(first, nullptr);
    first->setFocus();
    for (const char* name : order) {
        ASSERT_EQ(QApplication::focusWidget(), find(name)) << name;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

TEST_F(MeasurementWindow, NextPageShowsTheRemainingRooms) {
    showPage("3) Input data ref units");
    auto* next = find<QPushButton>("btnVolgendePagina");
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(next->isEnabled());
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(find<QLabel>("r1n")->text(), "Room 4");
    EXPECT_TRUE(find<QWidget>("pr2")->isVisible());
    EXPECT_FALSE(find<QWidget>("pr3")->isVisible());
    typeAndLeave(find("r2r1n"), QStringLiteral("window"));
    EXPECT_EQ(app.project().Ruimte[5].Toestel[0].sRefreshRefrenceName, "window");
}

TEST_F(MeasurementWindow, LeavingAGeneralInformationFieldMarksTheProjectChanged) {
    showPage("1) General information");
    auto* name = find("cnameprename");
    ASSERT_NE(name, nullptr);
    // Without typing anything ...
    app.projects().bProjectChanged = false;
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), name);
    EXPECT_TRUE(app.projects().bProjectChanged);
    // ... and with the text typed, which the project file takes from the field.
    app.projects().bProjectChanged = false;
    typeAndLeave(name, QStringLiteral("Jansen Piet"));
    EXPECT_EQ(pg.info.cnameprename.text(), "Jansen Piet");
    EXPECT_TRUE(app.projects().bProjectChanged);
}

TEST_F(MeasurementWindow, TheLabelOfTheSuggestedBoxShowsOnItsPage) {
    showPage("6) Place id label");
    for (const char* name : {"picture250", "picture350", "picture450"}) {
        auto* picture = find<QLabel>(name);
        ASSERT_NE(picture, nullptr);
        EXPECT_FALSE(picture->pixmap().isNull()) << name;
    }
    pg.boxes.picture250.setVisible(false);
    pg.boxes.picture350.setVisible(true);
    EXPECT_FALSE(find<QLabel>("picture250")->isVisible());
    EXPECT_TRUE(find<QLabel>("picture350")->isVisible());
}
