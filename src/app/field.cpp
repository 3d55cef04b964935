#include "app/field.h"

namespace veltrix {

Field::Field(const QString& name, QObject* parent) : QObject(parent) {
    setObjectName(name);
}

void Field::setText(const QString& text) {
    if (text == m_text) return;
    m_text = text;
    emit textChanged(m_text);
}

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

void Field::setItems(const QStringList& items) {
    m_items = items;
    if (m_index >= m_items.size()) m_index = -1;
    emit itemsChanged();
}

void Field::setIndex(int index) {
    if (index < -1 || index >= m_items.size()) index = -1;
    if (index == m_index) return;
    m_index = index;
    emit indexChanged(index);
}

QString Field::currentItem() const {
    return m_index >= 0 ? m_items.at(m_index) : QString();
}

void Field::append(const QString& line) {
    m_items.append(line);
    emit appended(line);
}

void Field::clear() {
    const bool hadIndex = m_index != -1;
    m_items.clear();
    m_index = -1;
    emit itemsChanged();
    if (hadIndex) emit indexChanged(-1);
    setText(QString());
}

Field& FieldRegistry::operator[](const QString& name) {
    const QString key = name.toLower();
    auto it = m_fields.find(key);
    if (it == m_fields.end()) it = m_fields.insert(key, new Field(name, this));
    return **it;
}

void FieldRegistry::setHandler(const QString& handlerName, std::function<void()> handler) {
    m_handlers.insert(handlerName.toLower(), std::move(handler));
}

bool FieldRegistry::trigger(const QString& handlerName) {
    auto it = m_handlers.constFind(handlerName.toLower());
    if (it == m_handlers.constEnd()) return false;
    auto handler = *it; // a handler may replace itself while it runs
    handler();
    return true;
}

} // namespace veltrix
