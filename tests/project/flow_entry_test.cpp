// A room's flow typed beside its slider: what is taken, what is refused, and how the slider follows.
#include "project/flow_entry.h"

#include <gtest/gtest.h>

using namespace veltrix;

TEST(TypedRoomFlow, WholeAndDecimalFlowsWithinTheRangeAreTakenAndNothingElse) {
    struct Case {
        const char* typed;
        std::optional<int> flow;
    };
    // A living room's range, 75 to 150 m3/h.
    const Case cases[] = {{"120", 120},      {" 120 ", 120}, {"75", 75},     {"150", 150},  {"99,6", 100},
                          {"99.4", 99},      {"74,6", 75},   {"150,4", 150}, {"+90", 90},   {"74", {}},
                          {"151", {}},       {"150,5", {}},  {"0", {}},      {"-80", {}},   {"", {}},
                          {"   ", {}},       {"abc", {}},    {"12o", {}},    {"1,2,0", {}}, {"1.2.0", {}},
                          {"1e300", {}},     {"-1e300", {}}, {"inf", {}},    {"nan", {}},   {"120 m3", {}},
                          {"2147483648", {}}};
    for (const Case& c : cases)
        EXPECT_EQ(typedRoomFlow(QString::fromLatin1(c.typed), 75, 150), c.flow) << c.typed;
}

TEST(TypedRoomFlow, TheRefusalSaysTheRange) {
    EXPECT_EQ(roomFlowRangeMessage(75, 150), "Enter a room flow from 75 to 150 m3/h");
    EXPECT_EQ(roomFlowRangeMessage(25, 72), "Enter a room flow from 25 to 72 m3/h");
}

TEST(TypedRoomFlow, TheSliderTakesATypedFlowAndKeepsItsOwnWhenRefused) {
    Field slider(QStringLiteral("ScrollBar1"), Control::Slider, FieldInit{.minimum = 0, .maximum = 999});
    slider.setRange(50, 150);
    slider.setPosition(150);
    Field line(QStringLiteral("Message"), Control::Edit);
    MessageLine message(line);

    EXPECT_TRUE(takeTypedRoomFlow(slider, QStringLiteral("120"), message));
    EXPECT_EQ(slider.position(), 120);
    EXPECT_EQ(message.text(), "");

    EXPECT_FALSE(takeTypedRoomFlow(slider, QStringLiteral("200"), message));
    EXPECT_EQ(slider.position(), 120);
    EXPECT_EQ(message.text(), "Enter a room flow from 50 to 150 m3/h");
    EXPECT_EQ(message.colour(), "yellow");

    // The corrected flow clears the refusal ...
    EXPECT_TRUE(takeTypedRoomFlow(slider, QStringLiteral("60,2"), message));
    EXPECT_EQ(slider.position(), 60);
    EXPECT_EQ(message.text(), "");
    // ... but no other message.
    message.success(QStringLiteral("Room added"));
    EXPECT_TRUE(takeTypedRoomFlow(slider, QStringLiteral("70"), message));
    EXPECT_EQ(message.text(), "Room added");
    // The slider's own flow, as the edit shows it, is taken as it is.
    EXPECT_TRUE(takeTypedRoomFlow(slider, QStringLiteral("70"), message));
    EXPECT_EQ(slider.position(), 70);
}
