// Where an independent reader finds red in a picture file.
#pragma once

#include <corvane/framework/core/rect.h>
#include <tests/support/files.h>

#include <sstream>

namespace Corvane::Testing {

struct RedBox {
    explicit RedBox(const std::wstring& path) {
        const Outcome seen = RunPython(L"tests/display/viewer/red_box.py", {UnixPath(path)});
        EXPECT_TRUE(Succeeded(seen));
        std::istringstream(seen.output) >> width >> height >> edges[0] >> edges[1] >> edges[2] >> edges[3];
    }

    double width = 0;
    double height = 0;
    std::vector<double> edges{0, 0, 0, 0};  ///< Left, top, right and bottom, all included.
};

}  // namespace Corvane::Testing
