// libFuzzer target for the project file reader: any bytes, read as a project file, must neither
// crash nor hang, and what the writer makes of the result must read back to the same file.
#include "app/ini_file.h"
#include "app/text_codec.h"
#include "project/project_file.h"
#include "project/project_records.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace veltrix;

namespace {

QString readAndWrite(const QString& text, Project& project) {
    IniFile file;
    file.parse(text);
    // No clearing between inputs: the reader sets every field the writer puts out, so the result
    // does not depend on the previous input (and clearing megabytes would slow the fuzzer down).
    ProjectFileTexts texts = readProjectFile(file, project);
    project.closeGaps();
    return writeProjectFile(project, texts).toText();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The project is several megabytes: allocated once.
    static const auto first = std::make_unique<Project>();
    static const auto second = std::make_unique<Project>();
    const QString text = decodeText(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QString written = readAndWrite(text, *first);
    const QString again = readAndWrite(written, *second);
    if (written != again) {
        std::fprintf(stderr, "project file does not read back:\n--- written\n%s\n--- again\n%s\n",
                     qPrintable(written), qPrintable(again));
        std::abort();
    }
    return 0;
}
