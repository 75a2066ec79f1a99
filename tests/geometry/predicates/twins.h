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

/// Turns numbers into arguments: a polygon takes its count, then its xs and its ys; outputs take nothing. The output
/// numbered `nullOutput`, if any, is null.
template <class Real>
class ArgumentFeed {
public:
    ArgumentFeed(const Numbers& numbers, int nullOutput) : m_numbers(numbers), m_nullOutput(nullOutput) {}

    template <class Parameter>
    Parameter Take() {
        if constexpr (std::same_as<Parameter, int>) {
            return m_count = static_cast<int>(Next());
        } else if constexpr (std::same_as<Parameter, const Real*>) {
            auto& values = m_arrays.emplace_back(m_count);
            for (Real& value : values) value = Next();
            return values.data();
        } else if constexpr (std::same_as<Parameter, Real*>) {
            if (m_outputCount++ == m_nullOutput) return nullptr;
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
    int OutputCount() const { return m_outputCount; }

private:
    static constexpr Real Unwritten = -12345;

    Real Next() { return static_cast<Real>(m_numbers.at(m_next++)); }

    const Numbers& m_numbers;
    const int m_nullOutput;
    int m_outputCount = 0;
    std::size_t m_next = 0;
    int m_count = 0;
    std::deque<std::vector<Real>> m_arrays;
    std::deque<std::array<Real, 2>> m_outputs;
};

struct Answer {
    double result = 0;
    Numbers written;
    int outputs = 0;
};

/// Calls a function with the numbers and, unless it is -1, that output null.
using Form = std::function<Answer(const Numbers&, int nullOutput)>;

template <class Real, class Result, class... Parameters>
Form FormOf(Result (*function)(Parameters...)) {
    return [function](const Numbers& numbers, int nullOutput) {
        ArgumentFeed<Real> feed(numbers, nullOutput);
        const std::tuple<Parameters...> arguments{feed.template Take<Parameters>()...};
        Answer answer;
        if constexpr (std::is_void_v<Result>)
            std::apply(function, arguments);
        else
            answer.result = std::apply(function, arguments);
        answer.written = feed.Written();
        answer.outputs = feed.OutputCount();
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
