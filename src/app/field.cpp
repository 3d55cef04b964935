/*
 * Fields hold the state a control shows, and one registry per window owns them and their handlers.
 * Each Field setter compares the new value with the stored one and emits its change signal only
 * when the value moves. The registry forwards every such signal except range and position to its
 * single fieldChanged signal. For combos, the text and the current index are kept in step, so
 * setting either one recomputes the other. Fields, inert buttons, window events and handlers are
 * all keyed by lowercased name; a handler's key is the control name followed by the event name.
 */
#include "app/field.h"

#include <QtGlobal>

#include <algorithm>

namespace veltrix {

// Maps each kind to a readable name; a value outside the listed enumerators falls through to
// "control".
const char* controlName(Control c) {
    switch (c) {
    case Control::Window:
        return "window";
    case Control::Panel:
        return "panel";
    case Control::Button:
        return "button";
    case Control::CheckBox:
        return "check box";
    case Control::Edit:
        return "edit";
    case Control::Label:
        return "label";
    case Control::List:
        return "list";
    case Control::Combo:
        return "combo";
    case Control::Memo:
        return "memo";
    case Control::Pages:
        return "page control";
    case Control::Grid:
        return "grid";
    case Control::Shape:
        return "shape";
    case Control::Text:
        return "text";
    case Control::Slider:
        return "slider";
    case Control::Progress:
        return "progress bar";
    }
    return "control";
}

// m_hasText starts true only for a non-empty initial text, and the position starts at the minimum.
// A maximum below the minimum is raised to it, so {minimum 10, maximum 5} gives the range 10..10.
Field::Field(const QString& name, Control control, const FieldInit& init, QObject* parent)
    : QObject(parent), m_control(control), m_text(init.text), m_hasText(!init.text.isEmpty()),
      m_checked(init.checked), m_enabled(init.enabled), m_visible(init.visible), m_items(init.items),
      m_lineLimit(init.lineLimit), m_pendingControl(init.pendingControl), m_minimum(init.minimum),
      m_maximum(std::max(init.minimum, init.maximum)), m_position(init.minimum) {
    setObjectName(name);
    // An initial index is kept only when it names an item, except for page controls, whose pages
    // are not items. Otherwise m_index stays -1: with items {a,b}, index 2 gives -1 for a list but
    // 2 for Pages.
    if (init.index >= 0 && (init.index < m_items.size() || m_control == Control::Pages)) m_index = init.index;
    // With an index but no text, a combo takes that item as its text. With a text, the index
    // becomes the item of that text, or -1 when none matches, which overrides any initial index.
    if (m_control == Control::Combo) {
        if (m_index >= 0 && !m_hasText) {
            m_text = m_items.at(m_index);
            m_hasText = true;
        } else if (m_hasText) {
            m_index = int(m_items.indexOf(m_text));
        }
    }
}

// Marks the field as given a text even when the value is equal or empty, so hasText turns true on
// any call. Only a real change emits textChanged.
void Field::setTextOnly(const QString& text) {
    m_hasText = true;
    if (text == m_text) return;
    m_text = text;
    emit textChanged(m_text);
}

void Field::setText(const QString& text) {
    // For a combo, the index is updated and announced before the text, so a listener of
    // indexChanged still sees the old text.
    if (m_control == Control::Combo) {
        // An editable combo may hold a text that is no item: then nothing is selected.
        const int i = int(m_items.indexOf(text));
        if (i != m_index) {
            m_index = i;
            emit indexChanged(i);
        }
    }
    setTextOnly(text);
}

// This setter and the ones below return early on an equal value, so a repeated call emits nothing
// and never reaches the registry's fieldChanged.
void Field::setChecked(bool checked) {
    if (checked == m_checked) return;
    m_checked = checked;
    emit checkedChanged(checked);
}

void Field::setEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    emit enabledChanged(enabled);
}

void Field::setVisible(bool visible) {
    if (visible == m_visible) return;
    m_visible = visible;
    emit visibleChanged(visible);
}

void Field::setColor(const QString& color) {
    if (color == m_color) return;
    m_color = color;
    emit colorChanged(color);
}

void Field::setTextColor(const QString& color) {
    if (color == m_textColor) return;
    m_textColor = color;
    emit textColorChanged(color);
}

void Field::setToolTip(const QString& tip) {
    if (tip == m_toolTip) return;
    m_toolTip = tip;
    emit toolTipChanged(tip);
}

// itemsChanged is emitted even for an identical list. A combo reselects by its text: text "b" with
// new items {a,b} gives index 1. Other controls keep their index if it still fits and fall to -1
// otherwise. indexChanged follows itemsChanged only when the index moved.
void Field::setItems(const QStringList& items) {
    m_items = items;
    int index = m_index;
    if (m_control == Control::Combo)
        index = int(m_items.indexOf(m_text));
    else if (index >= m_items.size())
        index = -1;
    const bool indexMoved = index != m_index;
    m_index = index;
    emit itemsChanged();
    if (indexMoved) emit indexChanged(m_index);
}

void Field::setIndex(int index) {
    // A page control's pages are the view's; any page number is taken and the view keeps to its pages.
    if (index < -1 || (index >= m_items.size() && m_control != Control::Pages)) index = -1;
    if (index != m_index) {
        m_index = index;
        emit indexChanged(index);
    }
    // A valid index copies its item into a combo's text even when the index did not change; -1
    // leaves the text as it is.
    if (m_control == Control::Combo && index >= 0) setTextOnly(m_items.at(index));
}

// setPosition runs even when the range is unchanged, clamping the old position: with position 80,
// setRange(0, 50) emits rangeChanged and then positionChanged(50).
void Field::setRange(int minimum, int maximum) {
    maximum = std::max(minimum, maximum);
    if (minimum != m_minimum || maximum != m_maximum) {
        m_minimum = minimum;
        m_maximum = maximum;
        emit rangeChanged(minimum, maximum);
    }
    setPosition(m_position);
}

void Field::setPosition(int position) {
    // std::clamp needs minimum <= maximum, which both setRange and the constructor keep.
    position = std::clamp(position, m_minimum, m_maximum);
    if (position == m_position) return;
    m_position = position;
    emit positionChanged(position);
}

QString Field::currentItem() const {
    return m_index >= 0 ? m_items.at(m_index) : QString();
}

void Field::append(const QString& line) {
    m_items.append(line);
    // appended is emitted before the limit check, so listeners see the line even when the memo
    // empties right after. With limit 3, the fourth append emits appended and then clear()'s
    // signals.
    emit appended(line);
    // A log that grows past its limit starts over empty.
    if (m_lineLimit > 0 && m_items.size() > m_lineLimit) clear();
}

// A combo keeps its text with no items and index -1; other controls lose their text. indexChanged
// is emitted only when something was selected.
void Field::clear() {
    const bool hadIndex = m_index != -1;
    m_items.clear();
    m_index = -1;
    emit itemsChanged();
    if (hadIndex) emit indexChanged(-1);
    if (m_control != Control::Combo) setTextOnly(QString());
}

const QString FieldRegistry::kNotAvailable = QStringLiteral("Not available yet");

// Gives the event part of a handler key, as in "btnScanClick"; an unlisted value gives an empty
// suffix.
const char* eventName(Event e) {
    switch (e) {
    case Event::Click:
        return "Click";
    case Event::DblClick:
        return "DblClick";
    case Event::Change:
        return "Change";
    case Event::Exit:
        return "Exit";
    case Event::KeyPress:
        return "KeyPress";
    }
    return "";
}

FieldRegistry::FieldRegistry(const QString& window, QObject* parent) : QObject(parent) {
    setObjectName(window);
}

// Names are lowercased, so "btnScan" and "BTNSCAN" collide and qFatal stops the program. The
// registry becomes the field's parent.
Field& FieldRegistry::declare(const QString& name, Control control, const FieldInit& init) {
    const QString key = name.toLower();
    if (m_fields.contains(key))
        qFatal("%s: the field %s is declared twice", qPrintable(window()), qPrintable(name));
    Field* f = new Field(name, control, init, this);
    m_fields.insert(key, f);
    for (auto signal :
         {&Field::textChanged, &Field::textColorChanged, &Field::colorChanged, &Field::toolTipChanged})
        connect(f, signal, this, &FieldRegistry::fieldChanged);
    for (auto signal : {&Field::checkedChanged, &Field::enabledChanged, &Field::visibleChanged})
        connect(f, signal, this, &FieldRegistry::fieldChanged);
    connect(f, &Field::itemsChanged, this, &FieldRegistry::fieldChanged);
    connect(f, &Field::appended, this, &FieldRegistry::fieldChanged);
    connect(f, &Field::indexChanged, this, &FieldRegistry::fieldChanged);
    return *f;
}

// Records the lowercased name that on(WindowEvent) requires; a repeated name is simply listed
// again.
WindowEvent FieldRegistry::declareEvent(const QString& handlerName) {
    m_events << handlerName.toLower();
    return {handlerName};
}

// A field belongs here only when the field stored under its name is this very object, so a
// same-named field of another window fails.
bool FieldRegistry::owns(const Field& f) const {
    return lookup(f.name()) == &f;
}

void FieldRegistry::declareInert(Field& button, const QString& reason) {
    if (!owns(button))
        qFatal("%s: %s is not a control of this window", qPrintable(window()), qPrintable(button.name()));
    m_inert.insert(button.name().toLower(), reason);
}

// Besides recording the fixed reason, this disables the button and sets its tooltip; each of those
// emits only if its value changes.
void FieldRegistry::declareNotAvailable(Field& button) {
    declareInert(button, kNotAvailable);
    button.setEnabled(false);
    button.setToolTip(kNotAvailable);
}

void FieldRegistry::on(Field& control, Event event, std::function<void()> handler) {
    if (!owns(control))
        qFatal("%s: %s is not a control of this window", qPrintable(window()), qPrintable(control.name()));
    // Registering again for the same control and event replaces the earlier handler.
    m_handlers.insert((control.name() + QLatin1String(eventName(event))).toLower(), std::move(handler));
}

void FieldRegistry::on(const WindowEvent& event, std::function<void()> handler) {
    const QString key = event.name.toLower();
    // Only names passed through declareEvent are accepted, compared lowercased.
    if (!m_events.contains(key))
        qFatal("%s: %s is not an event of this window", qPrintable(window()), qPrintable(event.name));
    m_handlers.insert(key, std::move(handler));
}

bool FieldRegistry::hasHandler(const Field& control, Event event) const {
    return m_handlers.contains((control.name() + QLatin1String(eventName(event))).toLower());
}

bool FieldRegistry::trigger(const Field& control, Event event) {
    // Builds the same key as on(), so trigger finds exactly what on() stored.
    return triggerNamed(control.name() + QLatin1String(eventName(event)));
}

bool FieldRegistry::trigger(const WindowEvent& event) {
    return triggerNamed(event.name);
}

bool FieldRegistry::triggerNamed(const QString& handlerName) {
    // With no handler stored under the lowercased name, this returns false and runs nothing.
    auto it = m_handlers.constFind(handlerName.toLower());
    if (it == m_handlers.constEnd()) return false;
    auto handler = *it; // a handler may replace itself while it runs
    handler();
    return true;
}

void showPanels(std::initializer_list<Field*> shown, std::initializer_list<Field*> hidden) {
    // Hiding runs first, so a field that appears in both lists ends up visible.
    for (Field* f : hidden)
        f->setVisible(false);
    for (Field* f : shown)
        f->setVisible(true);
}

} // namespace veltrix
