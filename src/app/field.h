#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

namespace veltrix {

// The kind of control a field is shown in; the view's widget must be of that kind.
enum class Control {
    Window,   // a top-level window: visible flag only
    Panel,    // a container: visible/enabled/colour
    Button,   // a push button: caption, "<name>Click"
    CheckBox, // check state, "<name>Click"
    Edit,     // one-line text, "<name>Change" / "<name>Exit" / "<name>KeyPress"
    Label,    // static text
    List,     // list of lines with a current item, "<name>Click" / "<name>DblClick"
    Combo,    // list with current item and text kept consistent, "<name>Change"
    Memo,     // lines of a log, bounded by its line limit, "<name>DblClick"
    Pages,    // a page control: current page index, "<name>Change"
    Grid,     // a table shown from a grid model of its own
    Shape,    // a coloured square
    Text,     // multi-line text
    Slider,   // a position within a range, "<name>Change"
    Progress, // a bar showing a position within a range, with its text
};

const char* controlName(Control c);

// The state a field starts with, as declared by its page model.
struct FieldInit {
    QString text = {};
    QStringList items = {};
    int index = -1;
    bool enabled = true;
    bool visible = true;
    bool checked = false;
    int lineLimit = 0; // memos: cleared when a line beyond this is appended (0 = unbounded)
    int minimum = 0;   // sliders: range; the position is kept within it
    int maximum = 100;
    // The field is used by the logic but its control belongs to a page still to be built.
    bool pendingControl = false;
};

// One value that the logic reads or writes and a person sees in a control. A view binds the widget
// with the same objectName to it; the logic never touches a widget. Lives on the UI thread.
//
// A field carries every aspect a control can show (text, check state, enabled, visible, colour,
// list items and current index); a control uses the aspects that fit it. Memos are fields whose
// items are the lines, grown with append() and bounded by their own line limit.
class Field : public QObject {
    Q_OBJECT
public:
    Field(const QString& name, Control control, const FieldInit& init = {}, QObject* parent = nullptr);

    QString name() const { return objectName(); }
    Control control() const { return m_control; }

    QString text() const { return m_text; }
    // For a combo the text selects the item of that text (or none when no item has it).
    void setText(const QString& text);
    // Whether the logic ever gave this field a text: a caption set by the view alone is left alone.
    bool hasText() const { return m_hasText; }

    bool checked() const { return m_checked; }
    void setChecked(bool checked);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    bool visible() const { return m_visible; }
    void setVisible(bool visible);

    // Background or shape colour as a name ("white", "yellow", "lime", "red", "#800080"); empty = default.
    QString color() const { return m_color; }
    void setColor(const QString& color);

    // Font/foreground colour, used by status edits that show coloured text.
    QString textColor() const { return m_textColor; }
    void setTextColor(const QString& color);

    QString toolTip() const { return m_toolTip; }
    void setToolTip(const QString& tip);

    const QStringList& items() const { return m_items; }
    void setItems(const QStringList& items);
    int count() const { return int(m_items.size()); }

    // Current item of a list or combo; -1 when nothing is selected. For a combo the text follows.
    int index() const { return m_index; }
    void setIndex(int index);
    QString currentItem() const;

    // Memo operations: one line appended at the end (a memo that then holds more lines than its
    // limit is emptied); clear() empties both items and text.
    // Sliders and progress bars: the range and the position within it. Narrowing the range moves the position
    // into it, as a scroll bar does.
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    void setRange(int minimum, int maximum);
    int position() const { return m_position; }
    void setPosition(int position);

    void append(const QString& line);
    void clear();
    int lineLimit() const { return m_lineLimit; }
    bool pendingControl() const { return m_pendingControl; }

signals:
    void textChanged(const QString& text);
    void checkedChanged(bool checked);
    void enabledChanged(bool enabled);
    void visibleChanged(bool visible);
    void colorChanged(const QString& color);
    void textColorChanged(const QString& color);
    void toolTipChanged(const QString& tip);
    void itemsChanged();
    void appended(const QString& line);
    void indexChanged(int index);
    void rangeChanged(int minimum, int maximum);
    void positionChanged(int position);

private:
    void setTextOnly(const QString& text);

    Control m_control;
    QString m_text;
    bool m_hasText = false;
    bool m_checked = false;
    bool m_enabled = true;
    bool m_visible = true;
    QString m_color;
    QString m_textColor;
    QString m_toolTip;
    QStringList m_items;
    int m_index = -1;
    int m_lineLimit = 0;
    bool m_pendingControl = false;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_position = 0;
};

// The events a control routes to a handler, named after the control and the event
// ("btnScanClick", "SiteFilterExit").
enum class Event {
    Click,    // buttons and check boxes; lists: any change of the current item
    DblClick, // lists and memos
    Change,   // edits (typed), combos, page controls, sliders
    Exit,     // edits: editing finished
    KeyPress, // edits: Enter
};

const char* eventName(Event e);

// A window-level event that has a handler but no control ("FormShow", "FormClose"), declared by a
// page model as a typed member.
struct WindowEvent {
    QString name;
};

class FieldLookup;

// The declared fields and handlers of one window. Page models declare the fields (each subsystem its
// own pages) and the logic reaches them only through those typed members, so a misspelt field does
// not compile. Handlers are registered against a declared control and one of its events. Looking a
// field or a handler up by its name is for the view's binder and the window contract alone
// (FieldLookup, app/ui). Declaring a name twice, or a handler for a control of another window, stops
// the program at once.
class FieldRegistry : public QObject {
    Q_OBJECT
public:
    explicit FieldRegistry(const QString& window, QObject* parent = nullptr);

    QString window() const { return objectName(); }

    // Declares a field; declaring a name twice is an error.
    Field& declare(const QString& name, Control control, const FieldInit& init = {});
    // A window-level event that has a handler but no control ("FormCreate", "FormShow").
    WindowEvent declareEvent(const QString& handlerName);
    // A push button that needs no handler: it is there for its caption or its state.
    void declareInert(Field& button, const QString& reason);
    // A button whose feature is not built yet: disabled, with the tooltip "Not available yet".
    void declareNotAvailable(Field& button);

    QList<Field*> all() const { return m_fields.values(); }
    // Whether the field is one of this window's.
    bool owns(const Field& f) const;

    // Registers the handler of one of this window's controls for one event (or of a declared window
    // event); a control of another window stops the program.
    void on(Field& control, Event event, std::function<void()> handler);
    void on(const WindowEvent& event, std::function<void()> handler);
    bool hasHandler(const Field& control, Event event) const;
    // Runs the handler if one is registered, as the control's event would; returns whether one ran.
    bool trigger(const Field& control, Event event);
    bool trigger(const WindowEvent& event);

    static const QString kNotAvailable;

signals:
    // Any aspect of any field of this window changed (waiting conditions may look at it).
    void fieldChanged();

private:
    friend class FieldLookup;
    Field* lookup(const QString& name) const { return m_fields.value(name.toLower()); }
    bool triggerNamed(const QString& handlerName);

    QHash<QString, Field*> m_fields;
    QHash<QString, std::function<void()>> m_handlers;
    QHash<QString, QString> m_inert;
    QStringList m_events;
};

// Hides the step panels of `hidden`, then shows those of `shown`: a page turning from one step to
// the next.
void showPanels(std::initializer_list<Field*> shown, std::initializer_list<Field*> hidden);

// Base of the page models: a page's fields declared once, as typed members, into its window's
// registry. Declare the members with VELTRIX_FIELD(name, Kind[, init]); the member's name is the
// control's objectName.
class PageModel {
public:
    explicit PageModel(FieldRegistry& window) : m_window(window) {}
    FieldRegistry& window() const { return m_window; }

    // Registers the handler of one of the page's controls (any control of its window) for one event.
    void on(Field& control, Event event, std::function<void()> handler) const {
        m_window.on(control, event, std::move(handler));
    }
    void on(const WindowEvent& event, std::function<void()> handler) const {
        m_window.on(event, std::move(handler));
    }

protected:
    Field& declare(const char* name, Control control, const FieldInit& init = {}) {
        return m_window.declare(QLatin1String(name), control, init);
    }
    WindowEvent declareEvent(const char* name) { return m_window.declareEvent(QLatin1String(name)); }

private:
    FieldRegistry& m_window;
};

#define VELTRIX_FIELD(name, kind, ...)                                                                       \
    Field& name = declare(#name, ::veltrix::Control::kind __VA_OPT__(, ::veltrix::FieldInit{__VA_ARGS__}))

// A window-level event of the page's window, as a typed member named like its handler.
#define VELTRIX_EVENT(name) const ::veltrix::WindowEvent name = declareEvent(#name)

} // namespace veltrix
