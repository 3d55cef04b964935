#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QTimer;
class QWidget;

namespace veltrix::ui {

// Keeps a top-level window inside the screen's available area and, once a settings file is given,
// remembers its size and place there (section "Geometry", one key per window) for the next time it
// opens. A laptop at 1024x768 gets every window on screen; a window moved aside stays aside.
class WindowPlacement : public QObject {
public:
    static constexpr const char* kSection = "Geometry";

    // The settings file that keeps the places; empty: windows are fitted but nothing is remembered.
    static void rememberIn(const QString& settingsFile);
    static QString settingsFile();

    // Sizes and places `window` now (the remembered place, else `preferred` fitted to the screen and
    // placed by `where` within it) and from then on records where the technician puts it.
    static void manage(QWidget* window, const QString& key, QSize preferred,
                       Qt::Alignment where = Qt::AlignCenter);

    // `wanted` (a frame's top-left and the window's size) moved and shrunk until it lies within
    // `available`.
    static QRect fitted(QRect wanted, const QRect& available);
    // "x,y,width,height[,max]" as written for a window; an invalid rectangle when the text is not one.
    static QRect parse(const QString& text, bool* maximized = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowPlacement(QWidget* window, QString key);
    void save();

    QWidget* m_window;
    QString m_key;
    QTimer* m_delay;
    bool m_shown = false;
};

} // namespace veltrix::ui
