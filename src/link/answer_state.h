#pragma once

#include <QList>
#include <QString>

namespace veltrix {

// The answer state that DecodeData fills and handlers wait on: flags and values per answer kind.
// Lives on the UI thread, owned by the Session.
struct AnswerState {
    // Sites heard in scan answers (coupled devices), in the order first heard; the second list is
    // the site-number scan's own copy.
    QList<int> SiteNrsInUse;
    QList<int> SiteNrsInUse2;
};

} // namespace veltrix
