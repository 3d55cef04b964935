#include "project/ui/pictures.h"

#include <QIcon>

#include <array>

namespace veltrix::ui {

namespace {

QPixmap render(const QString& baseName, QSize size) {
    if (baseName.isEmpty()) return {};
    return QIcon(picturePath(baseName)).pixmap(size);
}

QString pick(const std::array<const char*, 5>& names, int code) {
    return code >= 1 && code <= 5 ? QLatin1String(names[std::size_t(code - 1)]) : QString();
}

} // namespace

QString picturePath(const QString& baseName) {
    return QStringLiteral(":/veltrix/pictures/") + baseName + QStringLiteral(".svg");
}

QPixmap dryRoomPicture(int nFunctie, QSize size) {
    return render(
        pick({"room_office", "room_play_room", "room_living_room", "room_bedroom", "room_other"}, nFunctie),
        size);
}

QPixmap wetRoomPicture(int nFunctie, QSize size) {
    return render(
        pick({"wet_kitchen", "wet_open_kitchen", "wet_bathroom", "wet_washroom", "wet_toilet"}, nFunctie),
        size);
}

QPixmap boxLabelPicture(int boxTypeCode, QSize size) {
    static const std::array<const char*, 5> names{"box_label_250", "box_label_350", "box_label_450", "", ""};
    return boxTypeCode >= 1 && boxTypeCode <= 3 ? render(pick(names, boxTypeCode), size) : QPixmap();
}

} // namespace veltrix::ui
