#include "app/ui/button_keys.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace veltrix::ui {

namespace {

// Watches the window: a key a focused button leaves unused travels up to it.
class ButtonKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        // Ctrl+Enter and the like stay free for other uses.
        if (key->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) return false;
        auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
        if (!button || button->window() != watched || !button->isEnabled() || !button->isVisible())
            return false;
        // Holding the key down does not start the action again and again.
        if (!key->isAutoRepeat()) button->click();
        return true;
    }
};

} // namespace

void enableButtonKeys(QWidget* window) {
    window->installEventFilter(new ButtonKeys(window));
}

} // namespace veltrix::ui
