// A pass feeds one reader with numbered, damaged inputs and stops at the first that does harm.
#pragma once

#include <tests/robustness/mutation.h>
#include <tests/support/canvas.h>
#include <tests/support/files.h>

namespace Corvane::Testing {

struct Input {
    std::uint32_t number;
    std::string bytes;
    std::wstring path;         ///< A file with these bytes.
    const WorkFolder& folder;  ///< For what is saved.
    Canvas& canvas;

    /// Which of several uses this input gets; giving each input all of them would take too long.
    int Turn(int uses) const { return number % uses; }
};

struct Reader {
    const char* name;
    Form form;
    /// Each must be accepted. The folder is for files that the library writes.
    Seeds (*seeds)(const WorkFolder& folder);
    /// Reads the input, uses what was read as a host would, and says whether it was accepted.
    bool (*accepts)(const Input& input);
};

/// For `accepts`: fails the pass unless the expectation holds.
void Require(bool holds, const char* expectation);

/// Makes a file without emptying an earlier one first, after which file systems hurry it to the disk.
void Overwrite(const std::wstring& path, std::string_view bytes);

/// Rewrites the input's file as UTF-16, in which the damage itself would have found no numbers or lines.
void WidenFile(const Input& input);

/// The fixtures of these names.
Seeds FixtureSeeds(std::initializer_list<const wchar_t*> names);

struct Pass {
    std::uint32_t count = 1;
    std::uint32_t first = 0;
    double patience = 5;  ///< Seconds of processor time for one input.
};

/// Prints a line of figures. At a crash, a hang, an exception, an absurd allocation, a damaged heap or a leak of GDI
/// objects it prints how to repeat it, keeps the input, and ends the process with status 1.
void Run(const Reader& reader, const Pass& pass);

}  // namespace Corvane::Testing
