// Slide libraries (.slb): many slides in one file, behind a directory of names.
#pragma once

#include <corvane/export.h>
#include <corvane/foundation/files/file_handle.h>
#include <corvane/framework/core/string.h>

#include <vector>

class CQvSlide;

/// An open slide library. Names are compared without regard to case. Every operation gives 1, or 0 without a message.
class CORVANE_API CQvSlideLib {
public:
    struct Entry {
        CString name;
        int offset = 0;  ///< Of the slide in the file.
        int size = 0;    ///< In bytes, up to the next slide.
    };

    /// Closes the library that was open and reads another's directory. The file stays open.
    int Open_SLB(const wchar_t* path);

    /// Appends the items of a slide, counted from 0 or named, to `pSlide`.
    int Read_SLD(int index, CQvSlide* pSlide);
    int Read_SLD(const wchar_t* name, CQvSlide* pSlide);
    /// Opens the library and reads the slide that "path without extension.NAME" stands for.
    int Read_SLB_SLD(const CString& reference, CQvSlide* pSlide);

    /// Copies a slide to `folder` + its name + ".SLD". The folder ends in a separator. A name that would lead out of
    /// it is refused.
    int Pick_SLD(int index, const wchar_t* folder);
    int Pick_SLD(const wchar_t* name, const wchar_t* folder);
    /// Copies every slide that it can; 1 when that was all of them.
    int SLB2SLD(const wchar_t* folder);

    int m_nCount = 0;           ///< Slides in the directory; 0 while no library is open.
    std::vector<Entry> m_pDir;  ///< The directory, in the order of the file.
    Corvane::FileHandle m_fp;   ///< The library, open between calls.

private:
    /// -1 when no slide has the name.
    int IndexOf(const wchar_t* name) const;
    bool SeekSlide(int index);
};
