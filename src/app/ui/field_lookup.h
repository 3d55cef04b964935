#pragma once

#include "app/field.h"

namespace veltrix {

// Finds a window's fields and handlers by the name of their control: what the view's binder needs to
// pair widgets with fields, and what the window contract checks. The logic never uses it; it holds the
// page models' typed members. UI thread.
class FieldLookup {
public:
    explicit FieldLookup(FieldRegistry& window) : m_window(window) {}

    // The declared field of this name (any case), or none.
    Field* find(const QString& name) const { return m_window.lookup(name); }
    bool hasHandler(const QString& handlerName) const {
        return m_window.m_handlers.contains(handlerName.toLower());
    }
    // Why a push button has no handler, or an empty text when it should have one.
    QString inertReason(const QString& name) const { return m_window.m_inert.value(name.toLower()); }
    bool trigger(const QString& handlerName) const { return m_window.triggerNamed(handlerName); }
    // Every handler registered, by its name in lower case.
    QStringList handlerNames() const { return m_window.m_handlers.keys(); }
    // Whether a handler name is a window-level event's rather than a control's.
    bool isWindowEvent(const QString& handlerName) const {
        return m_window.m_events.contains(handlerName.toLower());
    }

private:
    FieldRegistry& m_window;
};

} // namespace veltrix
