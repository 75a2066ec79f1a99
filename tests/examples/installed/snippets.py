"""snippets.py SOURCE FOLDER: writes each C++ snippet of the README and of docs/ as a program of its own into FOLDER,
with a CMakeLists.txt that builds them all against the installed package.

A program includes the headers that its page names in its text, as <corvane/...>, and nothing else. A snippet compiles
as it stands, at namespace scope, unless a comment just before it gives the code around it, with SNIPPET where the
snippet goes:

    <!-- compiled as: void Write(FILE* stream) { SNIPPET } -->

That code names what the page leaves to the reader: a stream, a device context, the host's own dialog.
"""

import pathlib
import re
import sys

FENCE = re.compile(r"^```(\w*)\s*$")
HEADER = re.compile(r"<(corvane/[\w/]+\.h)>")
CONTEXT = re.compile(r"<!--\s*compiled as:(.*?)-->", re.S)


def pages(source):
    yield source / "README.md"
    yield from sorted((source / "docs").rglob("*.md"))


def blocks(text):
    """Each C++ block with the text before it; and the page's prose, without its code."""
    prose, found, lines, i = [], [], text.splitlines(), 0
    while i < len(lines):
        fence = FENCE.match(lines[i])
        if not fence:
            prose.append(lines[i])
            i += 1
            continue
        end = next(j for j in range(i + 1, len(lines)) if lines[j].startswith("```"))
        if fence.group(1) == "cpp":
            found.append(("\n".join(lines[i + 1:end]), "\n".join(prose)))
        i = end + 1
    return found, "\n".join(prose)


def program(snippet, before, headers):
    context = CONTEXT.findall(before)
    preceding = before.rstrip()
    code = snippet
    if context and preceding.endswith("-->"):
        wrapper = context[-1].strip()
        if "SNIPPET" not in wrapper:
            raise SystemExit(f"a 'compiled as' comment without SNIPPET: {wrapper}")
        code = wrapper.replace("SNIPPET", "\n" + snippet + "\n")
    includes = "".join(f"#include <{header}>\n" for header in headers)
    entry = "" if re.search(r"\b(w?main|CORVANE_APPLICATION)\s*\(", code) else "\nint main() { return 0; }\n"
    return includes + "\n" + code + "\n" + entry


def main():
    source, folder = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    folder.mkdir(parents=True, exist_ok=True)
    names = []
    for page in pages(source):
        found, prose = blocks(page.read_text(encoding="utf-8"))
        headers = sorted(set(HEADER.findall(prose)))
        for number, (snippet, before) in enumerate(found, 1):
            stem = re.sub(r"\W", "_", str(page.relative_to(source).with_suffix(""))) + f"_{number}"
            text = program(snippet, before, headers)
            (folder / f"{stem}.cpp").write_text(text, encoding="utf-8")
            names.append((stem, "CORVANE_APPLICATION" in text))
    targets = []
    for stem, windows in names:
        targets.append(f"add_executable({stem} {'WIN32 ' if windows else ''}{stem}.cpp)\n"
                       f"target_link_libraries({stem} PRIVATE Corvane::Corvane)\n")
        if windows:
            targets.append(f"target_link_options({stem} PRIVATE -municode)\n")
    (folder / "CMakeLists.txt").write_text(
        "cmake_minimum_required(VERSION 3.25)\nproject(Snippets LANGUAGES CXX)\nfind_package(Corvane REQUIRED)\n"
        + "".join(targets), encoding="utf-8")
    print(f"{len(names)} snippets")


if __name__ == "__main__":
    main()
