#pragma once

#include "app/dialogs.h"

class QWidget;

namespace veltrix::ui {

// Questions and notices as window-modal message boxes opened with open(): the awaiting handler
// resumes when the box is answered, and no nested event loop runs.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }
    QCoro::Task<bool> askYesNo(const QString& text, const QString& caption) override;
    QCoro::Task<> inform(const QString& text, const QString& caption) override;

private:
    QWidget* m_parent;
};

} // namespace veltrix::ui
