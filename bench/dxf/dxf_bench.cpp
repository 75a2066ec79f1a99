// Reading and writing a large drawing in its three forms, beside dxflib and ezdxf.
#include <bench/support/report.h>
#include <corvane/drawing/document/document.h>
#include <psapi.h>
#include <tests/support/outside.h>

#include <cstdio>
#include <string>

using namespace Corvane::Testing;

namespace {

// Times the reading and writing of a generated drawing and compares it with figures from a Python
// script. The script first makes the input and then measures the other libraries on it; without
// its three numbers the run ends early. One DXF object serves throughout: each read empties and
// refills it, and the writers save what the last read left. SaveDxb reuses the output path of the
// DXF writers, so it comes after them and directly before LoadDxb, which reads its file.
struct References {
    double dxflibReading = 0;
    double ezdxfMegabytes = 0;
    double ezdxfWriting = 0;
};

// The number is the entity count for "make" and the count of runs for "measure". The script's
// error output is passed on to stderr, since the callers look only at its normal output.
Outcome RunReferences(const char* command, const std::wstring& path, int number) {
    const Outcome outcome = RunPython(L"bench/dxf/references.py", {command, UnixPath(path), std::to_string(number)});
    std::fputs(outcome.errors.c_str(), stderr);
    return outcome;
}

// The highest working set of the process so far, in units of 2^20 bytes. It never falls, so it has
// to be taken right after the reading, before the writers can raise it.
double PeakMegabytes() {
    PROCESS_MEMORY_COUNTERS memory{};
    GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
    return static_cast<double>(memory.PeakWorkingSetSize) / (1 << 20);
}

}  // namespace

int main(int count, char** arguments) {
    Corvane::Bench::Report report(count, arguments);
    const int entities = report.Size(200'000, 200);
    const std::wstring input = BuildPath(L"bench_input.dxf"), output = BuildPath(L"bench_output");
    RunReferences("make", input, entities);
    References other;
    const bool measured = std::sscanf(RunReferences("measure", input, report.Runs()).output.c_str(), "%lf %lf %lf",
                                      &other.dxflibReading, &other.ezdxfMegabytes, &other.ezdxfWriting) == 3;
    report.Require(measured, "the references ran");
    if (!measured) return report.Status();

    DXF drawing;
    const auto timeReading = [&](auto read) {
        // The second function empties the drawing before each run, so that the count checked below
        // is that of a single read.
        const double seconds = report.Time(read, [&] { drawing.New_MemDxf(); });
        report.Require(drawing.m_EntityList.GetCount() == entities, "every entity was read");
        return seconds;
    };
    const auto timeWriting = [&](auto write) {
        return report.Time([&] { report.Require(write(), "the file was written"); });
    };

    const double reading = timeReading([&] { drawing.Read_FileDxf_To_Mem(input.c_str()); });
    report.Row("reading DXF, against dxflib", reading, other.dxflibReading, 0.5);
    report.Row("peak memory in reading, against ezdxf", PeakMegabytes(), other.ezdxfMegabytes, 0.7, "MB");

    const double writingR12 = timeWriting([&] { return drawing.Write_MemDxf_To_File(output.c_str(), 1); });
    const double writing2000 = timeWriting([&] { return drawing.Write_MemDxf_To_File2000(output.c_str()); });
    report.Row("writing R12, against ezdxf", writingR12, other.ezdxfWriting, 0.1);
    report.Row("writing 2000, against ezdxf", writing2000, other.ezdxfWriting, 0.1);

    report.Row("SaveDxb, against writing DXF", timeWriting([&] { return SaveDxb(&drawing, output.c_str()); }),
               std::min(writingR12, writing2000), 1);
    report.Row("LoadDxb, against reading DXF", timeReading([&] { LoadDxb(&drawing, output.c_str(), 1); }), reading, 1);

    DeleteFileW(input.c_str());
    DeleteFileW(output.c_str());
    return report.Status();
}
