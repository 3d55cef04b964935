#pragma once

class QWidget;

namespace veltrix {
class FieldRegistry;
class UploadState;
} // namespace veltrix

namespace veltrix::ui {

// The run controls of the page "upload to products", as a column beside its product list: "Start"
// and "Stop", one button per phase with the panel that shows its result, the progress of a run and
// the RF log, and "Retry failed" with the table of each device's steps (shown from `state`); also the
// hidden buttons of the single-device steps. Every control is named for binding to the main window's
// fields.
void buildUploadRunPanel(QWidget* uploadPage, UploadState& state);

// The tab "finetuning + reporting": its page control PageControl5 with seven pages, of which the two
// that start and stop fine-tuning mode are filled here; the others are left empty for their views.
void buildFineTuningTab(QWidget* tab);

} // namespace veltrix::ui
