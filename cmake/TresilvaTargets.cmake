# Helpers shared by the folders' CMakeLists.

include(GoogleTest)

# Where the tests find the committed assets and other source-tree data.
set(TRESILVA_SOURCE_DIR ${CMAKE_SOURCE_DIR})

# The locale the tests run under (LC_ALL and LANG). The results must not depend
# on it: `make test LOCALE=tr_TR.UTF-8` runs the suite where "I" folds to "ı".
set(TRESILVA_TEST_LOCALE "C.UTF-8" CACHE STRING "Locale the tests run under")

# tresilva_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2)
# One GoogleTest executable; every case becomes a CTest test, named by the
# suite's own name generator (NO_PRETTY_VALUES: never a parameter's bytes).
# Tests run on Qt's offscreen platform.
function(tresilva_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE TRESILVA_SOURCE_DIR="${TRESILVA_SOURCE_DIR}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=${TRESILVA_TEST_LOCALE};LANG=${TRESILVA_TEST_LOCALE};XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-config"
               TIMEOUT 300)
endfunction()

# tresilva_add_bench(NAME SOURCES a.cpp LIBS lib1)
function(tresilva_add_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  set_property(GLOBAL APPEND PROPERTY TRESILVA_BENCHES ${name})
endfunction()

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets)

# What a program knows of its own build: the version it reports and the folder its
# installed data (the help document among them) lives in. Targets that need them link
# tresilva_build_info; a change of prefix then rebuilds only those.
include(GNUInstallDirs)
add_library(tresilva_build_info INTERFACE)
target_compile_definitions(tresilva_build_info INTERFACE
  TRESILVA_VERSION="${PROJECT_VERSION}"
  TRESILVA_DATADIR="${CMAKE_INSTALL_FULL_DATADIR}/tresilva")
