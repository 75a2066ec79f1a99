# How everything in the tree is compiled.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_SHARED_LIBRARY_PREFIX "")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_CHECKED "-Og -g1")
set(CMAKE_RC_FLAGS "--codepage=65001")
# ccache can't see into response files, and the build host has room for long commands.
set(CMAKE_CXX_USE_RESPONSE_FILE_FOR_INCLUDES OFF)

# What a host must share with the library.
set(CORVANE_DEFINITIONS UNICODE _UNICODE NOMINMAX=1)
# Both targets round alike: SSE, and no fused multiply-add.
set(CORVANE_ARITHMETIC -msse2 -mfpmath=sse -ffp-contract=off)

add_compile_definitions(${CORVANE_DEFINITIONS})
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Werror;-fno-keep-inline-dllexport;${CORVANE_ARITHMETIC}>")
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    # 32-bit Windows calls back with a stack that is aligned to four bytes only.
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-mstackrealign>)
endif()
add_link_options(-shared-libgcc)

if(CORVANE_CHECKED)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_compile_options(
        "$<$<COMPILE_LANGUAGE:CXX>:-fstack-protector-strong;-fsanitize=undefined,float-cast-overflow>"
        $<$<COMPILE_LANGUAGE:CXX>:-fsanitize-undefined-trap-on-error>)
    add_link_options(-fstack-protector-strong)
endif()

find_program(CORVANE_CCACHE ccache)
if(CORVANE_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        CCACHE_DEPEND=1 CCACHE_INODECACHE=1 ${CORVANE_CCACHE})
endif()

# The system's own Python: it alone sees the checkers that Debian packages.
find_program(CORVANE_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

# The compiler's run-time DLLs go beside ours, so that programs start from the build folder.
set(runtime_dlls libstdc++-6.dll libgcc_s_seh-1.dll libgcc_s_dw2-1.dll libwinpthread-1.dll)
if(CORVANE_CHECKED)
    list(APPEND runtime_dlls libssp-0.dll)
endif()
foreach(dll IN LISTS runtime_dlls)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(IS_ABSOLUTE "${path}")
        file(REAL_PATH ${path} path)
        file(COPY ${path} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
        list(APPEND CORVANE_RUNTIME_DLLS ${path})
    endif()
endforeach()
