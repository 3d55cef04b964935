/*
 * Maps the project's numeric codes for room functions, product types, countries and box types to
 * their texts and back, and gives the airflow range each room function allows. Lookups by index
 * fall back to a given text outside the table. Lookups by text fall back to a given index when no
 * entry matches exactly.
 */
#include "project/code_tables.h"

#include <array>

namespace veltrix {

namespace {

template <std::size_t N>
QString pick(const std::array<const char*, N>& texts, int index, const char* otherwise) {
    // Negative or too large codes give the fallback rather than indexing past the table.
    if (index < 0 || index >= int(N)) return QString::fromLatin1(otherwise);
    return QString::fromLatin1(texts[std::size_t(index)]);
}

template <std::size_t N>
int find(const std::array<const char*, N>& texts, const QString& text, int otherwise) {
    for (std::size_t i = 0; i < N; ++i)
        if (text == QLatin1String(texts[i])) return int(i);
    return otherwise;
}

// Captions and texts share indexes; only index 0 differs, "" against "NA".
constexpr std::array<const char*, 6> kDryCaptions{"",         "Office", "Play room", "Living room",
                                                  "Bed room", "Other"};
constexpr std::array<const char*, 6> kDryTexts{"NA",          "office",  "play room",
                                               "living room", "bedroom", "other"};
constexpr std::array<const char*, 6> kWetTexts{"NA",       "kitchen",  "open kitchen",
                                               "bathroom", "washroom", "toilet"};
constexpr std::array<const char*, 6> kProductTypes{"NA", "manual", "bms", "man bms", "man co2", "bms slave"};
constexpr std::array<const char*, 4> kCountries{"BE", "NL", "ES", "GE"};
constexpr std::array<const char*, 2> kProjectCountries{"be", "nl"};
constexpr std::array<const char*, 4> kBoxTypes{"", "250", "350", "450"};

} // namespace

QString dryRoomCaption(int nFunctie) {
    return pick(kDryCaptions, nFunctie, "");
}
QString dryRoomText(int nFunctie) {
    return pick(kDryTexts, nFunctie, "NA");
}

FlowRange dryRoomFlowRange(int nFunctie) {
    // Functions 1, 2, 4 and 5 allow 25 to 72 and function 3 allows 75 to 150. Code 0 and unknown
    // codes get a default-built range.
    switch (nFunctie) {
    case 1:
    case 2:
    case 4:
    case 5:
        return {25, 72};
    case 3:
        return {75, 150};
    default:
        return {};
    }
}

QString wetRoomText(int nFunctie) {
    if (nFunctie == 0) return QStringLiteral("NA");
    // Codes past the table read as "other", not "NA".
    return pick(kWetTexts, nFunctie, "other");
}

FlowRange wetRoomFlowRange(int nFunctie) {
    switch (nFunctie) {
    case 1:
        return {50, 150};
    case 2:
        return {75, 150};
    case 3:
    case 4:
        return {50, 75};
    case 5:
        return {25, 75};
    default:
        // Code 0 and unknown codes also get the widest range, 25 to 150.
        return {25, 150};
    }
}

QString productTypeText(int nProductType) {
    return pick(kProductTypes, nProductType, "NA");
}
int productTypeIndex(const QString& sProductType) {
    // An unknown text reads as 0, "NA".
    return find(kProductTypes, sProductType, 0);
}
bool isBalancedRefreshUnit(int nProductType) {
    return nProductType == 1 || nProductType == 3 || nProductType == 4;
}

QString countryText(int nCountryCode) {
    return pick(kCountries, nCountryCode, "");
}
int countryIndex(const QString& sCountryCode) {
    // An unknown country gives -1, unlike the product type's 0.
    return find(kCountries, sCountryCode, -1);
}
QString projectCountryItem(int nCountryCode) {
    return pick(kProjectCountries, nCountryCode, "");
}

QString boxTypeText(int code) {
    // Code 0 and out-of-range codes give an empty text.
    return code == 0 ? QString() : pick(kBoxTypes, code, "");
}
int boxTypeCode(const QString& text) {
    // For example, "350" gives 2; an unknown text gives 0, as an empty one does.
    return text.isEmpty() ? 0 : find(kBoxTypes, text, 0);
}

} // namespace veltrix
