#!/usr/bin/env bash
# build_snippets.sh SOURCE BUILD: installs the library, then builds each C++ snippet of the README and the guides
# against it, outside the tree, with only the headers that its page names.
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"

cmake --install "$2" --prefix corvane >/dev/null
/usr/bin/python3 -B "$(dirname "$0")/snippets.py" "$1" snippets
launcher=()
! command -v ccache >/dev/null || launcher=(-D CMAKE_CXX_COMPILER_LAUNCHER="env;CCACHE_BASEDIR=$folder;CCACHE_NOHASHDIR=1;ccache")
cmake -S snippets -B build -G Ninja --toolchain "$PWD/corvane/lib/cmake/Corvane/toolchain.cmake" \
    -D CMAKE_PREFIX_PATH="$PWD/corvane" "${launcher[@]}" >/dev/null
cmake --build build -- -k 0
