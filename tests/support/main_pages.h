#pragma once

#include "shell/application.h"

namespace veltrix::test {

// The page models of the main window that the project, commissioning and report tests reach, under
// short names, and the clicks the view would give their controls.
struct MainPages {
    explicit MainPages(Application& app)
        : frame(app.windows().frame), link(app.link().fields), start(app.projectPages().start),
          rooms(app.projectPages().rooms), boxes(app.projectPages().boxes), valves(app.projectPages().valves),
          info(app.projectPages().generalInfo), upload(app.commissioningPages().upload),
          fine(app.commissioningPages().fineTuning), meas(app.measurementPage()),
          reporting(app.reportingPage()) {}

    MainFrame& frame;
    LinkMainFields& link;
    StartPageModel& start;
    RefreshUnitsPageModel& rooms;
    ExhaustBoxesPageModel& boxes;
    ValveRoomsPageModel& valves;
    GeneralInfoModel& info;
    UploadPageModel& upload;
    FineTuningPagesModel& fine;
    MeasurementPagesModel& meas;
    ReportingPageModel& reporting;

    // The control's event as the view gives it; false when no handler is registered for it.
    bool trigger(Field& control, Event event = Event::Click) {
        return frame.window().trigger(control, event);
    }
};

} // namespace veltrix::test
