#pragma once

class QWidget;

namespace veltrix {
struct StartPageModel;
}

namespace veltrix::ui {

// The wizard's "Start" page: the panels pOpenProject, pProjectName, pScanSiteNumbers, pCountryCode
// and pManuals with their controls, named for binding to the main window's fields.
void buildStartPage(QWidget* page, StartPageModel& model);

} // namespace veltrix::ui
