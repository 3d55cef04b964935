#pragma once

#include <QList>
#include <QWidget>

#include <memory>
#include <vector>

namespace veltrix {
class Application;
}

namespace veltrix::ui {

// Every window of the program, each with all its pages built, hidden: for a caller that reaches all
// their controls at once (the texts to translate, the checks of those translations). The main window
// comes first.
std::vector<std::unique_ptr<QWidget>> buildEveryWindow(Application& app);

} // namespace veltrix::ui
