#include "app/ui/qt_dialogs.h"

#include "app/language.h"

#include <QMessageBox>

#include <coroutine>

namespace veltrix::ui {

namespace {

// Suspends the handler until the box is answered; the box is opened window-modal with open(), so no
// nested event loop runs meanwhile.
struct Answer {
    QMessageBox* box;
    int result = QMessageBox::NoButton;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
        QObject::connect(
            box, &QMessageBox::finished, box,
            [this, handle](int r) {
                result = r;
                handle.resume();
            },
            Qt::SingleShotConnection);
        box->open();
    }
    int await_resume() const noexcept { return result; }
};

QMessageBox* makeBox(QMessageBox::Icon icon, const QString& caption, const QString& text,
                     QMessageBox::StandardButtons buttons, QWidget* parent) {
    // A question the logic asks in English reads in the window's language when it has a fixed text.
    auto* box = new QMessageBox(icon, Language::text(caption), Language::text(text), buttons, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

} // namespace

QCoro::Task<bool> QtDialogs::askYesNo(const QString& text, const QString& caption) {
    QMessageBox* box =
        makeBox(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, m_parent);
    const int result = co_await Answer{box};
    co_return result == QMessageBox::Yes;
}

QCoro::Task<> QtDialogs::inform(const QString& text, const QString& caption) {
    QMessageBox* box = makeBox(QMessageBox::Information, caption, text, QMessageBox::Ok, m_parent);
    co_await Answer{box};
}

} // namespace veltrix::ui
