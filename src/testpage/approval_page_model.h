#pragma once

#include "app/field.h"

#include <array>

namespace veltrix {

// The test page window's pages, declared once: the overview with its panels and detail panels, the
// supply page "Toevoer" (one column per refresh unit), the extraction page "Afvoer", the detail grids
// and the snapshot page. Indexed controls (unit and extraction point n = 1..6) are kept in arrays whose
// slot 0 is unit 1. The window itself and its message line are the window frame's (TestPageFrame).
struct TestPageModel : PageModel {
    static constexpr int kUnits = 6;
    using Row = std::array<Field*, kUnits>;

    explicit TestPageModel(FieldRegistry& window) : PageModel(window) {}

    VELTRIX_EVENT(FormClose);

    VELTRIX_FIELD(PageControl1, Pages, .index = 0);

    // --- "Overview" ---
    VELTRIX_FIELD(SiteFilter, Combo, .text = QStringLiteral("1"), .items = siteItems());
    // Refresh-unit panels Panel1..Panel6 with their texts "Q", "CO2", mode and name.
    Row unitPanel = row("Panel%1", Control::Panel, 0);
    Row ovQ = row("ovQ%1", Control::Label);
    Row ovCO2 = row("ovCO2%1", Control::Label);
    Row ovMode = row("ovMode%1", Control::Label);
    Row ovName = row("ovName%1", Control::Label);
    // Extraction-point panels Panel7..Panel12 with "Q" and name.
    Row extrPanel = row("Panel%1", Control::Panel, 6);
    Row ovExtrQ = row("ovExtrQ%1", Control::Label);
    Row ovExtrName = row("ovExtrName%1", Control::Label);
    // The exhaust-box panel; a click on it or on its caption StaticText86 opens the box detail.
    VELTRIX_FIELD(Panel14, Panel);
    VELTRIX_FIELD(StaticText86, Label, .text = QStringLiteral("Afvoerbox"));
    VELTRIX_FIELD(ovBoxQ, Label);
    VELTRIX_FIELD(ovBoxRh, Label);

    // Unit detail.
    VELTRIX_FIELD(detailpanel, Panel, .visible = false);
    VELTRIX_FIELD(dsite, Edit);
    VELTRIX_FIELD(dname, Edit);
    VELTRIX_FIELD(dgroup, Edit);
    VELTRIX_FIELD(did, Edit);
    VELTRIX_FIELD(duid, Edit);
    VELTRIX_FIELD(dco2, Edit);
    VELTRIX_FIELD(dq, Edit);
    VELTRIX_FIELD(dqnom, Edit);
    VELTRIX_FIELD(dqmax, Edit);
    VELTRIX_FIELD(dmode, Edit);
    VELTRIX_FIELD(dpt, Edit);
    VELTRIX_FIELD(qnomtoset, Edit, .text = QStringLiteral("000"));
    VELTRIX_FIELD(BitBtn3, Button, .text = QStringLiteral("Q nom"));
    VELTRIX_FIELD(dspRemoteCO2Level, Edit, .text = QStringLiteral("000"));
    VELTRIX_FIELD(btnSetRemoteCO2Value, Button, .text = QStringLiteral("CO2"));
    VELTRIX_FIELD(exitdetailpanel, Button, .text = QStringLiteral("Exit"));

    // Exhaust-box detail.
    VELTRIX_FIELD(exhdetailpanel, Panel, .visible = false);
    VELTRIX_FIELD(bsite, Edit);
    VELTRIX_FIELD(bname, Edit);
    VELTRIX_FIELD(bgroup, Edit);
    VELTRIX_FIELD(bid, Edit);
    VELTRIX_FIELD(buid, Edit);
    VELTRIX_FIELD(brh, Edit);
    VELTRIX_FIELD(bq, Edit);
    VELTRIX_FIELD(bqmax, Edit);
    VELTRIX_FIELD(bmode, Edit);
    VELTRIX_FIELD(bpt, Edit);
    VELTRIX_FIELD(BitBtn2, Button, .text = QStringLiteral("Exit"));

    // Extraction-point detail.
    VELTRIX_FIELD(extrdetailpanel, Panel, .visible = false);
    VELTRIX_FIELD(ename, Edit);
    VELTRIX_FIELD(eq, Edit);
    VELTRIX_FIELD(BitBtn1, Button, .text = QStringLiteral("Exit"));

    // --- "Toevoer": one column per refresh unit ---
    Row on = row("on%1", Control::Edit);
    Row oqnom = row("oqnom%1", Control::Edit);
    Row oq = row("oq%1", Control::Edit);
    Row oqmax = row("oqmax%1", Control::Edit);
    Row oco2 = row("oco2%1", Control::Edit);
    Row omode = row("omode%1", Control::Edit);
    Row os = row("os%1", Control::Edit);
    Row og = row("og%1", Control::Edit);
    Row oid = row("oid%1", Control::Edit);
    Row oqrh = row("oqrh%1", Control::Edit);
    Row oavs = row("oavs%1", Control::Edit);
    Row ofr = row("ofr%1", Control::Edit);
    Row ofp = row("ofp%1", Control::Edit);
    Row ooa = row("ooa%1", Control::Edit);
    Row oawt = row("oawt%1", Control::Edit);
    Row osn = row("osn%1", Control::Edit);
    Row oerror = row("oerror%1", Control::Edit);
    // Typed by the tester: the units a test runs on, the measured flow and the remote CO2 level.
    Row oextest = row("oextest%1", Control::CheckBox);
    Row ogemq = row("ogemq%1", Control::Edit);
    Row remco2l = row("remco2l%1", Control::Edit);
    VELTRIX_FIELD(dspTestName, Combo, .items = unitTests(), .index = 0);
    VELTRIX_FIELD(BitBtn6, Button, .text = QStringLiteral("Read Q nom / serial numbers / status"));
    VELTRIX_FIELD(BitBtn4, Button, .text = QStringLiteral("Execute test"));

    // --- "Afvoer": the extraction points and the box ---
    Row exhn = row("exhn%1", Control::Edit);
    Row exhqnomPoint = row("exhqnom%1", Control::Edit); // the points' configured Q
    Row exhqnomgem = row("exhqnomgem%1", Control::Edit);
    VELTRIX_FIELD(exhqnomgemtot, Edit);
    VELTRIX_FIELD(exhqnom, Edit);
    VELTRIX_FIELD(exhrh, Edit);
    VELTRIX_FIELD(exhs, Edit);
    VELTRIX_FIELD(exhgr, Edit);
    VELTRIX_FIELD(exhid, Edit);
    VELTRIX_FIELD(exhsn, Edit);
    VELTRIX_FIELD(exhtb, Edit);
    VELTRIX_FIELD(exhqmax, Edit);
    VELTRIX_FIELD(exhqmin, Edit);
    VELTRIX_FIELD(exhovercap, Edit);
    VELTRIX_FIELD(exhdipmode, Edit);
    VELTRIX_FIELD(dspTestNameExh, Combo, .items = boxTests(), .index = 0);
    VELTRIX_FIELD(btnReadEXHStatus, Button, .text = QStringLiteral("Read status  / UID"));
    VELTRIX_FIELD(BitBtn5, Button, .text = QStringLiteral("Execute test"));

    // --- "Detail info" ---
    VELTRIX_FIELD(StringGrid1, Grid);
    VELTRIX_FIELD(StringGrid2, Grid);

    // --- "Save Test" ---
    VELTRIX_FIELD(FileListBox1, List);
    VELTRIX_FIELD(dspFileName, Edit, .text = QStringLiteral("*.bcca"));
    VELTRIX_FIELD(btnOpenProject, Button, .text = QStringLiteral("Save"));
    VELTRIX_FIELD(btnDeleteProject, Button, .text = QStringLiteral("Delete"));

    static QStringList siteItems() {
        QStringList items;
        for (int i = 1; i <= 20; ++i)
            items << QString::number(i);
        return items;
    }
    static QStringList unitTests() {
        return {QStringLiteral("Lees status"),
                QStringLiteral("Mode Automatisch"),
                QStringLiteral("Mode manueel stand 0"),
                QStringLiteral("Mode manueel stand 1"),
                QStringLiteral("Mode manueel stand 2"),
                QStringLiteral("Mode manueel stand 3"),
                QStringLiteral("Mode manueel stand 4"),
                QStringLiteral("Mode manueel stand 5"),
                QStringLiteral("Start INREGELING"),
                QStringLiteral("Stop INREGELING"),
                QStringLiteral("CO2 detectie laag 0540ppm"),
                QStringLiteral("CO2 detectie hoog 0960ppm"),
                QStringLiteral("CO2 detectie uit")};
    }
    static QStringList boxTests() {
        return {QStringLiteral("Lees status"), QStringLiteral("RH detectie LAAG 34%34%"),
                QStringLiteral("RH detectie HOOG 71%34%"), QStringLiteral("RH detectie UIT")};
    }

private:
    // Declares name1..name6 (numbered from offset + 1).
    Row row(const char* pattern, Control control, int offset = 0) {
        Row r{};
        for (int n = 0; n < kUnits; ++n)
            r[n] = &window().declare(QString::fromLatin1(pattern).arg(offset + n + 1), control);
        return r;
    }
};

} // namespace veltrix
