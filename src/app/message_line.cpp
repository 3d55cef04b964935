/*
 * Writes a text and its colour name into the message line's field, and clears a text five timer
 * ticks after it changed.
 */
#include "app/message_line.h"

namespace veltrix {

QString MessageLine::colourName(Colour colour) {
    switch (colour) {
    case Colour::Yellow:
        return QStringLiteral("yellow");
    case Colour::Lime:
        return QStringLiteral("lime");
    case Colour::Red:
        return QStringLiteral("red");
    case Colour::White:
        break;
    }
    return QStringLiteral("white");
}

void MessageLine::show(const QString& text, Colour colour) {
    m_field.setText(text);
    m_field.setColor(colourName(colour));
}

void MessageLine::tick() {
    // A new text resets the age to 0 and this same tick makes it 1, so the text is cleared on the
    // fifth tick that sees it.
    if (m_field.text() != sLastMessage) {
        sLastMessage = m_field.text();
        nMessageAge = 0;
    }
    ++nMessageAge;
    if (nMessageAge >= 5) {
        nMessageAge = 0;
        clear();
    }
}

} // namespace veltrix
