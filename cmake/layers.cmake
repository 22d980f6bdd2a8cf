# Warnings and floating-point rules shared by every target of the project.
add_library(pantrovia_options INTERFACE)
target_compile_options(pantrovia_options INTERFACE
  -Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
target_include_directories(pantrovia_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(pantrovia_options INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)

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
endfunction()

# pantrovia_tests(NAME DIR LINKS...): one GoogleTest program for every test below tests/DIR.
function(pantrovia_tests name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "PANTROVIA_SOURCE=${PROJECT_SOURCE_DIR};PANTROVIA_BUILD=${PROJECT_BINARY_DIR}")
endfunction()
