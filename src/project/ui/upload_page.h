#pragma once

class QWidget;

namespace veltrix::ui {

// The wizard's "upload to products" page: the products packed for the upload and the address of the
// one chosen, named for binding to the main window's fields.
void buildUploadPage(QWidget* page);

} // namespace veltrix::ui
