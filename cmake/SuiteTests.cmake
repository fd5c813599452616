# SPDX-License-Identifier: GPL-3.0-or-later
# How the suite's tests are registered, each with the skip rule (and, under Wine, Wine's server):
#   add_suite_test(NAME COMMAND...): any test.
#   add_core_test(NAME SOURCES ... LIBRARIES ...): a core's GoogleTest program (no Qt), each test
#     found by ctest under its own name.
#   add_window_test(NAME SOURCES ... LIBRARIES ... [COMMAND exe] [ENVIRONMENT ...] [WINDOWS11_DARK]): a
#     Qt Test window test on the offscreen platform, linking what the program links and the window
#     tests' helpers; COMMAND runs one built before again. None in the browser build. Under Wine, WINDOWS11_DARK runs it once
#     more on Windows' own platform, as Windows 11 with its apps in dark mode shows the windows: in
#     its own style, and with its dark scheme for a test's "desktop scheme".

# The skip rule: a test that cannot run here (a tool or service missing, not root) exits 77 or skips
# its Qt Test functions, and ctest reports it skipped. A build configured under CI (CI=true) runs
# everything it can, so there such a test fails. (The core tests need nothing from the machine and
# never skip: scripts/check-format refuses GTEST_SKIP, whose skip ctest could not make a failure.)
if("$ENV{CI}" STREQUAL "true")
    set(SUITE_SKIP_RULE FAIL_REGULAR_EXPRESSION "\nSKIP   : ")
else()
    set(SUITE_SKIP_RULE SKIP_RETURN_CODE 77 SKIP_REGULAR_EXPRESSION "\nSKIP   : ")
endif()

function(add_suite_test name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "COMMAND")
    add_test(NAME ${name} COMMAND ${ARG_COMMAND})
    set_tests_properties(${name} PROPERTIES ${SUITE_SKIP_RULE} ${SUITE_WINE_FIXTURE})
endfunction()

function(add_core_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest_main)
    # The first program run under Wine may have to make the build's Wine prefix first.
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 PROPERTIES ${SUITE_WINE_FIXTURE})
endfunction()

function(add_window_test name)
    # The browser's Qt has no offscreen platform and no Qt Test: its windows are tested in Chromium
    # end to end (e2e/browser).
    if(NOT TARGET Qt6::Test)
        return()
    endif()
    cmake_parse_arguments(ARG "WINDOWS11_DARK" "COMMAND" "SOURCES;LIBRARIES;ENVIRONMENT" ${ARGN})
    if(NOT ARG_COMMAND)
        add_executable(${name} ${ARG_SOURCES})
        target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} suite::testing)
        set(ARG_COMMAND ${name})
    endif()
    if(WIN32)
        windows_window_test(${ARG_COMMAND})
        list(APPEND ARG_ENVIRONMENT ${SUITE_WINDOWS_TEST_ENVIRONMENT})
    endif()
    add_suite_test(${name} COMMAND ${ARG_COMMAND})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${ARG_ENVIRONMENT}" LABELS window)
    if(WIN32 AND ARG_WINDOWS11_DARK)
        add_suite_test(${name}_windows11_dark COMMAND ${ARG_COMMAND})
        # One at a time: the windows of all share Wine's one desktop, which has one active window.
        set_tests_properties(${name}_windows11_dark PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}" LABELS window
                             RESOURCE_LOCK windows_desktop)
    endif()
endfunction()

# The print service (CUPS) with its PDF printer SuitePDF, for the tests that print: started for
# them when it does not run, and stopped after them if it was started for them. (The browser prints
# through its own dialog.)
if(EMSCRIPTEN)
    return()
endif()
add_test(NAME print_service_start COMMAND ${PROJECT_SOURCE_DIR}/scripts/print-service start ${PROJECT_BINARY_DIR})
add_test(NAME print_service_stop COMMAND ${PROJECT_SOURCE_DIR}/scripts/print-service stop ${PROJECT_BINARY_DIR})
set_tests_properties(print_service_start PROPERTIES FIXTURES_SETUP print_service LABELS print ${SUITE_SKIP_RULE})
set_tests_properties(print_service_stop PROPERTIES FIXTURES_CLEANUP print_service LABELS print)
# need_print_service(TEST...): the tests print, or watch what is printed: the print service runs for
# them, and they take turns with it, so that none sees another's jobs.
function(need_print_service)
    set_property(TEST ${ARGN} APPEND PROPERTY FIXTURES_REQUIRED print_service)
    set_property(TEST ${ARGN} APPEND PROPERTY RESOURCE_LOCK print_service)
endfunction()
