#pragma once

class QWidget;

namespace veltrix {
class FieldRegistry;
}

namespace veltrix::ui {

// The pages of the tab "finetuning + reporting" where the job is described and the measured flows
// entered: "1) General information" (the client and installer fields), "3) Input data ref units" and
// "4) Input data valves" (four room rows of four unit or valve boxes, paging and totals) and
// "6) Place id label" (the label pictures of the exhaust box types). Every control is named for
// binding to the main window's fields; a missing page is skipped.
void buildMeasurementPages(QWidget* generalPage, QWidget* refUnitsPage, QWidget* valvesPage,
                           QWidget* labelPage);

} // namespace veltrix::ui
