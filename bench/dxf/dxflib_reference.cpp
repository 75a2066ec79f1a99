// A native program that prints the seconds in which dxflib parses a file, keeping nothing of it.
#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <chrono>
#include <cstdio>

int main(int count, char** arguments) {
    DL_CreationAdapter ignoreAll;
    DL_Dxf parser;
    const auto start = std::chrono::steady_clock::now();
    if (count < 2 || !parser.in(arguments[1], &ignoreAll)) return 1;
    std::printf("%f\n", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}
