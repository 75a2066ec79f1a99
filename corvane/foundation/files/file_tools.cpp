// Finding, copying, comparing and creating files and folders anywhere.
#include <corvane/foundation/files/binary_writer.h>
#include <corvane/foundation/files/file_tools.h>
#include <corvane/foundation/files/replacing_file.h>
#include <corvane/framework/windows/application.h>
#include <corvane/framework/windows/wnd.h>

#include <shlobj.h>

#include <vector>

namespace {

// Wraps the Windows file calls for matching, copying, deleting, comparing and creating files and
// folders. Pattern operations first collect the matching names, then join each to the folder part
// of the search path. Both folder makers share one helper for the parents, and a resource is saved
// through a replacing file, so the target changes only at the commit.
constexpr wchar_t ByteOrderMark = 0xFEFF;

bool Exists(const wchar_t* path) {
    return path && GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
}

/// The drive and folders of a path, with the last separator.
CString FolderOf(const CString& path) {
    // Without a separator, npos + 1 wraps to 0 and the result is empty; "C:a.txt" gives "C:".
    return path.View().substr(0, path.View().find_last_of(L"\\/:") + 1);
}

/// The names, without folder, of the entries that match.
std::vector<CString> FindNames(const CString& pattern) {
    std::vector<CString> names;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(pattern, &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    const std::unique_ptr<void, decltype(&FindClose)> closer(search, FindClose);
    // The first entry is already in `found`, hence the do loop. Folders that match are listed too.
    do names.emplace_back(found.cFileName);
    while (FindNextFileW(search, &found));
    return names;
}

bool HoldSameBytes(FILE* first, FILE* second) {
    char firstBlock[4096], secondBlock[sizeof firstBlock];
    for (;;) {
        const std::string_view a(firstBlock, std::fread(firstBlock, 1, sizeof firstBlock, first));
        const std::string_view b(secondBlock, std::fread(secondBlock, 1, sizeof secondBlock, second));
        // Unequal block lengths differ here as well, so files of 4096 and 5000 bytes part at the
        // second block. Once past this line, an empty block means that both files ended together.
        if (a != b || std::ferror(first) || std::ferror(second)) return false;
        if (a.empty()) return true;
    }
}

/// Creates the folder before each "\" of the path. One that cannot be made shows when the next is needed.
void CreateLeadingFolders(const CString& path, SECURITY_ATTRIBUTES* security) {
    // Starting at 1 skips a leading "\", which would give an empty folder name. "C:\a\b" yields
    // "C:" and "C:\a", but not the last name.
    for (int end = path.Find(L'\\', 1); end >= 0; end = path.Find(L'\\', end + 1)) {
        const CString folder = path.Left(end);
        if (!Exists(folder)) CreateDirectoryW(folder, security);
    }
}

}  // namespace

// Tests by opening, so a folder or a file that denies reading gives 0.
int if_file_exist(const wchar_t* path) {
    return Corvane::OpenFile(path, L"rt") != nullptr;
}

int remove_files(const CString& folder, const wchar_t* pattern) {
    const CString search = folder + pattern;
    const std::vector<CString> names = FindNames(search);
    // `folder` and `pattern` are joined as they stand, so the separator must be in one of them.
    // Taking the folder from the joined path also covers a pattern that names a subfolder.
    for (const CString& name : names) DeleteFileW(FolderOf(search) + name);
    return !names.empty();
}

void copy_files(const CString& from, const CString& to, const wchar_t* pattern) {
    const CString search = from + pattern;
    // `to` is put straight before the name and therefore needs its own trailing separator.
    for (const CString& name : FindNames(search)) CopyFileW(FolderOf(search) + name, to + name, /*failIfExists=*/TRUE);
}

CString ConfirmFileExt(CString path, CString extension) {
    const int dot = path.ReverseFind(L'.');
    // A dot within the folders is no extension: in "C:\v1.2\part" the dot is at 5 and the folder
    // part is 8 long, so nothing is cut.
    if (dot >= FolderOf(path).GetLength()) path = path.Left(dot);
    if (!extension.IsEmpty() && extension[0] != L'.') path += L'.';
    return (path += extension).MakeUpper();
}

int FileCompare(const wchar_t* firstPath, const wchar_t* secondPath) {
    const Corvane::FileHandle first = Corvane::OpenFile(firstPath, L"rb"),
                              second = Corvane::OpenFile(secondPath, L"rb");
    if (first && second) return HoldSameBytes(first.get(), second.get());
    // Reached when either file could not be opened; one that exists but can't be read therefore
    // counts as different.
    return !Exists(firstPath) && !Exists(secondPath);
}

int SaveResouceDataToFile(const CString& type, const CString& name, const CString& path) {
    const HINSTANCE module = AfxGetResourceHandle();
    const HRSRC resource = FindResourceW(module, name, type);
    const void* bytes = resource ? LockResource(LoadResource(module, resource)) : nullptr;
    if (!bytes) return 0;

    // Binary, with the mark written here: a "ccs=UNICODE" stream would lose a resource of odd size.
    Corvane::ReplacingFile file(path, L"wb");
    Corvane::BinaryWriter writer(file.Stream());
    writer.Write(ByteOrderMark);
    writer.WriteBytes(bytes, SizeofResource(module, resource));
    // Only Commit puts the new file in the target's place; Fail deletes it and returns false,
    // which becomes 0.
    return writer.Ok() ? file.Commit() : file.Fail();
}

int MakeDirectory(CString path) {
    if (path.View().ends_with(L'\\')) path.Delete(path.GetLength() - 1);
    // "D:\" has become "D:" by now, and a drive is not something to create.
    if (path.View().ends_with(L':')) return 1;
    // A plain file that already has this name gives 0.
    if (Exists(path)) return (GetFileAttributesW(path) & FILE_ATTRIBUTE_DIRECTORY) != 0;
    SECURITY_ATTRIBUTES security{sizeof security, nullptr, /*bInheritHandle=*/TRUE};
    CreateLeadingFolders(path, &security);
    return CreateDirectoryW(path, &security);
}

int MakeMutDir(const wchar_t* path) {
    CreateLeadingFolders(path, nullptr);
    // Only folders before a "\" were made: "C:\a\b" gives 1 only if "b" was already there, while
    // "C:\a\b\" has it created.
    return Exists(path);
}

CString SelectPath(CWnd* parent, const CString& title) {
    BROWSEINFOW browse{};
    browse.hwndOwner = parent ? parent->m_hWnd : nullptr;
    browse.lpszTitle = title;
    browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_RETURNFSANCESTORS | BIF_EDITBOX;
    const LPITEMIDLIST chosen = SHBrowseForFolderW(&browse);
    if (!chosen) return {};

    wchar_t folder[MAX_PATH] = L"";
    const bool isInFileSystem = SHGetPathFromIDListW(chosen, folder);
    // The caller owns the returned item list, so it is freed before either return below.
    CoTaskMemFree(chosen);
    if (!isInFileSystem) return {};
    const CString path = folder;
    // A drive root such as "C:\" already ends in a separator and must not get a second.
    return path.View().ends_with(L'\\') ? path : path + L'\\';
}
