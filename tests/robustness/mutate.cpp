// mutate [READER|all [COUNT [FIRST]]]: feeds readers with COUNT damaged inputs each, from number FIRST on.
#include <tests/robustness/readers.h>

using namespace Corvane::Testing;

int main(int count, char** arguments) {
    const std::string_view name = count > 1 ? arguments[1] : "all";
    const auto number = [&](int index, std::uint32_t usual) -> std::uint32_t {
        // An argument left out takes its usual value, so "mutate queries 500" gives a count of 500
        // and a first number of 0. Text that does not start with a number reads as 0.
        return index < count ? std::strtoul(arguments[index], nullptr, 10) : usual;
    };
    const Pass pass{.count = number(2, 100'000), .first = number(3, 0)};
    // Without a buffer, lines printed before a reader brings the process down are not lost with
    // it.
    std::setvbuf(stdout, nullptr, _IONBF, 0);

    std::string names;
    bool found = false;
    for (const auto table : {DrawingReaders, PictureReaders, DataReaders, ModuleReaders, PlatformReaders})
        for (const Reader& reader : table()) {
            if (name == "all" || name == reader.name) {
                Run(reader, pass);
                found = true;
            }
            // Gathered whether or not the reader runs, so the message for an unknown name can list
            // them all.
            names += std::string(" ") + reader.name;
        }
    if (!found)
        std::fprintf(stderr, "There is no reader named '%.*s'; the readers are:%s\n", static_cast<int>(name.size()),
                     name.data(), names.c_str());
    return found ? 0 : 2;
}
