#include "app/ui/binder.h"

#include "app/ui/accessible_names.h"
#include "app/ui/field_lookup.h"
#include "app/ui/translation.h"
#include "app/ui/widgets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

#include <cmath>
#include <type_traits>

namespace veltrix::ui {

namespace {

const char* kBoundProperty = "veltrixBound";

// Shows a memo field's lines. Lines that arrive in a burst (a stream of received frames) are laid out
// together, at most ten times a second, not once each: laying out text is the costly part of a log, and
// nobody reads a log faster.
class MemoLines : public QObject {
public:
    MemoLines(QPlainTextEdit* memo, const Field& field) : QObject(memo), m_memo(memo), m_field(field) {
        reset();
    }
    void reset() {
        m_pending.clear();
        m_memo->setPlainText(m_field.items().join(QLatin1Char('\n')));
    }
    void append(const QString& line) {
        if (m_pending.isEmpty()) QTimer::singleShot(kFlushMs, this, [this]() { flush(); });
        m_pending << line;
    }

private:
    static constexpr int kFlushMs = 100;

    void flush() {
        if (m_pending.isEmpty()) return;
        m_memo->appendPlainText(m_pending.join(QLatin1Char('\n')));
        m_pending.clear();
    }

    QPlainTextEdit* m_memo;
    const Field& m_field;
    QStringList m_pending;
};

// Remembers which row was current when the mouse went down, before the list moves its current row.
class RowAtPress : public QObject {
public:
    explicit RowAtPress(QListWidget* list) : QObject(list), m_list(list) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) row = m_list->currentRow();
        return QObject::eventFilter(watched, event);
    }
    int row = -1;

private:
    QListWidget* m_list;
};

// Forwards double clicks on memos to "<name>DblClick".
class DoubleClickFilter : public QObject {
public:
    DoubleClickFilter(FieldRegistry& fields, Field& field, QObject* parent)
        : QObject(parent), m_fields(fields), m_field(field) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick) m_fields.trigger(m_field, Event::DblClick);
        return QObject::eventFilter(watched, event);
    }

private:
    FieldRegistry& m_fields;
    Field& m_field;
};

void applyColours(QWidget* w, const Field& f) {
    if (auto* bar = qobject_cast<QProgressBar*>(w)) {
        // A bar's colour is its filled part's: the empty part stays as it is, and the caption stays
        // readable on both.
        const QColor fill(f.color());
        if (!fill.isValid()) {
            bar->setPalette(QPalette()); // the window's own again
            return;
        }
        QPalette palette = bar->palette();
        palette.setColor(QPalette::Highlight, fill);
        palette.setColor(QPalette::HighlightedText, readableTextOn(fill));
        bar->setPalette(palette);
        return;
    }
    QString style;
    if (!f.color().isEmpty()) style += QStringLiteral("background-color: %1;").arg(f.color());
    // Text that the logic gives no colour of its own is black or white, whichever reads better on
    // the background: the style's own text colour on a red panel can be all but invisible.
    QString text = f.textColor();
    if (text.isEmpty() && QColor(f.color()).isValid()) text = readableTextOn(QColor(f.color())).name();
    // A text colour of the logic's own keeps its hue but is darkened (or lightened) until it reads on
    // the background: red or green text on a white edit is too faint as it is.
    if (!text.isEmpty() && QColor(text).isValid()) {
        const QColor background =
            QColor(f.color()).isValid() ? QColor(f.color()) : w->palette().color(w->backgroundRole());
        text = readableColour(QColor(text), background).name();
    }
    if (!text.isEmpty()) style += QStringLiteral("color: %1;").arg(text);
    w->setStyleSheet(
        style.isEmpty()
            ? QString()
            : QStringLiteral("%1 { %2 }").arg(QString::fromLatin1(w->metaObject()->className()), style));
}
// A control that disables itself while it works (a command's button) would pass the keyboard to
// the next control, which may act on it (a list chooses its first row when it gets the focus). The
// focus is parked instead and given back when the control is enabled again, if nothing else took it.
void setEnabledKeepingFocus(QWidget* w, bool enabled) {
    static const char* const kParked = "veltrixParkedFocus";
    if (!enabled && w->hasFocus()) {
        w->setProperty(kParked, true);
        if (QWidget* window = w->window()) window->setFocus(Qt::OtherFocusReason);
    }
    w->setEnabled(enabled);
    if (enabled && w->property(kParked).toBool()) {
        w->setProperty(kParked, QVariant());
        QWidget* window = w->window();
        if (window && (!QApplication::focusWidget() || QApplication::focusWidget() == window))
            w->setFocus(Qt::OtherFocusReason);
    }
}

void bindCommon(QWidget* w, Field& f) {
    // Pages of a page control are shown by the control, windows by their owner.
    const bool isPage = qobject_cast<QStackedWidget*>(w->parentWidget()) != nullptr;
    if (!isPage && !w->isWindow()) {
        w->setVisible(f.visible());
        QObject::connect(&f, &Field::visibleChanged, w, &QWidget::setVisible);
    }
    w->setEnabled(f.enabled());
    QObject::connect(&f, &Field::enabledChanged, w,
                     [w](bool enabled) { setEnabledKeepingFocus(w, enabled); });
    if (!f.toolTip().isEmpty()) w->setToolTip(f.toolTip());
    QObject::connect(&f, &Field::toolTipChanged, w, &QWidget::setToolTip);
    if (!f.color().isEmpty() || !f.textColor().isEmpty()) applyColours(w, f);
    QObject::connect(&f, &Field::colorChanged, w, [w, &f]() { applyColours(w, f); });
    QObject::connect(&f, &Field::textColorChanged, w, [w, &f]() { applyColours(w, f); });
}

// Edits show the field's text always; captions only once the logic has given one.
// A button with an Alt+letter keeps it in every caption the logic gives.
template <typename W> void syncText(W* w, Field& f, bool caption) {
    // Captions and displays read in the window's language; what a person types never changes.
    const auto shown = [w, caption](const QString& t) {
        QString s = t;
        if constexpr (std::is_base_of_v<QAbstractButton, W>) {
            const QVariant letter = w->property("mnemonic");
            if (letter.isValid() && !t.isEmpty()) s = withMnemonicOn(t, letter.toChar());
        }
        bool translated = caption;
        if constexpr (std::is_base_of_v<QLineEdit, W>) translated = w->isReadOnly();
        return translated ? shownText(w, s) : s;
    };
    if (!caption || f.hasText()) w->setText(shown(f.text()));
    QObject::connect(&f, &Field::textChanged, w, [w, shown](const QString& t) {
        const QString s = shown(t);
        if (w->text() != s) w->setText(s);
    });
}

// Brings the list's rows to the field's lines, changing only the rows that differ.
void updateRows(QListWidget* w, const QStringList& lines) {
    QSignalBlocker block(w);
    const int common = std::min<int>(w->count(), int(lines.size()));
    for (int i = 0; i < common; ++i)
        if (w->item(i)->text() != lines.at(i)) w->item(i)->setText(lines.at(i));
    while (w->count() > lines.size())
        delete w->takeItem(w->count() - 1);
    for (int i = common; i < lines.size(); ++i)
        w->addItem(lines.at(i));
}

void syncItems(QListWidget* w, Field& f) {
    auto refresh = [w, &f]() {
        updateRows(w, f.items());
        QSignalBlocker block(w);
        w->setCurrentRow(f.index());
    };
    refresh();
    QObject::connect(&f, &Field::itemsChanged, w, refresh);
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
        w->clear();
        w->addItems(f.items());
        w->setCurrentIndex(f.index());
        if (w->isEditable()) w->setEditText(f.text());
        retranslate(w); // choices of the program's own read in the window's language
    };
    refill();
    QObject::connect(&f, &Field::itemsChanged, w, refill);
    QObject::connect(&f, &Field::indexChanged, w, [w](int i) {
        QSignalBlocker block(w);
        w->setCurrentIndex(i);
    });
    QObject::connect(&f, &Field::textChanged, w, [w, &f](const QString& t) {
        if (w->currentText() == t) return;
        QSignalBlocker block(w);
        const int i = w->isEditable() ? w->findText(t) : int(f.items().indexOf(t));
        if (i >= 0)
            w->setCurrentIndex(i);
        else if (w->isEditable())
            w->setEditText(t);
    });
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableColour(const QColor& text, const QColor& background) {
    constexpr double kReadable = 4.5;
    const bool darken = contrastRatio(background, Qt::black) >= contrastRatio(background, Qt::white);
    QColor c = text;
    for (int step = 0; step < 20 && contrastRatio(c, background) < kReadable; ++step)
        c = darken ? c.darker(115) : c.lighter(115);
    return contrastRatio(c, background) < kReadable ? readableTextOn(background) : c;
}

QColor readableTextOn(const QColor& background) {
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(background, black) >= contrastRatio(background, white) ? black : white;
}

// One binding per kind of control: the field's state into the widget, the widget's events to the
// handlers.
namespace {

void bindEdit(QLineEdit* edit, Field& f, FieldRegistry& fields) {
    syncText(edit, f, false);
    QObject::connect(edit, &QLineEdit::textEdited, &f, [&f, &fields](const QString& t) {
        f.setText(t);
        fields.trigger(f, Event::Change);
    });
    QObject::connect(edit, &QLineEdit::editingFinished, &f,
                     [&f, &fields]() { fields.trigger(f, Event::Exit); });
    QObject::connect(edit, &QLineEdit::returnPressed, &f,
                     [&f, &fields]() { fields.trigger(f, Event::KeyPress); });
}

void bindCheckBox(QCheckBox* check, Field& f, FieldRegistry& fields) {
    syncText(check, f, true);
    check->setChecked(f.checked());
    QObject::connect(&f, &Field::checkedChanged, check, [check](bool c) {
        QSignalBlocker block(check);
        check->setChecked(c);
    });
    QObject::connect(check, &QCheckBox::toggled, &f, [&f](bool c) { f.setChecked(c); });
    QObject::connect(check, &QCheckBox::clicked, &f, [&f, &fields]() { fields.trigger(f, Event::Click); });
}

void bindButton(QAbstractButton* button, Field& f, FieldRegistry& fields) {
    syncText(button, f, true);
    QObject::connect(button, &QAbstractButton::clicked, &f,
                     [&f, &fields]() { fields.trigger(f, Event::Click); });
}

void bindMemo(QPlainTextEdit* memo, Field& f, FieldRegistry& fields) {
    auto* lines = new MemoLines(memo, f);
    QObject::connect(&f, &Field::itemsChanged, lines, &MemoLines::reset);
    QObject::connect(&f, &Field::appended, lines, &MemoLines::append);
    memo->viewport()->installEventFilter(new DoubleClickFilter(fields, f, memo));
}

void bindList(QListWidget* list, Field& f, FieldRegistry& fields) {
    syncItems(list, f);
    // Any change of the current item chooses it, by mouse or by keyboard; a click on the item
    // that was already current chooses it again.
    QObject::connect(list, &QListWidget::currentRowChanged, &f, [&f, &fields](int row) {
        f.setIndex(row);
        fields.trigger(f, Event::Click);
    });
    auto* press = new RowAtPress(list);
    list->viewport()->installEventFilter(press);
    QObject::connect(list, &QListWidget::itemClicked, &f, [&f, &fields, list, press](QListWidgetItem* item) {
        if (list->row(item) == press->row) fields.trigger(f, Event::Click);
    });
    QObject::connect(list, &QListWidget::itemDoubleClicked, &f,
                     [&f, &fields]() { fields.trigger(f, Event::DblClick); });
}

void bindCombo(QComboBox* combo, Field& f, FieldRegistry& fields) {
    syncItems(combo, f);
    QObject::connect(combo, &QComboBox::currentIndexChanged, &f, [&f, &fields, combo](int i) {
        f.setIndex(i);
        // A fixed choice is read back as the logic gave it, not as the window's language shows it.
        f.setText(combo->isEditable() ? combo->currentText() : f.items().value(i));
        fields.trigger(f, Event::Change);
    });
    QObject::connect(combo, &QComboBox::editTextChanged, &f, [&f](const QString& t) { f.setText(t); });
}

void bindPages(QTabWidget* tabs, Field& f, FieldRegistry& fields) {
    if (f.index() >= 0) tabs->setCurrentIndex(f.index());
    QObject::connect(&f, &Field::indexChanged, tabs, [tabs](int i) {
        if (i >= 0) tabs->setCurrentIndex(i);
    });
    QObject::connect(tabs, &QTabWidget::currentChanged, &f, [&f, &fields](int i) {
        f.setIndex(i);
        fields.trigger(f, Event::Change);
    });
}

void bindProgress(QProgressBar* bar, Field& f) {
    // The field's text is the bar's caption ("Connect all: device 2 of 8 ...").
    bar->setRange(f.minimum(), f.maximum());
    bar->setValue(f.position());
    bar->setFormat(f.text());
    bar->setTextVisible(true);
    QObject::connect(&f, &Field::rangeChanged, bar, [bar](int lo, int hi) { bar->setRange(lo, hi); });
    QObject::connect(&f, &Field::positionChanged, bar, &QProgressBar::setValue);
    QObject::connect(&f, &Field::textChanged, bar, &QProgressBar::setFormat);
}

void bindSlider(QAbstractSlider* slider, Field& f, FieldRegistry& fields) {
    slider->setRange(f.minimum(), f.maximum());
    slider->setValue(f.position());
    QObject::connect(&f, &Field::rangeChanged, slider, [slider](int lo, int hi) {
        QSignalBlocker block(slider);
        slider->setRange(lo, hi);
    });
    QObject::connect(&f, &Field::positionChanged, slider, [slider](int v) {
        QSignalBlocker block(slider);
        slider->setValue(v);
    });
    // The logic sees every move, by mouse, wheel or arrow keys, as the slider's change.
    QObject::connect(slider, &QAbstractSlider::valueChanged, &f, [&f, &fields](int v) {
        f.setPosition(v);
        fields.trigger(f, Event::Change);
    });
}

void bindText(QTextEdit* text, Field& f) {
    text->setPlainText(f.text());
    QObject::connect(&f, &Field::textChanged, text, [text](const QString& t) { text->setPlainText(t); });
}

} // namespace

void bindWidget(QWidget* w, Field& f, FieldRegistry& fields) {
    if (w->property(kBoundProperty).toBool()) return;
    w->setProperty(kBoundProperty, true);
    bindCommon(w, f);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        bindEdit(edit, f, fields);
    else if (auto* label = qobject_cast<QLabel*>(w))
        syncText(label, f, true);
    else if (auto* check = qobject_cast<QCheckBox*>(w))
        bindCheckBox(check, f, fields);
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        bindButton(button, f, fields);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        bindMemo(memo, f, fields);
    else if (auto* list = qobject_cast<QListWidget*>(w))
        bindList(list, f, fields);
    else if (auto* combo = qobject_cast<QComboBox*>(w))
        bindCombo(combo, f, fields);
    else if (auto* tabs = qobject_cast<QTabWidget*>(w))
        bindPages(tabs, f, fields);
    else if (auto* bar = qobject_cast<QProgressBar*>(w))
        bindProgress(bar, f);
    else if (auto* slider = qobject_cast<QAbstractSlider*>(w))
        bindSlider(slider, f, fields);
    else if (auto* text = qobject_cast<QTextEdit*>(w))
        bindText(text, f);
}

bool isQtInternal(const QWidget* w) {
    if (w->objectName().startsWith(QLatin1String("qt_"))) return true;
    // Parts that composite widgets make for themselves: a tab bar's scroll buttons, a combo's edit
    // and popup, a spin box's edit, an item view's editors and headers.
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (qobject_cast<const QTabBar*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QAbstractItemView*>(p))
            return true;
        if (p->isWindow()) break;
    }
    return false;
}

void bindWidgets(QWidget* root, FieldRegistry& fields) {
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (w->objectName().isEmpty() || isQtInternal(w)) continue;
        // Only declared controls are bound; the window's contract test names any other.
        if (Field* f = FieldLookup(fields).find(w->objectName())) bindWidget(w, *f, fields);
    }
    // A bound window is one a technician uses: a screen reader names its inputs by their labels.
    nameInputsByTheirLabels(root);
    retranslate(root);
}

} // namespace veltrix::ui
