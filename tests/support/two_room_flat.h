#pragma once

#include "app/field.h"
#include "project/project_records.h"
#include "sim/scenario.h"

#include <QString>

namespace veltrix::test {

// The small dwelling that the upload tests commission: a living room and a bedroom with a refresh
// unit each, and one exhaust box extracting from both, on site 3.
inline const QString kFlatUnit1 = QStringLiteral("1024000000000101");
inline const QString kFlatUnit2 = QStringLiteral("1024000000000102");
inline const QString kFlatBox = QStringLiteral("2048000000000201");

// Its devices as they leave the factory: not coupled, the box of type 3.
inline sim::Scenario twoRoomFlatDevices() {
    const auto device = [](sim::DeviceKind kind, const char* label, const QString& uid) {
        sim::SimDevice d;
        d.kind = kind;
        d.label = QLatin1String(label);
        d.uid = uid;
        if (kind == sim::DeviceKind::ExhaustBox) d.setCell(sim::cell::BoxType, 3);
        return d;
    };
    sim::Scenario sc;
    sc.devices = {device(sim::DeviceKind::RefreshUnit, "u1", kFlatUnit1),
                  device(sim::DeviceKind::RefreshUnit, "u2", kFlatUnit2),
                  device(sim::DeviceKind::ExhaustBox, "box", kFlatBox)};
    return sc;
}

// Its rooms and box in the project.
inline void fillTwoRoomFlat(Project& p) {
    p.nSiteNr = 3;
    p.Ruimte[0].sRuimteNaam = QStringLiteral("Living");
    p.Ruimte[0].fQTheroretical = 150;
    p.Ruimte[0].Toestel[0].sSerialNr = kFlatUnit1;
    p.Ruimte[1].sRuimteNaam = QStringLiteral("Bed");
    p.Ruimte[1].fQTheroretical = 72;
    p.Ruimte[1].Toestel[0].sSerialNr = kFlatUnit2;
    p.ExhBox[0].sSerialNr = kFlatBox;
    p.ExhBox[0].Ruimte[0] = p.Ruimte[0];
    p.ExhBox[0].Ruimte[1] = p.Ruimte[1];
}

// The wizard's lists as the project gives them, and the upload page shown: the page change packs the
// project for the upload.
inline void showUploadPage(FieldRegistry& main) {
    main[QStringLiteral("Rooms")].setItems({QStringLiteral("Living"), QStringLiteral("Bed")});
    main[QStringLiteral("ExhBoxes")].setItems({QStringLiteral("EXH-Box 1")});
    main[QStringLiteral("Wizzard")].setIndex(3);
}

} // namespace veltrix::test
