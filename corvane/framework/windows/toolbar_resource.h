// A TOOLBAR resource with the bitmap of the same identifier, as toolbars and image menus use it.
#pragma once

#include <corvane/framework/core/win32.h>

#include <commctrl.h>

#include <memory>
#include <vector>

namespace Corvane {

/// The buttons of a toolbar and their images. In the bitmap, RGB(192, 192, 192) is transparent.
class ToolbarResource {
public:
    /// Null when the toolbar or its bitmap is missing or damaged. A null module stands for the resource chain.
    static std::unique_ptr<ToolbarResource> Load(UINT id, HINSTANCE module = nullptr);

    ToolbarResource() = default;
    ToolbarResource(const ToolbarResource&) = delete;
    ToolbarResource& operator=(const ToolbarResource&) = delete;
    ~ToolbarResource();

    /// The position of a command's image in `images`, or -1.
    int ImageOf(UINT command) const;

    SIZE imageSize{};
    std::vector<UINT> commands;  ///< With 0 for a separator, which has no image.
    HIMAGELIST images = nullptr;
};

}  // namespace Corvane
