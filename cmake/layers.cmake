# Warnings and floating-point rules shared by every target of the project.
add_library(pantrovia_options INTERFACE)
target_compile_options(pantrovia_options INTERFACE
  -Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
target_include_directories(pantrovia_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(pantrovia_options INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)

# The layers' includes are checked whenever a source changes; every layer library waits for the check,
# so a build of any target fails on an include that points up (cmake/check_layers.cmake).
file(GLOB_RECURSE pantrovia_layer_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h
     ${PROJECT_SOURCE_DIR}/src/*.cpp)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/layers.checked
  COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DSTAMP=${CMAKE_BINARY_DIR}/layers.checked -P
          ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake
  DEPENDS ${pantrovia_layer_sources} ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake
  COMMENT "Checking that includes point down the layers"
  VERBATIM)
add_custom_target(pantrovia_layer_check DEPENDS ${CMAKE_BINARY_DIR}/layers.checked)

# pantrovia_layer(NAME DIR [LINKS ...]): a library of every source below src/DIR.
# Layers link only what lies to their left: engine <- framework <- product <- ui <- game <- host, tools.
function(pantrovia_layer name dir)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC pantrovia_options ${ARG_LINKS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE pantrovia_options ${ARG_LINKS})
  endif()
  add_dependencies(${name} pantrovia_layer_check)
endfunction()

# pantrovia_tests(NAME DIR LINKS...): one GoogleTest program for every test below tests/DIR.
# pantrovia_tests(NAME DIR LIBS... [COST N]): the test program NAME of the sources in tests/DIR. COST
# tells CTest how long its cases take against the others' 0, so that on a machine without timings of its
# own (a fresh checkout) the long ones start first instead of holding up the end of the run.
function(pantrovia_tests name dir)
  cmake_parse_arguments(TESTS "" "COST" "" ${ARGN})
  if(NOT TESTS_COST)
    set(TESTS_COST 0)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${TESTS_UNPARSED_ARGUMENTS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  include(GoogleTest)
  # Each property takes one value: the discovery flattens a list, so the second variable is set by
  # ENVIRONMENT_MODIFICATION rather than as a second entry of ENVIRONMENT.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES COST ${TESTS_COST} ENVIRONMENT "PANTROVIA_SOURCE=${PROJECT_SOURCE_DIR}"
    ENVIRONMENT_MODIFICATION "PANTROVIA_BUILD=set:${PROJECT_BINARY_DIR}")
endfunction()
