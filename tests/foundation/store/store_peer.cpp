// A second process. It finds a store's path in shared memory, loads the store, and answers with one of its values.
#include <corvane/foundation/files/file_handle.h>
#include <corvane/foundation/files/shared_memory_file.h>
#include <corvane/foundation/store/var_store.h>

int main() {
    CQvMemFile area;
    wchar_t path[MAX_PATH];
    CVarStore store;
    if (!area.Open(L"corvane-store-peer") || !area.fread(path, sizeof path, 1)) return 1;
    if (!store.LoadData(Corvane::OpenFile(path, L"rt").get())) return 2;
    const CString value = store[L"桩.长度"];
    area.fseek(0, SEEK_SET);
    area.fwrite(value.GetString(), sizeof(wchar_t), value.GetLength() + 1);
    area.Close();
    return 0;
}
