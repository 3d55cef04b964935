#include "app/ui/binder.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>

namespace veltrix::ui {

namespace {

const char* kBoundProperty = "veltrixBound";

// Forwards double clicks on memos to "<name>DblClick".
class DoubleClickFilter : public QObject {
public:
    DoubleClickFilter(FieldRegistry& fields, QString handler, QObject* parent)
        : QObject(parent), m_fields(fields), m_handler(std::move(handler)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick) m_fields.trigger(m_handler);
        return QObject::eventFilter(watched, event);
    }

private:
    FieldRegistry& m_fields;
    QString m_handler;
};

void applyColours(QWidget* w, const Field& f) {
    QString style;
    if (!f.color().isEmpty()) style += QStringLiteral("background-color: %1;").arg(f.color());
    if (!f.textColor().isEmpty()) style += QStringLiteral("color: %1;").arg(f.textColor());
    w->setStyleSheet(
        style.isEmpty()
            ? QString()
            : QStringLiteral("%1 { %2 }").arg(QString::fromLatin1(w->metaObject()->className()), style));
}

void bindCommon(QWidget* w, Field& f) {
    // Pages of a page control are shown by the control, not by their own flag.
    const bool isPage = qobject_cast<QStackedWidget*>(w->parentWidget()) != nullptr;
    if (!isPage && !w->isWindow()) {
        if (!f.visible())
            w->setVisible(false);
        else
            f.setVisible(!w->isHidden());
        QObject::connect(&f, &Field::visibleChanged, w, &QWidget::setVisible);
    }
    if (!f.enabled())
        w->setEnabled(false);
    else
        f.setEnabled(w->isEnabled());
    QObject::connect(&f, &Field::enabledChanged, w, &QWidget::setEnabled);
    if (!f.color().isEmpty() || !f.textColor().isEmpty()) applyColours(w, f);
    QObject::connect(&f, &Field::colorChanged, w, [w, &f]() { applyColours(w, f); });
    QObject::connect(&f, &Field::textColorChanged, w, [w, &f]() { applyColours(w, f); });
}

template <typename W> void syncText(W* w, Field& f) {
    if (!f.text().isEmpty())
        w->setText(f.text());
    else
        f.setText(w->text());
    QObject::connect(&f, &Field::textChanged, w, [w](const QString& t) {
        if (w->text() != t) w->setText(t);
    });
}

void syncItems(QListWidget* w, Field& f) {
    auto refill = [w, &f]() {
        QSignalBlocker block(w);
        w->clear();
        w->addItems(f.items());
        w->setCurrentRow(f.index());
    };
    if (f.items().isEmpty() && w->count() > 0) {
        QStringList items;
        for (int i = 0; i < w->count(); ++i)
            items << w->item(i)->text();
        f.setItems(items);
        f.setIndex(w->currentRow());
    } else {
        refill();
    }
    QObject::connect(&f, &Field::itemsChanged, w, refill);
    QObject::connect(&f, &Field::appended, w, [w](const QString& line) {
        QSignalBlocker block(w);
        w->addItem(line);
    });
    QObject::connect(&f, &Field::indexChanged, w, [w](int i) {
        QSignalBlocker block(w);
        w->setCurrentRow(i);
    });
}

void syncItems(QComboBox* w, Field& f) {
    auto refill = [w, &f]() {
        QSignalBlocker block(w);
        const QString text = w->currentText();
        w->clear();
        w->addItems(f.items());
        w->setCurrentIndex(f.index());
        if (w->isEditable()) w->setEditText(f.text().isEmpty() ? text : f.text());
    };
    if (f.items().isEmpty() && w->count() > 0) {
        QStringList items;
        for (int i = 0; i < w->count(); ++i)
            items << w->itemText(i);
        f.setItems(items);
        f.setIndex(w->currentIndex());
    } else if (!f.items().isEmpty()) {
        refill();
    }
    if (!f.text().isEmpty()) {
        QSignalBlocker block(w);
        w->setCurrentText(f.text());
    } else {
        f.setText(w->currentText());
    }
    QObject::connect(&f, &Field::itemsChanged, w, refill);
    QObject::connect(&f, &Field::indexChanged, w, [w, &f](int i) {
        QSignalBlocker block(w);
        w->setCurrentIndex(i);
        f.setText(w->currentText());
    });
    QObject::connect(&f, &Field::textChanged, w, [w](const QString& t) {
        if (w->currentText() == t) return;
        QSignalBlocker block(w);
        const int i = w->findText(t);
        if (i >= 0)
            w->setCurrentIndex(i);
        else if (w->isEditable())
            w->setEditText(t);
    });
}

} // namespace

void bindWidget(QWidget* w, Field& f, FieldRegistry& fields) {
    if (w->property(kBoundProperty).toBool()) return;
    w->setProperty(kBoundProperty, true);
    const QString name = f.name();
    bindCommon(w, f);

    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        syncText(edit, f);
        QObject::connect(edit, &QLineEdit::textEdited, &f, [&f, &fields, name](const QString& t) {
            f.setText(t);
            fields.trigger(name + QStringLiteral("Change"));
        });
        QObject::connect(edit, &QLineEdit::editingFinished, &f,
                         [&fields, name]() { fields.trigger(name + QStringLiteral("Exit")); });
        QObject::connect(edit, &QLineEdit::returnPressed, &f,
                         [&fields, name]() { fields.trigger(name + QStringLiteral("KeyPress")); });
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        syncText(label, f);
    } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
        if (f.checked())
            check->setChecked(true);
        else
            f.setChecked(check->isChecked());
        QObject::connect(&f, &Field::checkedChanged, check, [check](bool c) {
            QSignalBlocker block(check);
            check->setChecked(c);
        });
        QObject::connect(check, &QCheckBox::toggled, &f, [&f](bool c) { f.setChecked(c); });
        QObject::connect(check, &QCheckBox::clicked, &f,
                         [&fields, name]() { fields.trigger(name + QStringLiteral("Click")); });
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        syncText(button, f);
        QObject::connect(button, &QAbstractButton::clicked, &f,
                         [&fields, name]() { fields.trigger(name + QStringLiteral("Click")); });
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        if (f.items().isEmpty() && !memo->toPlainText().isEmpty())
            f.setItems(memo->toPlainText().split(QLatin1Char('\n')));
        else
            memo->setPlainText(f.items().join(QLatin1Char('\n')));
        QObject::connect(&f, &Field::itemsChanged, memo,
                         [memo, &f]() { memo->setPlainText(f.items().join(QLatin1Char('\n'))); });
        QObject::connect(&f, &Field::appended, memo,
                         [memo](const QString& line) { memo->appendPlainText(line); });
        memo->viewport()->installEventFilter(
            new DoubleClickFilter(fields, name + QStringLiteral("DblClick"), memo));
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        syncItems(list, f);
        QObject::connect(list, &QListWidget::currentRowChanged, &f, [&f](int row) { f.setIndex(row); });
        QObject::connect(list, &QListWidget::itemClicked, &f,
                         [&fields, name]() { fields.trigger(name + QStringLiteral("Click")); });
        QObject::connect(list, &QListWidget::itemDoubleClicked, &f,
                         [&fields, name]() { fields.trigger(name + QStringLiteral("DblClick")); });
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        syncItems(combo, f);
        QObject::connect(combo, &QComboBox::currentIndexChanged, &f, [&f, &fields, combo, name](int i) {
            f.setIndex(i);
            f.setText(combo->currentText());
            fields.trigger(name + QStringLiteral("Change"));
        });
        QObject::connect(combo, &QComboBox::editTextChanged, &f, [&f](const QString& t) { f.setText(t); });
    } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        if (f.index() >= 0) tabs->setCurrentIndex(f.index());
        QStringList captions;
        for (int i = 0; i < tabs->count(); ++i)
            captions << tabs->tabText(i);
        f.setItems(captions);
        f.setIndex(tabs->currentIndex());
        QObject::connect(&f, &Field::indexChanged, tabs, [tabs](int i) {
            if (i >= 0) tabs->setCurrentIndex(i);
        });
        QObject::connect(tabs, &QTabWidget::currentChanged, &f, [&f, &fields, name](int i) {
            f.setIndex(i);
            fields.trigger(name + QStringLiteral("Change"));
        });
    } else if (auto* text = qobject_cast<QTextEdit*>(w)) {
        if (!f.text().isEmpty()) text->setPlainText(f.text());
        QObject::connect(&f, &Field::textChanged, text, [text](const QString& t) { text->setPlainText(t); });
    }
}

void bindWidgets(QWidget* root, FieldRegistry& fields) {
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        const QString name = w->objectName();
        // Qt's own helper widgets carry names starting with "qt_".
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
        bindWidget(w, fields[name], fields);
    }
}

} // namespace veltrix::ui
