#pragma once

#include "link/device_table.h"
#include "link/protocol.h"
#include "link/uid_table.h"

#include <QList>
#include <QString>

#include <array>

namespace veltrix {

// Everything DecodeData keeps from received frames: the device table, the UID list, and the flags and
// values that handlers wait on. Flags are cleared by the handler that waits for them, never by the
// decoder. Lives on the UI thread, owned by the Session.
struct AnswerState {
    static constexpr int kEepromSize = protocol::kEepromSize;

    DeviceTable sProduct;
    UidTable sIDDATA;

    // Sites heard in scan answers (coupled devices), in the order first heard; the second list is
    // the site-number scan's own copy.
    QList<int> SiteNrsInUse;
    QList<int> SiteNrsInUse2;

    int nCurrentSite = 0;
    bool bOkReceived = false;
    bool bRefStatusReceived = false;
    bool bExhStatusReceived = false;
    bool bHkcAnswerReceived = false;

    // Written by the connect handlers: the UID being coupled or uncoupled, and its state as the
    // device last reported it (1 coupled, 0 not coupled).
    QString sRefConnectUID;
    QString sExhConnectUID;
    QString sHkcConnectUID;
    int nRefConnectState = 0;
    int nExhConnectState = 0;
    int nHkcConnectState = 0;

    bool bExhListCleared = false;
    bool bExhDevicesDeleted = false;
    int nAddAnswerGroup = 0;
    int nAddAnswerId = 0;

    QString sEeAddress;
    QString sEeValue;
    double fEeAddress = 0;
    double fEeValue = 0;
    std::array<int, kEepromSize> nEepromValue{};
    std::array<int, kEepromSize> nEepromValid{};

    // Set by the Q nom and box type steps (and the console's commands of the same) when the value
    // read back matches the one written.
    bool bQnomSetOk = false;
    bool bBoxTypeSetOk = false;

    bool bFineTuningConfirmed = false;
    bool bNormalModeConfirmed = false;
    bool bExhRestartDone = false;

    // The serial-number search: set by the searcher, cleared by the decoder when it captures the UID
    // of the next not-coupled refresh unit or exhaust box.
    bool bCaptureNextUID = false;
    QString sCapturedUID;
    bool bUIDCaptured = false;

    QString sLastUID;
    QString sLastCoupled;
    QString sLastButton;
    QString sLastUnitProductType;
    int nLastUnitProductType = 0;
    QString sLastUnitCountryCode;
    int nLastUnitCountryCode = 0;
    QString sLastUnitFanType;
    int nLastUnitKind = 0;
    QString sLastExhMode;
    QString sLastExhModeLetter;
    QString sLastExhBoxType;
};

} // namespace veltrix
