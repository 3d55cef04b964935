#pragma once

#include <QString>

namespace veltrix {

// The project's code tables: room functions with their captions, display texts and flow ranges,
// product types, countries and exhaust box types. Pure functions.

struct FlowRange {
    int min = 0;
    int max = 0; // also the default of the flow slider
};

// Dry rooms, nFunctie 0 to 5. Unknown codes show "NA" and have no range.
QString dryRoomCaption(int nFunctie);     // the picture's caption: "Office", ... ("" for 0)
QString dryRoomText(int nFunctie);        // the display text: "office", ...
FlowRange dryRoomFlowRange(int nFunctie); // {0, 0} for 0 and unknown codes

// Wet rooms, nFunctie 0 to 5 (6 and any other code display "other").
QString wetRoomText(int nFunctie);
FlowRange wetRoomFlowRange(int nFunctie); // 25 to 150 for any code other than 1 to 5

// Product types: nProductType 0 to 5.
QString productTypeText(int nProductType);
int productTypeIndex(const QString& sProductType); // 0 for unknown texts
// Whether a unit of this type counts as a refresh unit for balanced ventilation.
bool isBalancedRefreshUnit(int nProductType);

// Countries: nCountryCode 0 BE, 1 NL, 2 ES, 3 GE.
QString countryText(int nCountryCode);         // "BE", ... ("" for unknown codes)
int countryIndex(const QString& sCountryCode); // -1 for unknown texts
QString projectCountryItem(int nCountryCode);  // "be", "nl" ("" for the others)

// Exhaust box types: code 1 "250", 2 "350", 3 "450".
QString boxTypeText(int code);        // "" for unknown codes
int boxTypeCode(const QString& text); // 0 for unknown texts

} // namespace veltrix
