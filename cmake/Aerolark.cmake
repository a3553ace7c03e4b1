# Shared flags and helpers for the subsystem targets.
add_library(al_flags INTERFACE)
target_compile_options(al_flags INTERFACE -Wall -Wextra -Wno-unused-parameter)
target_include_directories(al_flags INTERFACE ${CMAKE_SOURCE_DIR}/src)
if(AEROLARK_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "AEROLARK_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang)")
  endif()
  # Coverage for libFuzzer in every library a target links; the targets add -fsanitize=fuzzer.
  target_compile_options(al_flags INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                                            -fno-sanitize-recover=undefined)
  target_link_options(al_flags INTERFACE -fsanitize=address,undefined)
elseif(AEROLARK_SANITIZE)
  target_compile_options(al_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                            -fno-sanitize-recover=undefined)
  target_link_options(al_flags INTERFACE -fsanitize=address,undefined)
endif()

# aerolark_library(NAME SOURCES ... [LIBS ...]): one static library per subsystem.
function(aerolark_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC al_flags ${ARG_LIBS})
endfunction()

# aerolark_test(NAME LABEL SOURCES ... [LIBS ...]): one GoogleTest executable per subsystem, labelled.
function(aerolark_test name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE al_flags ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # Where tests find the game binary and the authored data.
  target_compile_definitions(${name} PRIVATE AEROLARK_BINARY_DIR="${CMAKE_BINARY_DIR}"
                                             AEROLARK_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/TestEnvironment.cpp)
  include(GoogleTest)
  gtest_discover_tests(${name} PROPERTIES LABELS ${ARG_LABEL} DISCOVERY_TIMEOUT 60)
endfunction()
