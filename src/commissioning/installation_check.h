#pragma once

#include "commissioning/upload_state.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace veltrix {

// What a check of the installation found for one device of the project: whether it answered the scan,
// coupled and at which address, its Q nom (a unit) or its type (a box) as it reads them back, and each
// difference from the project with the step that would put it right. A box's unit list cannot be read
// back with the frames there are, so it is never checked.
struct DeviceCheck {
    struct Difference {
        UploadStep step;
        QString expected;
        QString found;
        QString fix;
    };

    QString serial;
    bool box = false;
    QString address; // as the project has it ("003 A 001")
    bool answered = false;
    bool coupled = false;
    QString foundAddress;                 // as the scan answer gave it, when coupled
    std::optional<QString> expectedValue; // a unit's Q nom ("150"), a box's size ("250")
    std::optional<QString> foundValue;    // the same as read back; none when not read or no answer
    std::vector<Difference> differences;

    bool ok() const { return differences.empty(); }
    // The lines the RF log and the command line show for it.
    QStringList lines() const;
    QJsonObject toJson() const;

    static QString boxListNote();
};

} // namespace veltrix
