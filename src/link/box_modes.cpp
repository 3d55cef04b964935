/*
 * Maps the mode letter from an exhaust box's scan answer to a mode name, using a fixed table of
 * twenty entries indexed from "A". Only the first character of the text is looked at.
 */
#include "link/box_modes.h"

#include <QStringList>

namespace veltrix {

QString boxModeName(const QString& letter) {
    // Seventeen names cover "A".."Q". The three empty entries give "R".."T" no name, the same
    // result as a letter past the table.
    static const QStringList names{QStringLiteral("NORMAL"),
                                   QStringLiteral("SETSITENR"),
                                   QStringLiteral("SETIDNR"),
                                   QStringLiteral("SETGROUPNR"),
                                   QStringLiteral("ADDDEVICEGRNR"),
                                   QStringLiteral("ADDDEVICEID"),
                                   QStringLiteral("DELETEDEVICEID"),
                                   QStringLiteral("DELETEDEVICEGRNR"),
                                   QStringLiteral("DELETEALLDEV"),
                                   QStringLiteral("DISPLAYDEVICES"),
                                   QStringLiteral("MODEINIT"),
                                   QStringLiteral("SELECTVENTPROF"),
                                   QStringLiteral("MODETEST"),
                                   QStringLiteral("MODEFORCESETIDNR"),
                                   QStringLiteral("MODEEMC"),
                                   QStringLiteral("MODEFUNCTEST"),
                                   QStringLiteral("SELECTPASSTHRUEMODES"),
                                   QString(),
                                   QString(),
                                   QString()};
    // Example: "CX" gives 'C' - 'A' = 2, so "SETIDNR"; the rest of the text is ignored. A
    // lower-case "c" gives 34, past the table, so the result is empty.
    const int index = letter.isEmpty() ? 0 : letter.at(0).unicode() - 'A';
    // A letter outside "A".."T" has no name: the cell stays empty.
    return index >= 0 && index < names.size() ? names.at(index) : QString();
}

} // namespace veltrix
