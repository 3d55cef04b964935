#pragma once

#include "app/launcher.h"

namespace veltrix::ui {

// Opens files and web addresses with the desktop's associated program (QDesktopServices).
class DesktopLauncher : public Launcher {
public:
    bool openUrl(const QString& url) override;
    bool openFile(const QString& path) override;
};

} // namespace veltrix::ui
