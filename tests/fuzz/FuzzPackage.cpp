// Any bytes as a package file: load it and ask it the installer's questions.
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "installer/package/ScriptText.h"
#include "installer/package/TXML.h"

using namespace kobold::package;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Built once per process. The process id keeps fuzzers that run side by side from writing over
    // each other's file.
    static const std::string path = "/tmp/fuzz-package-" + std::to_string(getpid()) + ".kosp";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        // Opening with "wb" empties the file first, so no tail of a longer earlier input is left
        // behind this one.
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    TXML xml;
    try {
        xml.LoadFromFile(path);
        (void)PackageScriptLines(xml);
        // Reached only when the load threw nothing.
        for (const char* query : {"xml.binfiles.file[2].bin", "x..y", "a[1].b[0].c", ".", ""})
            (void)xml.GetString(xml.Root(), query);
        (void)xml.CountElements(xml.Root(), "xml.binfiles.file");
    } catch (const PackageError&) {
    } catch (const PathError&) {
    }
    return 0;
}
