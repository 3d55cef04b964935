// libFuzzer target for the project file reader: any bytes, read as the program reads a project file,
// must neither crash nor hang; a file it takes must write out to a file that reads back to the same.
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

QString readAndWrite(const IniFile& file, Project& project) {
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
    // The bytes as the program reads a project file; one it refuses must say why.
    QString why;
    const std::optional<IniFile> file =
        parseProjectFile(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), &why);
    if (!file) {
        if (why.isEmpty()) {
            std::fprintf(stderr, "project file refused without a reason\n");
            std::abort();
        }
        return 0;
    }
    const QString written = readAndWrite(*file, *first);
    IniFile writtenFile;
    writtenFile.parse(written);
    const QString again = readAndWrite(writtenFile, *second);
    if (written != again) {
        std::fprintf(stderr, "project file does not read back:\n--- written\n%s\n--- again\n%s\n",
                     qPrintable(written), qPrintable(again));
        std::abort();
    }
    return 0;
}
