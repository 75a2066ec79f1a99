// Calls the float and double forms of a JH_ function from one list of numbers.
#pragma once

#include <corvane/geometry/predicates/predicates.h>

#include <array>
#include <deque>
#include <functional>
#include <tuple>
#include <vector>

namespace Corvane::Testing {

using Numbers = std::vector<double>;

/// Turns numbers into arguments: a polygon takes its count, then its xs and its ys; outputs take nothing. The pointer
/// numbered `nullPointer`, if any, is null; arrays and outputs are numbered together, in order.
template <class Real>
class ArgumentFeed {
public:
    ArgumentFeed(const Numbers& numbers, int nullPointer) : m_numbers(numbers), m_nullPointer(nullPointer) {}

    template <class Parameter>
    Parameter Take() {
        if constexpr (std::same_as<Parameter, int>) {
            return m_count = static_cast<int>(Next());
        } else if constexpr (std::same_as<Parameter, const Real*>) {
            auto& values = m_arrays.emplace_back(m_count);
            for (Real& value : values) value = Next();
            return m_pointerCount++ == m_nullPointer ? nullptr : values.data();
        } else if constexpr (std::same_as<Parameter, Real*>) {
            if (m_pointerCount++ == m_nullPointer) return nullptr;
            return m_outputs.emplace_back(std::array<Real, 2>{Unwritten, Unwritten}).data();
        } else {
            return Next();
        }
    }

    /// What was written, as x, y, x, y: the first slot of every output, then the second slots of arrays.
    Numbers Written() const {
        Numbers written;
        for (int slot : {0, 1})
            for (const auto& output : m_outputs)
                if (output[slot] != Unwritten) written.push_back(output[slot]);
        return written;
    }
    int PointerCount() const { return m_pointerCount; }

private:
    static constexpr Real Unwritten = -12345;

    Real Next() { return static_cast<Real>(m_numbers.at(m_next++)); }

    const Numbers& m_numbers;
    const int m_nullPointer;
    int m_pointerCount = 0;
    std::size_t m_next = 0;
    int m_count = 0;
    std::deque<std::vector<Real>> m_arrays;
    std::deque<std::array<Real, 2>> m_outputs;
};

struct Answer {
    double result = 0;
    Numbers written;
    int pointers = 0;
};

/// Calls a function with the numbers and, unless it is -1, that pointer null.
using Form = std::function<Answer(const Numbers&, int nullPointer)>;

template <class Real, class Result, class... Parameters>
Form FormOf(Result (*function)(Parameters...)) {
    return [function](const Numbers& numbers, int nullPointer) {
        ArgumentFeed<Real> feed(numbers, nullPointer);
        const std::tuple<Parameters...> arguments{feed.template Take<Parameters>()...};
        Answer answer;
        if constexpr (std::is_void_v<Result>)
            std::apply(function, arguments);
        else
            answer.result = std::apply(function, arguments);
        answer.written = feed.Written();
        answer.pointers = feed.PointerCount();
        return answer;
    };
}

/// Picks one of two overloads by its first parameter.
template <class Real, class... Rest>
Form OverloadOf(int (*function)(Real, Rest...)) {
    return FormOf<Real>(function);
}

struct Twins {
    const char* name;
    std::vector<Form> forms;
};

}  // namespace Corvane::Testing

#define TWINS(name) (Twins{#name, {FormOf<float>(JH_##name), FormOf<double>(_JH_##name)}})
#define OVERLOADS(name) (Twins{#name, {OverloadOf<float>(JH_##name), OverloadOf<double>(JH_##name)}})
#define FLOAT_ONLY(name) (Twins{#name, {FormOf<float>(JH_##name)}})
#define POINT_IN_ARC \
    (Twins{"TestPointIn_Arc", {OverloadOf<float>(JH_TestPointIn_Arc), FormOf<double>(_JH_TestPointIn_Arc)}})
