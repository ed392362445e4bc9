# Compiler, linker and cache settings for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

set(CMAKE_CXX_FLAGS_DEV "-O0 -g1")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_ASAN
    "-Og -g1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS")
# The tests start the programs of the address checks many thousand times. Linked at a fixed address, a program maps the
# millions of pointers of its checks' tables as they lie in the file, where a position independent one relocates them
# at every start: a quarter of a launch.
set(CMAKE_EXE_LINKER_FLAGS_ASAN "-no-pie")
# The fuzz targets alone link the fuzzing engine (tests/fuzz/); every other object only records what it reaches.
# Neither the build nor the compiler cache reads the lists that the flags name, so the flags carry their digest too.
set(fuzz_lists ${CMAKE_CURRENT_LIST_DIR}/FuzzIgnore.txt ${CMAKE_CURRENT_LIST_DIR}/FuzzCoverageIgnore.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${fuzz_lists})
set(fuzz_lists_digest "")
foreach(list IN LISTS fuzz_lists)
    file(SHA1 ${list} digest)
    string(APPEND fuzz_lists_digest ${digest})
endforeach()
string(SHA1 fuzz_lists_digest ${fuzz_lists_digest})
set(CMAKE_CXX_FLAGS_FUZZ "-O1 -g1 -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined \
-fno-sanitize-recover=all -fsanitize-ignorelist=${CMAKE_CURRENT_LIST_DIR}/FuzzIgnore.txt \
-fsanitize-coverage-ignorelist=${CMAKE_CURRENT_LIST_DIR}/FuzzCoverageIgnore.txt -D_GLIBCXX_ASSERTIONS \
-DPLUMVALE_FUZZ_LISTS=${fuzz_lists_digest}")

# Programs are position independent too, so that they can share the layers' precompiled header.
add_compile_options(-fPIC -fno-semantic-interposition -pthread -Wall -Wextra -Werror -Wno-missing-field-initializers)
# GCC 12 reports overlaps and overflows that are not there in inlined std::string and std::vector code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds
                        -Wno-maybe-uninitialized)
endif()
add_link_options(-pthread)

# Thin archives only name their objects, which keeps relinking quick.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

find_program(MOLD mold)
if(MOLD)
    # With the standard library first, mold does not pull in unrelated objects for their copies of its inline functions.
    # Unforked, it has let go of the program once the link ends: a forked mold that still holds it open makes the build
    # step that runs the program at once, as the package's does, fail with "Text file busy".
    add_link_options(-fuse-ld=mold -Wl,--no-fork -lstdc++)
endif()

# Relative paths let every checkout on a machine share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# The precompiled header holds the standard library only, so no change of ours invalidates it.
set(STANDARD_HEADERS <algorithm> <array> <cmath> <cstdint> <deque> <functional> <map> <memory> <mutex> <numeric>
    <optional> <set> <span> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_precompile_headers(precompiled PRIVATE ${STANDARD_HEADERS})

if(CMAKE_BUILD_TYPE MATCHES "^(Asan|Fuzz)$")
    add_library(leak-checks OBJECT ${CMAKE_CURRENT_LIST_DIR}/LeakChecks.cpp)
    link_libraries(leak-checks)
endif()

# Sets `result` to the sources in and below the given folders.
function(plumvale_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()
