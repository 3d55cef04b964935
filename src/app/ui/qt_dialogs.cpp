#include "app/ui/qt_dialogs.h"

#include <QCoroSignal>
#include <QMessageBox>
#include <QPointer>

namespace veltrix::ui {

QCoro::Task<bool> QtDialogs::askYesNo(const QString& text, const QString& caption) {
    QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, m_parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    const int result = co_await qCoro(box.data(), &QMessageBox::finished);
    co_return result == QMessageBox::Yes;
}

QCoro::Task<> QtDialogs::inform(const QString& text, const QString& caption) {
    QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::Information, caption, text, QMessageBox::Ok, m_parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    co_await qCoro(box.data(), &QMessageBox::finished);
}

} // namespace veltrix::ui
