// A pass feeds one reader with numbered, damaged inputs and stops at the first that does harm.
#include <corvane/foundation/startup/globals.h>
#include <corvane/framework/core/ansi.h>
#include <corvane/framework/core/format.h>
#include <tests/robustness/pass.h>
#include <tests/robustness/watch.h>
#include <tests/support/memory.h>
#include <tests/support/messages.h>

#include <stdexcept>

namespace Corvane::Testing {
namespace {

// Proves that one reader survives damaged input. Run sets the hook and builds a Runner, which
// feeds the undamaged seeds first, takes baselines of memory and GDI objects, and then feeds
// mutations numbered from the pass's first. Each goes through Feed, which stores it in m_input and
// in the file before the reader sees it. Failed expectations and exceptions go to the watch, whose
// callback Report relies on m_input and m_firstSuspect to say what to repeat.
constexpr int CanvasSize = 48;
constexpr std::size_t Megabyte = 1 << 20, AbsurdMemory = 256 * Megabyte;
/// The heap and the GDI objects take long to check, so they are checked after this many inputs.
constexpr std::uint32_t Batch = 1000;
constexpr int CachedGdiObjects = 50;
/// Enough for each seed to have had every use, so that what the system loads on demand is not blamed on an input.
constexpr std::uint32_t Rehearsals = 12;

bool HeapsAreSound() {
    HANDLE heaps[64];
    // GetProcessHeaps returns the number of heaps even when it exceeds the array, so the minimum
    // keeps the span within 64 handles.
    const DWORD count = std::min<DWORD>(GetProcessHeaps(std::size(heaps), heaps), std::size(heaps));
    return std::ranges::all_of(std::span(heaps, count), [](HANDLE heap) { return HeapValidate(heap, 0, nullptr); });
}

/// Some readers open a box of their own, which nobody is here to close.
LRESULT CALLBACK RefuseBoxes(int code, WPARAM window, LPARAM details) {
    // #32770 is the system's class for dialog and message boxes. A nonzero answer to
    // HCBT_CREATEWND stops the window from being created, so the reader's call returns instead of
    // waiting.
    if (code == HCBT_CREATEWND && WindowClass(reinterpret_cast<HWND>(window)) == L"#32770") return 1;
    return CallNextHookEx(nullptr, code, window, details);
}

class Runner {
public:
    // The callback captures this, so m_watch is declared last: what Report reads exists before the
    // watch does, and outlives it.
    Runner(const Reader& reader, const Pass& pass)
        : m_reader(reader), m_pass(pass), m_watch(pass.patience, [this](const std::string& fault) { Report(fault); }) {}

    void Run() try {
        const Seeds seeds = m_reader.seeds(m_folder);
        // Rehearsing comes before the baselines below, so that whatever the seeds cause to be
        // loaded counts as normal.
        Rehearse(seeds);
        const std::size_t memory = PeakMemory();
        const int gdiObjects = CountGdiObjects();
        const DWORD start = GetTickCount();
        const double used = ProcessorSeconds(GetCurrentThread());
        std::uint32_t accepted = 0;
        for (std::uint32_t done = 0; done < m_pass.count; ++done) {
            const std::uint32_t number = m_pass.first + done;
            m_firstSuspect = number;
            accepted += Feed(number, Mutated(seeds, m_reader.form, number));
            if (const std::size_t more = PeakMemory() - memory; more > AbsurdMemory)
                m_watch.Fail(FormatNarrow("absurd allocation: %d MB", static_cast<int>(more / Megabyte)));
            if ((done + 1) % Batch != 0 && done + 1 != m_pass.count) continue;
            // The batch checks cannot tell which input did the damage, so suspicion widens to the
            // whole batch. With first 0 and count 2500, the last check comes at done 2499: 2499 -
            // 499 = 2000, and Report advises repeating 500 inputs from 2000.
            m_firstSuspect = number - done % Batch;
            Require(HeapsAreSound(), "the heap is sound");
            Require(CountGdiObjects() <= gdiObjects + CachedGdiObjects, "no GDI object leaks");
        }
        std::printf("%-16s %7u inputs %7u accepted %7.1f s (%.1f s of processor time)\n", m_reader.name, m_pass.count,
                    accepted, (GetTickCount() - start) / 1000.0, ProcessorSeconds(GetCurrentThread()) - used);
    } catch (const std::exception& exception) {
        m_watch.Fail(exception.what());
    } catch (...) {
        m_watch.Fail("an exception of the library");
    }

private:
    bool Feed(std::uint32_t number, std::string bytes) {
        m_watch.BeginWork();
        // The input is recorded before the reader runs, because Report may need it while accepts
        // is still at work.
        m_input.number = number;
        m_input.bytes = std::move(bytes);
        Overwrite(m_input.path, m_input.bytes);
        return m_reader.accepts(m_input);
    }

    void Rehearse(const Seeds& seeds) {
        for (const std::string& seed : seeds)
            for (std::uint32_t turn = 0; turn < Rehearsals; ++turn)
                Require(Feed(turn, seed), "the sound file is accepted");
    }

    void Report(const std::string& fault) const {
        const std::wstring kept = BuildPath(FromUtf8(FormatNarrow("%s-%u.input", m_reader.name, m_input.number)));
        WriteBytes(kept, m_input.bytes);
        // This tests whether a number is present, not its value: input 0 is still an input, while
        // an empty optional means that the rehearsal failed.
        const std::string culprit = m_firstSuspect ? FormatNarrow("input %u", m_input.number) : "a seed";
        const std::uint32_t first = m_firstSuspect.value_or(m_input.number);
        std::fprintf(stderr, "%s fails at %s: %s\n  kept as %s\n  repeat with ./dev mutate %s %u %u\n", m_reader.name,
                     culprit.c_str(), fault.c_str(), UnixPath(kept).c_str(), m_reader.name, m_input.number - first + 1,
                     first);
    }

    const Reader& m_reader;
    const Pass m_pass;
    const WorkFolder m_folder;
    Canvas m_canvas{CanvasSize, CanvasSize};
    Input m_input{0, {}, m_folder.Path(L"input"), m_folder, m_canvas};
    std::optional<std::uint32_t> m_firstSuspect;
    Watch m_watch;
};

}  // namespace

void Require(bool holds, const char* expectation) {
    if (!holds) throw std::runtime_error(std::string("expected that ") + expectation);
}

void Overwrite(const std::wstring& path, std::string_view bytes) {
    // With no sharing allowed, opening fails if a reader left the file open. OPEN_ALWAYS keeps the
    // old contents, so SetEndOfFile must cut them: 40 bytes written over 100 would otherwise keep
    // a tail of 60.
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, 0, nullptr);
    DWORD written = 0;
    const bool done = WriteFile(file, bytes.data(), bytes.size(), &written, nullptr) && SetEndOfFile(file);
    CloseHandle(file);
    Require(done, "the earlier input's file has been closed");
}

void WidenFile(const Input& input) {
    const std::wstring text = AnsiToWide(input.bytes);
    // Only the file changes; input.bytes stays narrow, and that is what Report keeps.
    Overwrite(input.path, {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t)});
}

Seeds FixtureSeeds(std::initializer_list<const wchar_t*> names) {
    Seeds seeds;
    for (const wchar_t* name : names) seeds.push_back(ReadBytes(Fixture(name)));
    return seeds;
}

void Run(const Reader& reader, const Pass& pass) {
    G_bDispYDXX = 0;
    const HHOOK hook = SetWindowsHookExW(WH_CBT, RefuseBoxes, nullptr, GetCurrentThreadId());
    Runner(reader, pass).Run();
    UnhookWindowsHookEx(hook);
}

}  // namespace Corvane::Testing
