/*
 * Sizes and places top-level windows inside the screen's available area and, once a settings file
 * is set, stores each window's place as "x,y,width,height[,max]" under its own key. manage() reads
 * the stored text through parse(), fits it with fitted() to the screen under its centre, or else
 * places the preferred size by alignment. It then attaches a WindowPlacement parented to the
 * window, whose event filter calls save() 800 ms after moves settle, or at once on hide or close.
 * The file path is one static shared by every window, so a window managed before rememberIn() gets
 * no stored place but still saves once a file is set.
 */
#include "app/ui/window_placement.h"

#include "app/settings.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace veltrix::ui {

namespace {

// Empty means nothing is read or written; windows are still fitted.
QString& storeFile() {
    static QString file;
    return file;
}

// Room the window manager's title bar and borders take around the client area.
constexpr int kFrameHeight = 32;
constexpr int kFrameWidth = 8;

// A point outside every screen, such as a stored place on a screen no longer attached, falls back
// to the primary screen; the result can still be null when there is no screen.
QScreen* screenAt(const QPoint& point) {
    if (QScreen* s = QGuiApplication::screenAt(point)) return s;
    return QGuiApplication::primaryScreen();
}

} // namespace

void WindowPlacement::rememberIn(const QString& settingsFile) {
    storeFile() = settingsFile;
}

QString WindowPlacement::settingsFile() {
    return storeFile();
}

// Example: available 0,0 1024x768 and wanted 900,100 400x900 give a height of 768-32=736,
// right=1023-8-400+1=616 and bottom=0, so the result is 616,0 400x736. An invalid area leaves
// `wanted` as it is; the max() keeps each clamp's upper bound from falling below its lower one.
QRect WindowPlacement::fitted(QRect wanted, const QRect& available) {
    if (!available.isValid()) return wanted;
    wanted.setWidth(std::min(wanted.width(), available.width() - kFrameWidth));
    wanted.setHeight(std::min(wanted.height(), available.height() - kFrameHeight));
    const int right = available.right() - kFrameWidth - wanted.width() + 1;
    const int bottom = available.bottom() - kFrameHeight - wanted.height() + 1;
    wanted.moveTo(std::clamp(wanted.x(), available.left(), std::max(available.left(), right)),
                  std::clamp(wanted.y(), available.top(), std::max(available.top(), bottom)));
    return wanted;
}

// "100, 50, 800,600,max" gives 100,50 800x600 and maximized; a fifth part other than "max" leaves
// it false. `maximized` is cleared first, so it is never left true on a failure.
QRect WindowPlacement::parse(const QString& text, bool* maximized) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (maximized) *maximized = false;
    if (parts.size() < 4 || parts.size() > 5) return {};
    int v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts.at(i).trimmed().toInt(&ok);
        if (!ok) return {};
    }
    // A zero or negative size makes the result invalid, so manage() falls back to the preferred
    // size.
    if (v[2] <= 0 || v[3] <= 0) return {};
    if (maximized && parts.size() == 5) *maximized = parts.at(4).trimmed() == QLatin1String("max");
    return QRect(v[0], v[1], v[2], v[3]);
}

void WindowPlacement::manage(QWidget* window, const QString& key, QSize preferred, Qt::Alignment where) {
    bool maximized = false;
    QRect wanted;
    if (!storeFile().isEmpty())
        wanted = parse(Settings(storeFile()).value(QLatin1String(kSection), key, {}), &maximized);
    if (wanted.isValid()) {
        // The screen that holds the stored centre keeps a window on a second monitor there.
        QScreen* screen = screenAt(wanted.center());
        wanted = fitted(wanted, screen ? screen->availableGeometry() : QRect());
    } else {
        QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        const QRect available = screen ? screen->availableGeometry() : QRect();
        // Example: 600x400 on 0,0 1024x768 with AlignCenter gives an outer 608x432, placed at
        // 208,168.
        wanted = fitted(QRect(QPoint(), preferred), available);
        // Placed by `where` within the screen, the frame included.
        const QSize outer = wanted.size() + QSize(kFrameWidth, kFrameHeight);
        QPoint at = available.topLeft();
        if (where & Qt::AlignHCenter) at.rx() += (available.width() - outer.width()) / 2;
        if (where & Qt::AlignRight) at.rx() += available.width() - outer.width();
        if (where & Qt::AlignVCenter) at.ry() += (available.height() - outer.height()) / 2;
        if (where & Qt::AlignBottom) at.ry() += available.height() - outer.height();
        wanted.moveTo(at);
    }
    // resize() takes the client size and move() the frame's top-left, the same pair that save()
    // writes.
    window->resize(wanted.size());
    window->move(wanted.topLeft());
    // Maximizing after the normal geometry is set lets a restore return to the stored place.
    if (maximized) window->setWindowState(window->windowState() | Qt::WindowMaximized);
    // Parented to the window, the placement object is deleted with it.
    new WindowPlacement(window, key);
}

WindowPlacement::WindowPlacement(QWidget* window, QString key)
    : QObject(window), m_window(window), m_key(std::move(key)), m_delay(new QTimer(this)) {
    // A drag sends many moves: the place is written once it has settled.
    m_delay->setSingleShot(true);
    m_delay->setInterval(800);
    connect(m_delay, &QTimer::timeout, this, &WindowPlacement::save);
    window->installEventFilter(this);
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Show:
            // Moves and resizes before the first show come from manage() itself and are not
            // recorded.
            m_shown = true;
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            // start() restarts a running timer, so the write comes 800 ms after the last event.
            if (m_shown) m_delay->start();
            break;
        case QEvent::Hide:
        case QEvent::Close:
            if (m_shown) save();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowPlacement::save() {
    // Stopping the timer keeps a pending save from repeating this one.
    m_delay->stop();
    // A minimized window keeps the last place written before it.
    if (storeFile().isEmpty() || m_window->isMinimized()) return;
    const bool maximized = m_window->isMaximized() || m_window->isFullScreen();
    // While maximized, the normal geometry is stored, so a restore next time returns to it.
    const QRect normal = maximized ? m_window->normalGeometry() : m_window->geometry();
    // The frame's top-left, as move() takes it, with the client size.
    const QPoint at = maximized ? normal.topLeft() : m_window->pos();
    QString text =
        QStringLiteral("%1,%2,%3,%4").arg(at.x()).arg(at.y()).arg(normal.width()).arg(normal.height());
    if (maximized) text += QStringLiteral(",max");
    Settings settings(storeFile());
    // Skips the write when the stored text is already the same.
    if (settings.value(QLatin1String(kSection), m_key, {}) == text) return;
    settings.setValue(QLatin1String(kSection), m_key, text);
}

} // namespace veltrix::ui
