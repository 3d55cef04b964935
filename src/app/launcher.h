#pragma once

#include <QString>
#include <QStringList>

namespace veltrix {

// Opens a file or a web address with the desktop's handler for it (a manual, the instruction video).
// The view layer supplies the real one; tests record what would have been opened.
class Launcher {
public:
    virtual ~Launcher() = default;
    // Returns whether a handler took it.
    virtual bool openUrl(const QString& url) = 0;
    virtual bool openFile(const QString& path) = 0;
};

// Records instead of launching: what tests give the logic.
class RecordingLauncher : public Launcher {
public:
    QStringList urls;
    QStringList files;
    // Whether a handler takes what is opened; false stands for a desktop without one.
    bool handled = true;
    bool openUrl(const QString& url) override {
        urls << url;
        return handled;
    }
    bool openFile(const QString& path) override {
        files << path;
        return handled;
    }
};

} // namespace veltrix
