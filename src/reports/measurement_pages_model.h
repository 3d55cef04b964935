#pragma once

#include "app/field.h"

#include <array>

namespace veltrix {

// The controls of one unit box on a measurement page: the box, the reference name and the measured
// flow the auditor types, and the Q nom it was set to.
struct EntryBox {
    Field* panel = nullptr;
    Field* name = nullptr;
    Field* qnom = nullptr;
    Field* measured = nullptr;
};

// The controls of one room row on a measurement page: the row panel, the room's name, its
// theoretical flow, the sum of its measured flows and its four unit boxes; below them, how the room's
// measured flow stands against its theoretical one.
struct EntryRow {
    Field* panel = nullptr;
    Field* name = nullptr;
    Field* qnom = nullptr;
    Field* total = nullptr;
    std::array<EntryBox, 4> boxes{};
    Field* balance = nullptr;
};

inline constexpr int kEntryRows = 4;

// The tab "finetuning + reporting", pages "3) Input data ref units" and "4) Input data valves": four
// room rows of four unit (or valve) boxes each, paged over the project's rooms, with the totals of
// the measured flows. The general information of page 1 is declared with the project that saves it.
struct MeasurementPagesModel : PageModel {
    explicit MeasurementPagesModel(FieldRegistry& window) : PageModel(window) {}

    // One unit box: the reference name and measured flow are typed, Q nom is shown.
#define VELTRIX_ENTRY_BOX(L, N, J)                                                                           \
    VELTRIX_FIELD(L##N##pr##J, Panel);                                                                       \
    VELTRIX_FIELD(L##N##r##J##n, Edit);                                                                      \
    VELTRIX_FIELD(L##N##r##J##qn, Label);                                                                    \
    VELTRIX_FIELD(L##N##r##J##qm, Edit, .text = QStringLiteral("0"))
    // One room row: hidden until a refresh finds a room for it.
#define VELTRIX_ENTRY_ROW(L, N)                                                                              \
    VELTRIX_FIELD(p##L##N, Panel, .visible = false);                                                         \
    VELTRIX_FIELD(L##N##n, Label);                                                                           \
    VELTRIX_FIELD(L##N##qn, Label);                                                                          \
    VELTRIX_FIELD(L##N##qg, Edit);                                                                           \
    VELTRIX_ENTRY_BOX(L, N, 1);                                                                              \
    VELTRIX_ENTRY_BOX(L, N, 2);                                                                              \
    VELTRIX_ENTRY_BOX(L, N, 3);                                                                              \
    VELTRIX_ENTRY_BOX(L, N, 4);                                                                              \
    VELTRIX_FIELD(balance_##L##N, Label)

    // Page 3: refresh units.
    VELTRIX_ENTRY_ROW(r, 1);
    VELTRIX_ENTRY_ROW(r, 2);
    VELTRIX_ENTRY_ROW(r, 3);
    VELTRIX_ENTRY_ROW(r, 4);
    VELTRIX_FIELD(btnVorigePagina, Button, .enabled = false);   // "Previous page"
    VELTRIX_FIELD(btnVolgendePagina, Button, .enabled = false); // "Next page"
    VELTRIX_FIELD(totalmeasref, Edit);
    // The balance check of the whole dwelling in one line, beside the total.
    VELTRIX_FIELD(balanceVerdict_r, Label);

    // Page 4: extraction valves.
    VELTRIX_ENTRY_ROW(e, 1);
    VELTRIX_ENTRY_ROW(e, 2);
    VELTRIX_ENTRY_ROW(e, 3);
    VELTRIX_ENTRY_ROW(e, 4);
    VELTRIX_FIELD(btnVorigeValveRoom, Button, .enabled = false);
    VELTRIX_FIELD(btnVolgendeValveRoom, Button, .enabled = false);
    VELTRIX_FIELD(totaalvalverooms, Edit);
    VELTRIX_FIELD(balanceVerdict_e, Label);
#undef VELTRIX_ENTRY_ROW
#undef VELTRIX_ENTRY_BOX

    // The rows in screen order, for the handlers that work on any of them.
#define VELTRIX_BOX_OF(L, N, J)                                                                              \
    EntryBox {                                                                                               \
        &L##N##pr##J, &L##N##r##J##n, &L##N##r##J##qn, &L##N##r##J##qm                                       \
    }
#define VELTRIX_ROW_OF(L, N)                                                                                 \
    EntryRow {                                                                                               \
        &p##L##N, &L##N##n, &L##N##qn, &L##N##qg,                                                            \
            {VELTRIX_BOX_OF(L, N, 1), VELTRIX_BOX_OF(L, N, 2), VELTRIX_BOX_OF(L, N, 3),                      \
             VELTRIX_BOX_OF(L, N, 4)},                                                                       \
            &balance_##L##N                                                                                  \
    }
    const std::array<EntryRow, kEntryRows> refRows{VELTRIX_ROW_OF(r, 1), VELTRIX_ROW_OF(r, 2),
                                                   VELTRIX_ROW_OF(r, 3), VELTRIX_ROW_OF(r, 4)};
    const std::array<EntryRow, kEntryRows> valveRows{VELTRIX_ROW_OF(e, 1), VELTRIX_ROW_OF(e, 2),
                                                     VELTRIX_ROW_OF(e, 3), VELTRIX_ROW_OF(e, 4)};
#undef VELTRIX_ROW_OF
#undef VELTRIX_BOX_OF
};

} // namespace veltrix
