/*
 * Interprets one operator line at a time: the first word, lowercased, selects a command, and the
 * rest of the line, kept as typed, is its argument. Device commands go to the SimNetwork, and plug
 * and unplug go to the PtyModule, which may be null and is checked before use. The only state kept
 * here is the quit flag, which the caller reads through quitRequested after each execute.
 */
#include "sim/sim_console.h"

#include "sim/pty_module.h"
#include "sim/sim_network.h"

#include <QStringList>

namespace veltrix::sim {

QString SimConsole::help() {
    return QStringLiteral("commands:\n"
                          "  list                      the devices and their state\n"
                          "  press DEVICE              press the device's button (DEVICE: UID or label)\n"
                          "  off DEVICE / on DEVICE    power a device off (it answers nothing) or on\n"
                          "  unplug / plug             pull the radio module out / put it back (new path)\n"
                          "  faults                    the fault settings\n"
                          "  fault KEY=VALUE ...       change faults: answerDelayMs, answerSpacingMs, drop, "
                          "answerFromAttempt,\n"
                          "                            attemptWindowMs, noise, noiseBytes, corrupt, "
                          "splitPieces, splitGapMs, seed\n"
                          "  quit");
}

// Heating/cooling devices leave flow empty, and the line prints it as "-".
QString SimConsole::describe(const SimDevice& d, bool button) {
    QString mode;
    QString flow;
    switch (d.kind) {
    case DeviceKind::RefreshUnit:
        // A running mode cell value of 11 is shown as fine-tuning instead of the ventilation mode
        // letter.
        mode =
            d.cellValue(cell::RunningMode) == 11 ? QStringLiteral("fine-tuning") : QString(d.ventilationMode);
        flow = QString::number(d.cellValue(cell::NominalFlow));
        break;
    case DeviceKind::ExhaustBox:
        mode = d.boxMode + d.boxModeLetter;
        flow = QString::number(d.boxTypeFlow());
        break;
    case DeviceKind::HeatingCooling:
        mode = QString(d.hkcMode) + QString::number(d.hkcLevel);
        break;
    }
    // The coupled address is site and id, each zero-padded to three digits, around the group
    // letter, e.g. site 5, group A and id 12 give "005A012"; uncoupled devices show seven dashes,
    // the same width.
    const QString address = d.coupled ? QStringLiteral("%1%2%3")
                                            .arg(d.site, 3, 10, QLatin1Char('0'))
                                            .arg(d.group)
                                            .arg(d.id, 3, 10, QLatin1Char('0'))
                                      : QStringLiteral("-------");
    // A device that is not present gets " OFF" after its flow; a present one gets nothing there.
    return QStringLiteral("%1 %2 %3 coupled=%4 button=%5 mode=%6 q=%7%8 \"%9\"")
        .arg(kindCode(d.kind), d.uid, address)
        .arg(d.coupled ? 1 : 0)
        .arg(button ? 1 : 0)
        .arg(mode, flow.isEmpty() ? QStringLiteral("-") : flow,
             d.present ? QString() : QStringLiteral(" OFF"), d.label);
}

QString SimConsole::describe(const Faults& f) {
    return QStringLiteral(
               "answerDelayMs=%1 answerSpacingMs=%2 drop=%3 answerFromAttempt=%4 attemptWindowMs=%5 "
               "noise=%6 noiseBytes=%7 corrupt=%8 splitPieces=%9 splitGapMs=%10 seed=%11")
        .arg(f.answerDelayMs)
        .arg(f.answerSpacingMs)
        .arg(f.dropRate)
        .arg(f.answerFromAttempt)
        .arg(f.attemptWindowMs)
        .arg(f.noiseRate)
        .arg(f.noiseBytes)
        .arg(f.corruptRate)
        .arg(f.splitPieces)
        .arg(f.splitGapMs)
        .arg(f.seed);
}

QString SimConsole::execute(const QString& line) {
    const QString trimmed = line.trimmed();
    // section(' ', 0, 0) is the text before the first space and section(' ', 1) everything after
    // it, so "press Living room" gives verb "press" and rest "Living room".
    const QString verb = trimmed.section(QLatin1Char(' '), 0, 0).toLower();
    const QString rest = trimmed.section(QLatin1Char(' '), 1).trimmed();
    // A blank line returns an empty reply rather than an error.
    if (verb.isEmpty()) return {};
    if (verb == QLatin1String("help") || verb == QLatin1String("?")) return help();
    if (verb == QLatin1String("quit") || verb == QLatin1String("exit")) {
        // Only sets the flag; the caller decides when to stop, reading it through quitRequested.
        m_quit = true;
        return QStringLiteral("bye");
    }
    if (verb == QLatin1String("list")) {
        QStringList lines;
        // The button bit comes from the network, not from the device, so it is passed to describe
        // separately.
        for (const SimDevice& d : m_network.devices())
            lines << describe(d, m_network.buttonBit(d));
        return lines.isEmpty() ? QStringLiteral("no devices") : lines.join(QLatin1Char('\n'));
    }
    if (verb == QLatin1String("press"))
        return m_network.pressButton(rest) ? QStringLiteral("button pressed: ") + rest
                                           : QStringLiteral("no such device: ") + rest;
    if (verb == QLatin1String("off") || verb == QLatin1String("on")) {
        const bool on = verb == QLatin1String("on");
        // rest may be a UID or a label, matched by the network; a false return is reported as no
        // such device.
        return m_network.setPresent(rest, on) ? QStringLiteral("%1 %2").arg(rest, on ? "on" : "off")
                                              : QStringLiteral("no such device: ") + rest;
    }
    if (verb == QLatin1String("unplug")) {
        // A closed module is refused with a message instead of being closed again.
        if (!m_module || !m_module->isOpen()) return QStringLiteral("the module is not plugged in");
        m_module->close();
        return QStringLiteral("module unplugged");
    }
    if (verb == QLatin1String("plug")) {
        if (!m_module) return QStringLiteral("no module");
        QString error;
        // Each plug opens a new pty; the reply gives path(), which is the link path when one is
        // set.
        if (!m_module->open(&error)) return QStringLiteral("cannot plug in: ") + error;
        return QStringLiteral("module at ") + m_module->path();
    }
    if (verb == QLatin1String("faults")) return describe(m_network.faults());
    if (verb == QLatin1String("fault")) {
        // Settings are applied to a copy and stored with setFaults only after every one has been
        // accepted, so "fault drop=0.5 seed=x" changes nothing.
        Faults f = m_network.faults();
        const QStringList settings = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (settings.isEmpty()) return QStringLiteral("fault KEY=VALUE ...");
        for (const QString& s : settings) {
            const qsizetype eq = s.indexOf(QLatin1Char('='));
            QString error;
            // eq is -1 without '=' and 0 for a leading '='; both are refused, and since setFault
            // was not called and error stays empty, the reply quotes the setting itself.
            if (eq <= 0 || !setFault(f, s.left(eq), s.mid(eq + 1), &error))
                return QStringLiteral("not changed: ") + (error.isEmpty() ? s : error);
        }
        m_network.setFaults(f);
        return describe(f);
    }
    return QStringLiteral("unknown command: %1 (try help)").arg(verb);
}

} // namespace veltrix::sim
