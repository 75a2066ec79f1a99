// A PostScript printer that prints into a file, and the pages that come out of it.
#pragma once

#include <tests/support/canvas.h>
#include <tests/support/files.h>

#include <memory>

namespace Corvane::Testing {

/// Installs a colour printer with A4 and A3 paper and makes it the default; removes it again. Printers are shared by
/// all programs of a Wine prefix, so a test that uses one is a DESKTOP test.
class FilePrinter {
public:
    /// What it can't print on, on every side, in millimetres.
    static constexpr double Margin = 6.35;

    explicit FilePrinter(std::wstring name = L"Corvane file printer");
    ~FilePrinter();

    const std::wstring& Name() const { return m_name; }
    /// The PostScript file that each job replaces, unless the job names a file of its own.
    std::wstring Output() const { return m_folder.Path(L"job.ps"); }
    /// A page of that file, counted from 1, as Ghostscript draws it; null when there is no such page.
    std::unique_ptr<Canvas> Page(int number, int pixelsPerMillimetre) const;
    /// The text of that file's pages as Ghostscript reads it, in UTF-8.
    std::string Text() const;

private:
    std::wstring m_name;
    std::wstring m_previousDefault;
    WorkFolder m_folder;
};

}  // namespace Corvane::Testing
