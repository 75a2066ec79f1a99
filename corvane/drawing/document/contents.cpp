// The numbering of dimension blocks.
#include <corvane/drawing/document/contents.h>
#include <corvane/foundation/text/encoding.h>
#include <corvane/foundation/text/parse.h>
#include <corvane/framework/core/format.h>
#include <corvane/framework/core/numbers.h>

#include <algorithm>

namespace Corvane {
namespace {

/// A higher number in a file is not followed, so that the counter keeps room to grow.
constexpr int HighestFollowedNumber = 1'000'000'000;

}  // namespace

bool IsDimensionBlockName(const wchar_t* name) {
    return name[0] == L'*' && name[1] == L'D';
}

void NameNextDimensionBlock(DXF& document, wchar_t (&name)[EntityNameSize]) {
    document.m_nDimBlockCount = WrappingSum(document.m_nDimBlockCount, 1);
    CopyText(name, Format(L"*D%d", document.m_nDimBlockCount));
}

void CatchUpDimensionCounter(DXF& document, const wchar_t* blockName) {
    if (!IsDimensionBlockName(blockName)) return;
    const int number = ParseInt(blockName + 2);
    if (number <= HighestFollowedNumber) document.m_nDimBlockCount = std::max(document.m_nDimBlockCount, number);
}

}  // namespace Corvane
