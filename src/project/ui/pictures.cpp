#include "project/ui/pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

#include <array>

namespace veltrix::ui {

namespace {

// Drawn straight by the SVG renderer rather than through an icon: the pixmap has exactly the asked
// size whatever the drawing's proportions, and no image plugin has to be found at run time.
QPixmap render(const QString& baseName, QSize size) {
    if (baseName.isEmpty() || size.isEmpty()) return {};
    QSvgRenderer renderer(picturePath(baseName));
    if (!renderer.isValid()) return {};
    // Drawn at the screen's pixel density so that it stays sharp when the desktop is scaled.
    const qreal dpr = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(size * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    // The whole drawing, its proportions kept, centred in the asked box.
    const QSizeF drawn = QSizeF(renderer.defaultSize()).scaled(QSizeF(size), Qt::KeepAspectRatio);
    const QRectF target(QPointF((size.width() - drawn.width()) / 2, (size.height() - drawn.height()) / 2),
                        drawn);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, target);
    return pixmap;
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
