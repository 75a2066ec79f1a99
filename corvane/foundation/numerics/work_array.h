// Work arrays whose allocation failure is reported instead of thrown.
#pragma once

#include <corvane/foundation/messages/messages.h>

#include <algorithm>
#include <memory>
#include <new>

namespace Corvane {

/// `count` zeroed elements; or null, after an error box with `failure`.
template <class Element>
std::unique_ptr<Element[]> NewWorkArray(long long count, const wchar_t* failure) {
    constexpr long long MaxBytes = 1LL << 30;
    std::unique_ptr<Element[]> array;
    if (count <= MaxBytes / static_cast<long long>(sizeof(Element)))
        array.reset(new (std::nothrow) Element[static_cast<std::size_t>(std::max(count, 0LL))]());
    if (!array) tell_error(Report::Error, failure);
    return array;
}

}  // namespace Corvane
