# lb_layer(NAME DIR DEPS...): one static library per layer folder, sources globbed,
# so adding a file pair needs no edit here. Includes are rooted at src/.
function(lb_layer name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "/src/${dir}/(sdl|headless|web)/")
  add_library(${name} STATIC ${srcs} ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# lb_test(NAME DIR LIBS...): one GoogleTest binary from tests/DIR, registered with ctest.
function(lb_test name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  # Run by hand from any folder, a test binary still finds this build's baked assets.
  target_compile_definitions(${name} PRIVATE LB_BUILT_ASSET_DIR="${LB_ASSET_DIR}")
  lb_discover_tests(${name})
endfunction()

# lb_discover_tests(TARGET): registers a GoogleTest binary's tests with ctest. Every test runs
# with this build's assets, draws off-screen and plays into no sound device. gtest_discover_tests
# hands its PROPERTIES on as one flat list, which splits an ENVIRONMENT of several variables into
# stray property names; so the environment goes onto the discovered tests from a script of its
# own, which ctest reads after the list of tests.
function(lb_discover_tests target)
  include(GoogleTest)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 TEST_LIST ${target}_TESTS)
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_environment.cmake)
  file(WRITE ${script}
    "if(${target}_TESTS)\n"
    "  set_tests_properties(\${${target}_TESTS} PROPERTIES ENVIRONMENT\n"
    "    \"LB_ASSET_DIR=${LB_ASSET_DIR};SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy\")\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()
