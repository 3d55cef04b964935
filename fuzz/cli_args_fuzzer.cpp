// libFuzzer target for veltrix-cli's argument parsing: any argument list must parse without crashing,
// and what parses without an error must be what the command-line program can run without further
// checks (it takes the operands by position): a known command with the operands it needs.
//
// Input: the arguments separated by NUL bytes (as the kernel lays out argv), the program name first.
#include "shell/cli.h"

#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace veltrix;

namespace {

[[noreturn]] void fail(const char* what, const QStringList& arguments) {
    std::fprintf(stderr, "cli: %s: %s\n", what, qPrintable(arguments.join(QLatin1Char('|'))));
    std::abort();
}

int operandsNeeded(const QString& command) {
    if (command == QLatin1String("upload") || command == QLatin1String("send")) return 1;
    if (command == QLatin1String("finetune") || command == QLatin1String("report")) return 2;
    if (command == QLatin1String("scan") || command == QLatin1String("monitor") ||
        command == QLatin1String("ports"))
        return 0;
    return -1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringList arguments;
    for (const QByteArray& arg : input.split('\0'))
        arguments << QString::fromLocal8Bit(arg);
    const CliArguments a = CliArguments::parse(arguments);
    if (!a.error.isEmpty()) return 0;
    if (a.help || a.version) {
        // Help for no command or a known one; its usage text is never empty.
        if (!a.command.isEmpty() && operandsNeeded(a.command) < 0)
            fail("help for an unknown command", arguments);
        if (CliArguments::usage(a.command).isEmpty()) fail("empty usage", arguments);
        return 0;
    }
    const int needed = operandsNeeded(a.command);
    if (needed < 0) fail("unknown command accepted", arguments);
    if (a.operands.size() != needed) fail("wrong number of operands accepted", arguments);
    if (a.waitMs < 0) fail("negative wait accepted", arguments);
    if (a.site < -1 || a.site > 999) fail("site out of range accepted", arguments);
    if (a.simulate == false && !a.scenario.isEmpty()) fail("scenario without --simulate", arguments);
    return 0;
}
