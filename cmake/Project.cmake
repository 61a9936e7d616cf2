# Shared compile settings and the helpers every folder uses.

set(RR_WARNINGS -Wall -Wextra)
# The game's layers reach each other through .cpp files and static events; keep every
# linked library loaded even where a program names none of its symbols.
add_link_options(-Wl,--no-as-needed)
if(SANITIZE)
  set(RR_SAN_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_compile_options(${RR_SAN_FLAGS})
  add_link_options(${RR_SAN_FLAGS})
endif()

if(FUZZ)
  # Instrument every library, so fuzz targets get coverage from the code they reach.
  # No UBSan here: clang 14 cannot compile coroutines with it (the sanitizer build
  # with g++ covers undefined behaviour).
  add_compile_options(-fsanitize=fuzzer-no-link,address)
  add_link_options(-fsanitize=address)
endif()

# Precompiled headers for the libraries: the standard headers and the engine's widely
# included ones, parsed once per library instead of once per source. Off by default:
# ccache cannot cache a compile that uses one, and each library's header file is ~80 MB.
option(RR_PCH "Precompile the common headers of each library" OFF)
set(RR_PCH_HEADERS <algorithm> <cmath> <cstdint> <functional> <map> <memory> <optional> <string>
  <unordered_map> <utility> <vector>
  ${CMAKE_SOURCE_DIR}/engine/include/engine/GameObject.h ${CMAKE_SOURCE_DIR}/engine/include/engine/Template.h)
function(rr_precompile target)
  if(RR_PCH)
    target_precompile_headers(${target} PRIVATE ${RR_PCH_HEADERS})
  endif()
endfunction()

# Where the game finds its data at run time: the source assets folder.
set(RR_ASSETS_DIR ${CMAKE_SOURCE_DIR}/assets)

# rr_library(name [DEPS ...]): a static library of every .cpp below the calling folder.
function(rr_library name)
  cmake_parse_arguments(A "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    # A folder with nothing built yet still makes a library others can link.
    set(srcs ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${srcs} "// nothing here yet\n")
  endif()
  # Shared, so every source is always part of the program: components register
  # themselves from static initialisers, which a static archive would drop.
  add_library(${name} SHARED ${srcs})
  target_compile_options(${name} PRIVATE ${RR_WARNINGS})
  target_link_libraries(${name} PUBLIC ${A_DEPS} PRIVATE ${A_PRIVATE_DEPS})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  rr_precompile(${name})
endfunction()

# rr_test(name [DEPS ...]): one GoogleTest program of every .cpp in the calling folder;
# each test runs in its own process, so statics start fresh.
function(rr_test name)
  # TIMEOUT: seconds for each test of the program, where the default (scripts/test) is too
  # short — whole levels played under the sanitizers.
  cmake_parse_arguments(A "" "TIMEOUT" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_compile_options(${name} PRIVATE ${RR_WARNINGS})
  # Game tests link the whole game: a lower layer's objects may subscribe to a higher
  # layer's static events, which must be bound when the program loads.
  set(extra)
  if(NOT CMAKE_CURRENT_SOURCE_DIR MATCHES "/tests/(engine|tools)(/|$)")
    set(extra game)
  endif()
  target_link_libraries(${name} PRIVATE ${A_DEPS} ${extra} test_support GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE RR_ASSETS_DIR="${RR_ASSETS_DIR}"
    RR_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
  set(timeout)
  if(A_TIMEOUT)
    set(timeout TIMEOUT ${A_TIMEOUT})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 DISCOVERY_MODE PRE_TEST
    PROPERTIES ${timeout} ENVIRONMENT "RR_ASSETS_DIR=${RR_ASSETS_DIR};SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endfunction()

# rr_fuzzer(name source DEPS ...): a libFuzzer target, only with -DFUZZ=ON under clang.
function(rr_fuzzer name source)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  if(FUZZ)
    add_executable(${name} ${source})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address -Wl,--unresolved-symbols=ignore-in-shared-libs)
    target_link_libraries(${name} PRIVATE ${A_DEPS})
  endif()
endfunction()
