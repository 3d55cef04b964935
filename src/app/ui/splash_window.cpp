/*
 * Builds the frameless, always-on-top splash window that doubles as the about page: a scaled SVG
 * picture beside a box of version text, download addresses, update buttons, a progress bar and a
 * second memo, above a status line. Every named control, and the window itself, is bound to the
 * about window's fields by one bindWidgets call after all of them exist. The window then follows
 * its TForm1 field for its title and visibility. The about box shows only while the VersionInfo
 * field is visible, and each change resizes and recentres the window to fit either the picture
 * alone or the full about page.
 */
#include "app/ui/splash_window.h"

#include "app/ui/binder.h"
#include "app/ui/widgets.h"
#include "app/ui/window_placement.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QSvgRenderer>
#include <QTimer>
#include <QVBoxLayout>

namespace veltrix::ui {

namespace {

// The picture's natural size: the widget never shrinks below half of it, and the splash-only
// window is this plus the layout's margins.
constexpr QSize kPictureSize{560, 320};

// The splash picture, drawn from its SVG at whatever size the window gives it, kept in proportion.
class SplashPicture : public QWidget {
public:
    explicit SplashPicture(QWidget* parent)
        : QWidget(parent), m_svg(QStringLiteral(":/veltrix/pictures/splash.svg"), this) {
        setMinimumSize(kPictureSize / 2);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    QSize sizeHint() const override { return kPictureSize; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Fits the widget while keeping the 560:320 shape. In an 800x400 widget it becomes
        // 700x400, drawn from x 50.
        QSize size = kPictureSize.scaled(this->size(), Qt::KeepAspectRatio);
        // Centred horizontally, at the top.
        const QRect target(QPoint((width() - size.width()) / 2, 0), size);
        m_svg.render(&painter, target);
    }

private:
    QSvgRenderer m_svg;
};

// Right-aligned, so each caption sits against the display it introduces in the grid's second
// column.
QLabel* caption(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

} // namespace

SplashWindow::SplashWindow(AboutWindowModel& fields, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_fields(fields) {
    // bindWidgets includes the window itself, so this name pairs it with the TForm1 field. As a
    // window it is not shown or hidden by that binding, which is why visibleChanged is connected
    // by hand below.
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Veltrix"));
    // Without auto-fill the white window colour set below would not be painted behind the
    // children.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 6);
    auto* top = new QHBoxLayout;
    top->addWidget(new SplashPicture(this), 1);

    // The about page: the version text, the web addresses and the update controls. Their captions
    // come and go with them: the box shows when the version text does.
    auto* aboutBox = new QWidget(this);
    auto* about = new QVBoxLayout(aboutBox);
    about->setContentsMargins(0, 0, 0, 0);
    auto* versionInfo = memo(QStringLiteral("VersionInfo"), aboutBox);
    versionInfo->setMinimumSize(520, 300);
    versionInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont mono(QStringLiteral("monospace"));
    mono.setStyleHint(QFont::TypeWriter);
    versionInfo->setFont(mono);
    about->addWidget(versionInfo, 1);
    auto* grid = new QGridLayout;
    grid->addWidget(caption(QStringLiteral("version on the web"), aboutBox), 0, 0);
    grid->addWidget(display(QStringLiteral("dspSofwareVersionAvaialbleOnWebPage"), aboutBox), 0, 1);
    grid->addWidget(caption(QStringLiteral("new program"), aboutBox), 1, 0);
    grid->addWidget(display(QStringLiteral("DownloadURL"), aboutBox), 1, 1);
    grid->addWidget(caption(QStringLiteral("this program"), aboutBox), 2, 0);
    grid->addWidget(display(QStringLiteral("dspLocalFileName"), aboutBox), 2, 1);
    about->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(button(QStringLiteral("GetDHKCSoftwareVersionWebPage"),
                              QStringLiteral("Download full installation file"), aboutBox));
    buttons->addWidget(button(QStringLiteral("UpdateDHKCSoftwareVersionWebPage"),
                              QStringLiteral("Update software"), aboutBox));
    buttons->addWidget(button(QStringLiteral("btnCancelDownload"), QStringLiteral("Cancel"), aboutBox));
    buttons->addWidget(button(QStringLiteral("Close"), QStringLiteral("Exit"), aboutBox));
    about->addLayout(buttons);
    auto* progress = named<QProgressBar>(QStringLiteral("dspDownLoadProgress"), aboutBox);
    about->addWidget(progress);
    auto* page = memo(QStringLiteral("Memo2"), aboutBox);
    page->setMaximumHeight(80);
    about->addWidget(page);
    top->addWidget(aboutBox);
    outer->addLayout(top, 1);

    auto* status = named<QLabel>(QStringLiteral("dspDownloadStatus"), this);
    status->setAlignment(Qt::AlignCenter);
    status->setFrameShape(QFrame::StyledPanel);
    outer->addWidget(status);

    // Must come after every named control is built, because only the widgets present now are bound
    // and have their labels named.
    bindWidgets(this, m_fields.window());
    Field& window = m_fields.TForm1;
    // The caption names the computer and the user.
    QObject::connect(&window, &Field::textChanged, this, [this](const QString& t) { setWindowTitle(t); });
    QObject::connect(&window, &Field::visibleChanged, this, &QWidget::setVisible);
    // Splash and about page differ in size: the window fits what it shows.
    Field& versionText = m_fields.VersionInfo;
    aboutBox->setVisible(versionText.visible());
    QObject::connect(&versionText, &Field::visibleChanged, aboutBox, [this, aboutBox](bool shown) {
        aboutBox->setVisible(shown);
        // Deferred to the event loop, so the resize runs after the visibility change has been
        // handled, not inside the field's signal.
        QTimer::singleShot(0, this, [this]() { fitToContent(); });
    });
    fitToContent();
}

void SplashWindow::fitToContent() {
    const bool aboutPage = m_fields.VersionInfo.visible();
    // The about page asks for 1180x640. The picture alone asks for 580x336: 560x320 plus the outer
    // margins, 10+10 across and 10+6 down.
    QRect wanted(QPoint(), aboutPage ? QSize(1180, 640) : kPictureSize + QSize(20, 16));
    if (QScreen* s = screen()) {
        const QRect available = s->availableGeometry();
        // Fitted to the screen's free area, then centred on it.
        wanted = WindowPlacement::fitted(wanted, available);
        wanted.moveCenter(available.center());
    }
    // Without a screen, the window goes to the top-left corner at the unfitted size.
    resize(wanted.size());
    move(wanted.topLeft());
}

} // namespace veltrix::ui
