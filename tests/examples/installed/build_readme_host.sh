#!/usr/bin/env bash
# build_readme_host.sh SOURCE BUILD: installs the library, then builds and runs the README's host outside the tree.
set -euo pipefail
readme=$1/README.md
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"

first_block() { awk -v opening='```'"$1" '$0 == opening { inside = 1; next } inside && /^```/ { exit } inside' "$readme"; }
first_block cpp >beam.cpp
first_block cmake >CMakeLists.txt

cmake --install "$2" --prefix corvane >/dev/null

# Without the toolchain file the package stops at once, and says why.
mkdir plain
echo 'cmake_minimum_required(VERSION 3.25)
project(Plain LANGUAGES NONE)
find_package(Corvane REQUIRED)' >plain/CMakeLists.txt
if cmake -S plain -B plain/build -D CMAKE_PREFIX_PATH="$PWD/corvane" >plain/log 2>&1; then
    echo "The package was found without the toolchain file" >&2
    exit 1
fi
tr -s " \n" " " <plain/log | grep -q "needs MinGW-w64 for x86_64 Windows: configure the host with --toolchain" || {
    cat plain/log
    exit 1
}
cmake -B build -G Ninja --toolchain "$PWD/corvane/lib/cmake/Corvane/toolchain.cmake" -D CMAKE_PREFIX_PATH="$PWD/corvane"
cmake --build build
cp build/beam.exe corvane/bin/
wine corvane/bin/beam.exe
/usr/bin/python3 -c '
import ezdxf
drawing = ezdxf.readfile("beam.dxf", encoding="gbk")
assert [dimension.dxf.text for dimension in drawing.modelspace().query("DIMENSION")] == ["6000"]
assert "简支梁" in [text.dxf.text for text in drawing.modelspace().query("TEXT")]'
