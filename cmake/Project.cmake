# Shared compile settings and the helpers every folder uses.

set(RR_WARNINGS -Wall -Wextra)
option(WERROR "Treat warnings in our own code as errors (CI)" OFF)
if(WERROR)
  list(APPEND RR_WARNINGS -Werror)
endif()
if(SANITIZE)
  set(RR_SAN_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_compile_options(${RR_SAN_FLAGS})
  add_link_options(${RR_SAN_FLAGS})
  # Every test program links most of the game; at -O0 with full debug information each
  # one came to ~600 MB and the tree to ~30 GB, more than a build machine may have free.
  # Shared libraries (scripts/build asks for them here), -O1 (what the sanitizers' own
  # guides advise) and line tables only keep the reports' file and line and shrink the
  # tree several times over.
  # The sanitizers' checks also make g++ see uninitialised values that are not there (in
  # the standard library's regex, for one), so that warning stays to the normal build.
  add_compile_options(-O1 -g1 -Wno-maybe-uninitialized)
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

option(RR_SHARED_LIBS "Build the game's and engine's libraries as shared libraries" OFF)
if(RR_SHARED_LIBS)
  set(RR_LIBRARY_KIND SHARED)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
else()
  set(RR_LIBRARY_KIND STATIC)
endif()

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
  # Nothing registers itself from a static initialiser (an archive would drop it); each
  # folder has one registration function (rr_registration) that programs call. Static,
  # but shared where RR_SHARED_LIBS asks (the check builds: their ~80 test programs would
  # each carry a copy of the whole game).
  add_library(${name} ${RR_LIBRARY_KIND} ${srcs})
  target_compile_options(${name} PRIVATE ${RR_WARNINGS})
  target_link_libraries(${name} PUBLIC ${A_DEPS} PRIVATE ${A_PRIVATE_DEPS})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  rr_precompile(${name})
endfunction()

# rr_registration(target header function): the function that registers what the library
# offers to templates (components, enums, records, messages, load hooks). Every test
# program that links the library, directly or not, calls it before its tests run.
function(rr_registration target header function)
  set_target_properties(${target} PROPERTIES RR_REGISTRATION_HEADER ${header} RR_REGISTRATION_CALL ${function})
endfunction()

# Adds to test program name a source that calls the registration of every library it links.
function(rr_test_registration name)
  get_target_property(todo ${name} LINK_LIBRARIES)
  set(seen)
  set(includes)
  set(calls)
  list(LENGTH todo left)
  while(left GREATER 0)
    list(POP_FRONT todo lib)
    list(LENGTH todo left)
    if(NOT TARGET ${lib} OR lib IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${lib})
    get_target_property(header ${lib} RR_REGISTRATION_HEADER)
    if(header)
      get_target_property(call ${lib} RR_REGISTRATION_CALL)
      string(APPEND includes "#include \"${header}\"\n")
      string(APPEND calls "    ${call}();\n")
    endif()
    get_target_property(type ${lib} TYPE)
    set(props INTERFACE_LINK_LIBRARIES)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      list(APPEND props LINK_LIBRARIES)
    endif()
    foreach(prop ${props})
      get_target_property(deps ${lib} ${prop})
      if(NOT deps)
        continue()
      endif()
      foreach(d ${deps})
        # Private links of a static library show as $<LINK_ONLY:lib>.
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" d "${d}")
        list(APPEND todo ${d})
      endforeach()
    endforeach()
    list(LENGTH todo left)
  endwhile()
  set(file ${CMAKE_CURRENT_BINARY_DIR}/${name}_registration.cpp)
  file(CONFIGURE OUTPUT ${file} CONTENT "// Generated: the registration of every library this program links, before any test.
#include <gtest/gtest.h>
${includes}
namespace {
class Registration : public ::testing::Environment {
 public:
  void SetUp() override {
${calls}  }
};
::testing::Environment* const kRegistration = ::testing::AddGlobalTestEnvironment(new Registration);
}  // namespace
")
  target_sources(${name} PRIVATE ${file})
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
  target_link_libraries(${name} PRIVATE ${A_DEPS} test_support GTest::gtest GTest::gmock GTest::gtest_main)
  rr_test_registration(${name})
  target_compile_definitions(${name} PRIVATE RR_ASSETS_DIR="${RR_ASSETS_DIR}"
    RR_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
  set(timeout)
  if(A_TIMEOUT)
    set(timeout PROPERTIES TIMEOUT ${A_TIMEOUT})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 DISCOVERY_MODE PRE_TEST ${timeout})
  # Not through PROPERTIES: gtest_discover_tests flattens them into one list, which
  # splits an ENVIRONMENT list so only its first variable reaches the tests. A file of
  # our own, read after the discovered tests are added, sets the whole list on them.
  set(env "RR_ASSETS_DIR=${RR_ASSETS_DIR}" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  set(envFile ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
  file(WRITE ${envFile} "set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT [==[${env}]==])\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${envFile})
endfunction()

# rr_fuzzer(name source DEPS ...): a libFuzzer target, only with -DFUZZ=ON under clang.
function(rr_fuzzer name source)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  if(FUZZ)
    add_executable(${name} ${source})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address)
    target_link_libraries(${name} PRIVATE ${A_DEPS})
  endif()
endfunction()
