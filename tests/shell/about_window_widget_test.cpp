// The splash and about window as a person meets it: the splash shows the picture only; "Info about
// the software" on the start page opens the about page with its text and buttons; "Exit" goes back.
#include "app/file_version.h"
#include "app/ui/splash_window.h"
#include "shell/application.h"
#include "shell/ui/main_window.h"

#include "support/app_harness.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace veltrix;

namespace {

// Base classes are built before members, so app already exists when the main window and the about
// window over app.about() are made; both live for the whole test.
struct AboutWindow : ::testing::Test, test::AppHarness {
    ui::MainWindow main{app};
    ui::SplashWindow about{app.about()};
    AboutWindow() {
        clock.advance(10); // the about text is filled right after the window is created
        // This is the path the about page is expected to show in dspLocalFileName.
        app.setExecutablePath(QStringLiteral("/opt/veltrix/veltrix"));
        // Ties the visibility of the TSerialPortMonitor field to the real main window, so the
        // checks on main.isVisible() follow what the app does with that field.
        QObject::connect(&win.frame.TSerialPortMonitor, &Field::visibleChanged, &main, &QWidget::setVisible);
        main.show();
    }
    // Finds a control of the about window by objectName; it uses EXPECT because gtest's ASSERT
    // macros only work in functions that return void, and a failure names the control.
    template <typename W = QWidget> W* control(const char* name) {
        W* w = about.findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

} // namespace

TEST_F(AboutWindow, TheSplashShowsOnlyThePicture) {
    // In splash mode the window has no frame and stays on top.
    app.update().showAsSplash();
    EXPECT_TRUE(about.isVisible());
    EXPECT_TRUE(about.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(about.windowFlags() & Qt::WindowStaysOnTopHint);
    // Every listed control of the about page is hidden while the window serves as a splash.
    for (const char* name :
         {"VersionInfo", "Close", "GetDHKCSoftwareVersionWebPage", "UpdateDHKCSoftwareVersionWebPage",
          "dspDownLoadProgress", "btnCancelDownload", "Memo2"})
        EXPECT_FALSE(control(name)->isVisible()) << name;
    app.update().hideSplash();
    EXPECT_FALSE(about.isVisible());
}

TEST_F(AboutWindow, InfoAboutTheSoftwareOpensTheAboutPageAndExitReturns) {
    // Found on the main window by objectName; its state and caption are checked before the click.
    auto* info = main.findChild<QPushButton*>(QStringLiteral("BitBtn65"));
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isEnabled());
    EXPECT_EQ(info->text(), "Info about the software");
    QTest::mouseClick(info, Qt::LeftButton);
    EXPECT_TRUE(about.isVisible());
    // Opening the about page hides the main window.
    EXPECT_FALSE(main.isVisible());

    const QString text = control<QPlainTextEdit>("VersionInfo")->toPlainText();
    // The text begins with the product line and then the file version from fileVersionText, each
    // ending in a newline.
    EXPECT_TRUE(text.startsWith("ProductName : Veltrix\nFileVersion : " + fileVersionText() + "\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("\nVersion 1.5.0.0\n"));
    EXPECT_EQ(about.windowTitle(), app.about().TForm1.text());
    EXPECT_EQ(control<QLineEdit>("dspLocalFileName")->text(), "/opt/veltrix/veltrix");
    // "0.0" is shown while no version has been read from a web site.
    EXPECT_EQ(control<QLineEdit>("dspSofwareVersionAvaialbleOnWebPage")->text(), "0.0");
    const std::pair<const char*, const char*> buttons[] = {
        {"GetDHKCSoftwareVersionWebPage", "Download full installation file"},
        {"UpdateDHKCSoftwareVersionWebPage", "Update software"},
        {"Close", "Exit"}};
    for (const auto& [name, caption] : buttons) {
        auto* b = control<QPushButton>(name);
        EXPECT_TRUE(b->isVisible()) << name;
        EXPECT_EQ(b->text(), caption);
    }
    EXPECT_EQ(control<QPushButton>("btnCancelDownload")->text(), "Cancel");
    // The progress bar stays hidden while no download is running.
    EXPECT_FALSE(control("dspDownLoadProgress")->isVisible());

    QTest::mouseClick(control<QPushButton>("Close"), Qt::LeftButton);
    // Exit hides the about page and shows the main window again.
    EXPECT_FALSE(about.isVisible());
    EXPECT_TRUE(main.isVisible());
}

TEST_F(AboutWindow, UpdateWithoutAHostSaysSoInTheStatusLine) {
    // Opens the about page through the model's click event instead of a mouse click on the widget.
    win.main.trigger(app.projects().page().BitBtn65, Event::Click);
    QTest::mouseClick(control<QPushButton>("UpdateDHKCSoftwareVersionWebPage"), Qt::LeftButton);
    // Virtual time lets the update attempt run until it writes its status message.
    clock.advance(100);
    auto* status = control<QLabel>("dspDownloadStatus");
    EXPECT_TRUE(status->isVisible());
    EXPECT_TRUE(status->text().startsWith("No web site for updates is set")) << status->text().toStdString();
    // The update button stays visible after the failed attempt, so it can be pressed again.
    EXPECT_TRUE(control("UpdateDHKCSoftwareVersionWebPage")->isVisible());
}
