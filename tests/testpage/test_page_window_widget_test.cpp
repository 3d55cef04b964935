// The test page window as a person uses it: a click on a panel's text opens its detail, the pages carry
// their Dutch captions, and closing the window brings the main window back.
#include "shell/application.h"
#include "support/app_harness.h"
#include "testpage/ui/test_page_window.h"

#include <QLabel>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

struct TestPageWindowTest : ::testing::Test, test::AppHarness {
    ui::TestPageWindow window{app.testPage()};
    TestPageModel& p = app.testPage().page();
};

TEST_F(TestPageWindowTest, HasItsFivePagesAndCaption) {
    EXPECT_EQ(window.windowTitle(), "BCCA TEST");
    auto* tabs = window.findChild<QTabWidget*>("PageControl1");
    ASSERT_NE(tabs, nullptr);
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        captions << tabs->tabText(i);
    EXPECT_EQ(captions, (QStringList{"Overview", "Toevoer", "Afvoer", "Detail info", "Save Test"}));
}

TEST_F(TestPageWindowTest, AClickOnAPanelsTextOpensItsDetail) {
    window.show();
    auto* name = window.findChild<QLabel*>("ovExtrName3");
    ASSERT_NE(name, nullptr);
    QTest::mouseClick(name, Qt::LeftButton);
    EXPECT_TRUE(p.extrdetailpanel.visible());
    EXPECT_EQ(app.testPage().nSelectedExtraction, 3);
    auto* boxCaption = window.findChild<QLabel*>("StaticText86");
    ASSERT_NE(boxCaption, nullptr);
    QTest::mouseClick(boxCaption, Qt::LeftButton);
    EXPECT_TRUE(p.exhdetailpanel.visible());
    EXPECT_FALSE(p.extrdetailpanel.visible());
}

TEST_F(TestPageWindowTest, ClosingShowsTheMainWindow) {
    s.testPageFrame.TBCCAF.setVisible(true);
    window.show();
    s.frame.TSerialPortMonitor.setVisible(false);
    window.close();
    EXPECT_FALSE(s.testPageFrame.TBCCAF.visible());
    EXPECT_TRUE(s.frame.TSerialPortMonitor.visible());
}

} // namespace
