// Numbers as a person types them: "," is a decimal point as good as ".", and anything that is not
// plainly one number is no number (never a number made of the characters that happen to be digits).
#include "app/numbers.h"

#include <gtest/gtest.h>

using namespace veltrix;

TEST(TypedReal, TakesACommaOrAPointAndNothingElse) {
    struct Case {
        const char* typed;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"37,5", 37.5},
        {"37.5", 37.5},
        {"58,5", 58.5},
        {" 40 ", 40},
        {"40,", 40},
        {",5", 0.5},
        {"-2,25", -2.25},
        {"+3", 3},
        {"0", 0},
        {"", std::nullopt},
        {" ", std::nullopt},
        {",", std::nullopt},
        {"5x8.5", std::nullopt},
        {"1,2,5", std::nullopt},
        {"1.000,5", std::nullopt},
        {"1 000", std::nullopt},
        {"1e3", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", std::nullopt},
        {"--1", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(toTypedReal(QLatin1String(c.typed)), c.value);
    }
}

TEST(TypedReal, FilesKeepThePoint) {
    // What is read with a comma is written back with ".".
    EXPECT_EQ(formatGeneral(*toTypedReal(QStringLiteral("37,5"))), "37.5");
    // The strict reader of file values stays as it was: a comma is no number there.
    EXPECT_EQ(toReal(QStringLiteral("37,5")), std::nullopt);
}
