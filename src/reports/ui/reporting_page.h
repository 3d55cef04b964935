#pragma once

class QWidget;

namespace veltrix::ui {

// The page "7) Reporting": the buttons that preview or save the auditor and the product report, and
// "Saved Reports " with the list FileListBox2 and its buttons, named for binding to the main window's
// fields.
void buildReportingPage(QWidget* page);

} // namespace veltrix::ui
