// Reading TOOLBAR resources.
#include <corvane/framework/windows/command_ids.h>
#include <corvane/framework/windows/internal.h>
#include <corvane/framework/windows/module.h>
#include <corvane/framework/windows/toolbar_resource.h>

#include <cstring>

namespace Corvane {
namespace {

constexpr COLORREF TransparentColour = RGB(192, 192, 192);
constexpr UINT LargestImageSide = 256;

enum Field { Width, Height, Count, FirstCommand };

// Microsoft's resource compiler writes 16-bit fields after a version number 1; windres writes 32-bit fields.
std::vector<UINT> ReadFields(std::span<const BYTE> bytes) {
    const bool hasVersion = bytes.size() >= 4 && MAKEWORD(bytes[0], bytes[1]) == 1 && MAKEWORD(bytes[2], bytes[3]) != 0;
    const size_t fieldSize = hasVersion ? sizeof(WORD) : sizeof(DWORD);
    std::vector<UINT> fields;
    for (size_t offset = hasVersion ? fieldSize : 0; offset + fieldSize <= bytes.size(); offset += fieldSize) {
        std::memcpy(&fields.emplace_back(), &bytes[offset], fieldSize);
    }
    return fields;
}

}  // namespace

std::unique_ptr<ToolbarResource> ToolbarResource::Load(UINT id, HINSTANCE module) {
    if (!module) module = AfxFindResourceHandle(MAKEINTRESOURCE(id), RT_TOOLBAR);
    const std::vector<UINT> fields = ReadFields(ResourceBytes(module, id, RT_TOOLBAR));
    if (fields.size() < FirstCommand || fields[Count] > fields.size() - FirstCommand) return nullptr;
    if (fields[Width] > LargestImageSide || fields[Height] > LargestImageSide) return nullptr;

    auto toolbar = std::make_unique<ToolbarResource>();
    toolbar->imageSize = {static_cast<LONG>(fields[Width]), static_cast<LONG>(fields[Height])};
    const auto commands = std::span(fields).subspan(FirstCommand, fields[Count]);
    toolbar->commands.assign(commands.begin(), commands.end());
    toolbar->images = ::ImageList_LoadImage(module, MAKEINTRESOURCE(id), toolbar->imageSize.cx, 0, TransparentColour,
                                            IMAGE_BITMAP, LR_CREATEDIBSECTION);
    if (!toolbar->images) return nullptr;
    return toolbar;
}

ToolbarResource::~ToolbarResource() {
    if (images) ::ImageList_Destroy(images);
}

int ToolbarResource::ImageOf(UINT command) const {
    int image = 0;
    for (const UINT button : commands) {
        if (button == ID_SEPARATOR) continue;
        if (button == command) return image;
        ++image;
    }
    return -1;
}

void InitCommonControlClasses() {
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES};
    [[maybe_unused]] static const BOOL registered = ::InitCommonControlsEx(&classes);
}

}  // namespace Corvane
