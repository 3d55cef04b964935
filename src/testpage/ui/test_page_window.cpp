/*
 * Builds a bare TBCCAF window holding only a read-only Message line, bound by name to the given
 * registry.
 */
#include "testpage/ui/test_page_window.h"

#include "app/field.h"
#include "app/ui/binder.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace veltrix::ui {

TestPageWindow::TestPageWindow(FieldRegistry& fields, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("TBCCAF"));
    setWindowTitle(QStringLiteral("Test page"));
    auto* layout = new QVBoxLayout(this);
    auto* message = new QLineEdit(this);
    message->setObjectName(QStringLiteral("Message"));
    message->setReadOnly(true);
    layout->addWidget(message);
    // The stretch keeps the message line at the top as the window grows.
    layout->addStretch(1);
    resize(900, 600);
    bindWidgets(this, fields);
}

} // namespace veltrix::ui
