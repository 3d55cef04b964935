/*
 * Turns a flow typed beside a room's slider into a whole m3/h within the slider's range, and moves
 * the slider to it. Refused text leaves the slider unchanged and puts the range on the message
 * line.
 */
#include "project/flow_entry.h"

#include "app/numbers.h"

#include <cmath>

namespace veltrix {

// Example with range 75 to 150: "74.6" passes the coarse check, rounds to 75 and is taken; "74.4"
// rounds to 74 and is refused.
std::optional<int> typedRoomFlow(const QString& text, int minimum, int maximum) {
    const std::optional<double> value = toTypedReal(text);
    if (!value) return std::nullopt;
    // Far outside any range before rounding, so that the conversion to int cannot overflow.
    if (*value < minimum - 1 || *value > maximum + 1) return std::nullopt;
    const int flow = int(std::lround(*value));
    if (flow < minimum || flow > maximum) return std::nullopt;
    return flow;
}

QString roomFlowRangeMessage(int minimum, int maximum) {
    return QStringLiteral(QT_TRANSLATE_NOOP("Veltrix", "Enter a room flow from %1 to %2 m3/h"))
        .arg(minimum)
        .arg(maximum);
}

bool takeTypedRoomFlow(Field& slider, const QString& typed, MessageLine& message) {
    // Text that already equals the slider's position is taken without a check, so an unchanged
    // field never shows the range message.
    if (typed == QString::number(slider.position())) return true;
    const QString refusal = roomFlowRangeMessage(slider.minimum(), slider.maximum());
    const std::optional<int> flow = typedRoomFlow(typed, slider.minimum(), slider.maximum());
    if (!flow) {
        message.attention(refusal);
        return false;
    }
    // Only this range's own message is cleared; any other message on the line stays.
    if (message.text() == refusal) message.clear();
    slider.setPosition(*flow);
    return true;
}

} // namespace veltrix
