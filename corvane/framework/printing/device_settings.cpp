// Reading the blocks that describe a printer.
#include <corvane/framework/printing/device_settings.h>

#include <commdlg.h>

namespace Corvane {

// Opens a printer's device context from the two setup blocks; without a names block the result is
// null, while a null hDevMode leaves the driver's default settings.
HDC CreatePrinterContext(HGLOBAL hDevNames, HGLOBAL hDevMode) {
    const LockedGlobal<DEVNAMES> names(hDevNames);
    if (!names.Get()) return nullptr;
    // The offsets in DEVNAMES count characters, not bytes.
    const auto* texts = reinterpret_cast<const wchar_t*>(names.Get());
    // The temporary lock lasts until CreateDC has returned.
    return ::CreateDC(nullptr, texts + names.Get()->wDeviceOffset, nullptr, LockedGlobal<DEVMODE>(hDevMode).Get());
}

}  // namespace Corvane
