#pragma once

#include "app/field.h"
#include "app/message_line.h"

#include <QString>

#include <optional>

namespace veltrix {

// A room's flow typed beside its slider, for the pages that enter dry and wet rooms. Pure functions.

// The flow a person typed: a number of m3/h with "," or "." before any decimals (rounded to the
// nearest whole m3/h, as the slider counts) within minimum to maximum; no value for anything else.
std::optional<int> typedRoomFlow(const QString& text, int minimum, int maximum);

// What the message line says when a typed flow is not taken: "Enter a room flow from 75 to 150 m3/h".
QString roomFlowRangeMessage(int minimum, int maximum);

// Moves a room's flow slider to the flow typed beside it. True when taken, or when the text already is
// the slider's flow; false, with the slider's range on the message line, when refused: the slider
// keeps its flow and the typed text stays to be corrected. Taking a flow clears that range message.
bool takeTypedRoomFlow(Field& slider, const QString& typed, MessageLine& message);

} // namespace veltrix
