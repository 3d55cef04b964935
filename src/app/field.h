#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace veltrix {

// One value that the logic reads or writes and a person sees in a control. A view binds the widget
// with the same objectName to it; the logic never touches a widget. Lives on the UI thread.
//
// A field carries every aspect a control can show (text, check state, enabled, visible, colour,
// list items and current index); a control uses the aspects that fit it. Memos are fields whose
// items are the lines, grown with append().
class Field : public QObject {
    Q_OBJECT
public:
    explicit Field(const QString& name, QObject* parent = nullptr);

    QString name() const { return objectName(); }

    QString text() const { return m_text; }
    void setText(const QString& text);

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

    const QStringList& items() const { return m_items; }
    void setItems(const QStringList& items);
    int count() const { return int(m_items.size()); }

    // Current item of a list or combo; -1 when nothing is selected.
    int index() const { return m_index; }
    void setIndex(int index);
    QString currentItem() const;

    // Memo operations: one line appended at the end; clear() empties both items and text.
    void append(const QString& line);
    void clear();

signals:
    void textChanged(const QString& text);
    void checkedChanged(bool checked);
    void enabledChanged(bool enabled);
    void visibleChanged(bool visible);
    void colorChanged(const QString& color);
    void textColorChanged(const QString& color);
    void itemsChanged();
    void appended(const QString& line);
    void indexChanged(int index);

private:
    QString m_text;
    bool m_checked = false;
    bool m_enabled = true;
    bool m_visible = true;
    QString m_color;
    QString m_textColor;
    QStringList m_items;
    int m_index = -1;
};

// The named fields and handlers of one window. Views look fields up by objectName and route control
// events to handlers named like the original event handlers ("btnScanClick", "SiteFilterExit").
class FieldRegistry : public QObject {
    Q_OBJECT
public:
    explicit FieldRegistry(QObject* parent = nullptr) : QObject(parent) {}

    // Returns the field with this name, creating it on first use.
    Field& operator[](const QString& name);
    Field* find(const QString& name) const { return m_fields.value(name.toLower()); }
    QList<Field*> all() const { return m_fields.values(); }

    void setHandler(const QString& handlerName, std::function<void()> handler);
    bool hasHandler(const QString& handlerName) const { return m_handlers.contains(handlerName.toLower()); }
    // Runs the handler if one is registered; returns whether one ran.
    bool trigger(const QString& handlerName);

private:
    QHash<QString, Field*> m_fields;
    QHash<QString, std::function<void()>> m_handlers;
};

} // namespace veltrix
