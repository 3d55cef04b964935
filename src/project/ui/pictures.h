#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace veltrix::ui {

// The drawings the set-up pages show: one per dry-room function, one per wet-room function and the
// id label of each exhaust box type. Drawn from the SVG files among the program's resources at the
// size asked for, so they stay sharp at any screen scale. An unknown code gives a null pixmap.
QPixmap dryRoomPicture(int nFunctie, QSize size);     // 1 office ... 5 other
QPixmap wetRoomPicture(int nFunctie, QSize size);     // 1 kitchen ... 5 toilet
QPixmap boxLabelPicture(int boxTypeCode, QSize size); // 1 "250", 2 "350", 3 "450"

// The resource path of a picture by its file's base name ("room_office").
QString picturePath(const QString& baseName);

} // namespace veltrix::ui
