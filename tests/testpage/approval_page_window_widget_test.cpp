// The test page window as a person uses it: a click on a panel's text opens its detail, the pages carry
// their Dutch captions, and closing the window brings the main window back.
#include "app/ini_file.h"
#include "shell/application.h"
#include "support/app_harness.h"
#include "testpage/ui/approval_page_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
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
    app.windows().testPageFrame.TBCCAF.setVisible(true);
    window.show();
    app.windows().frame.TSerialPortMonitor.setVisible(false);
    window.close();
    EXPECT_FALSE(app.windows().testPageFrame.TBCCAF.visible());
    EXPECT_TRUE(app.windows().frame.TSerialPortMonitor.visible());
}

TEST_F(TestPageWindowTest, TypingASiteChangesTheTestSiteAsChoosingItDoes) {
    window.show();
    auto* site = window.findChild<QComboBox*>("SiteFilter");
    ASSERT_NE(site, nullptr);
    ASSERT_NE(site->lineEdit(), nullptr);
    // The test folder as the start-up work leaves it.
    dir.write("BCCA/project.ini", "[SITE]\r\nnr=1\r\n");
    const QString projectIni = dir.file("BCCA/project.ini");

    // Typed over the old number, then confirmed with Enter.
    site->lineEdit()->selectAll();
    QTest::keyClicks(site->lineEdit(), "4");
    QTest::keyClick(site->lineEdit(), Qt::Key_Return);
    for (const TestConfig::Product& u : app.testPage().config.units)
        EXPECT_EQ(u.sSite, "4");
    EXPECT_EQ(app.testPage().config.box.sSite, "4");
    EXPECT_EQ(IniFile::readValue(projectIni, "SITE", "nr"), "4");

    // A number that is not in the list, typed without Enter.
    site->lineEdit()->selectAll();
    QTest::keyClicks(site->lineEdit(), "37");
    EXPECT_EQ(app.testPage().config.units[5].sSite, "37");
    EXPECT_EQ(IniFile::readValue(projectIni, "SITE", "nr"), "37");

    // Text that is no number turns the box red and keeps the last site.
    site->lineEdit()->selectAll();
    QTest::keyClicks(site->lineEdit(), "x");
    EXPECT_EQ(p.SiteFilter.color(), "red");
    EXPECT_EQ(app.testPage().config.units[0].sSite, "37");
    EXPECT_EQ(IniFile::readValue(projectIni, "SITE", "nr"), "37");

    // Choosing an item still changes it.
    site->setCurrentIndex(site->findText("2"));
    EXPECT_EQ(app.testPage().config.units[0].sSite, "2");
    EXPECT_EQ(IniFile::readValue(projectIni, "SITE", "nr"), "2");
}

} // namespace
