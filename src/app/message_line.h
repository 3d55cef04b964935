#pragma once

#include "app/field.h"

namespace veltrix {

// The message line at the top of the main window: one text on a white, yellow, lime or red
// background, cleared five timer ticks after it last changed.
class MessageLine {
public:
    enum class Colour { White, Yellow, Lime, Red };
    explicit MessageLine(Field& field) : m_field(field) {}

    void show(const QString& text, Colour colour);
    void attention(const QString& text) { show(text, Colour::Yellow); }
    void success(const QString& text) { show(text, Colour::Lime); }
    void error(const QString& text) { show(text, Colour::Red); }
    void clear() { show(QString(), Colour::White); }

    QString text() const { return m_field.text(); }
    QString colour() const { return m_field.color(); }
    static QString colourName(Colour colour);

    // One timer tick (Timer1Timer step 5): a text that differs from the last one seen restarts the
    // count; at five ticks the line is cleared.
    void tick();

    QString sLastMessage;
    int nMessageAge = 0;

private:
    Field& m_field;
};

} // namespace veltrix
