# SPDX-License-Identifier: GPL-3.0-or-later
# A test on a real X server of its own (e2e/with-display), run by e2e/desktop-test.sh, which keeps
# every run's evidence in build/<preset>/desktop-evidence/NAME/<time>-<pid>. NEEDS names the programs
# the test runs; when one is missing the test still stands, and says so as it skips. OWN_DISPLAY: the
# command starts its own display server.
#   add_desktop_test(NAME e2e_Carrowen COMMAND e2e/e2e.sh Carrowen ... NEEDS xdotool)

# command_or_skip(COMMAND_VARIABLE TOOL...): where a tool is missing, the command becomes one that
# says which and skips.
function(command_or_skip command)
    set(missing "")
    foreach(tool ${ARGN})
        string(MAKE_C_IDENTIFIER "SUITE_TOOL_${tool}" variable)
        find_program(${variable} ${tool} PATHS /usr/libexec /usr/lib/polkit-1)
        if(NOT ${variable})
            list(APPEND missing ${tool})
        endif()
    endforeach()
    if(missing)
        string(REPLACE ";" ", " missing "${missing}")
        set(${command} sh -c "echo 'SKIPPED: needs ${missing}, which scripts/packages/ lists'; exit 77" PARENT_SCOPE)
    endif()
endfunction()

function(add_desktop_test)
    cmake_parse_arguments(PARSE_ARGV 0 ARG "OWN_DISPLAY" "NAME" "COMMAND;NEEDS")
    set(tools ${ARG_NEEDS} import)
    if(NOT ARG_OWN_DISPLAY)
        list(APPEND tools Xvfb)
        set(display --display)
    endif()
    if(WIN32)
        list(APPEND tools wine wineserver flock)
    endif()
    command_or_skip(ARG_COMMAND ${tools})
    add_suite_test(${ARG_NAME} COMMAND ${PROJECT_SOURCE_DIR}/e2e/desktop-test.sh ${PROJECT_BINARY_DIR}/desktop-evidence
                   ${ARG_NAME} ${display} -- ${ARG_COMMAND})
    set_tests_properties(${ARG_NAME} PROPERTIES TIMEOUT 120 LABELS desktop)
    if(WIN32)
        # Under Wine, in a prefix of the desktop tests' own, one test at a time: Wine's services
        # belong to the display they were started on. No Qt platform is named: Wine would hand it on
        # to the Windows programs, whose platform is Windows' own.
        set_tests_properties(${ARG_NAME} PROPERTIES RESOURCE_LOCK wine-desktop
            ENVIRONMENT "SUITE_WINE=${PROJECT_SOURCE_DIR}/cmake/wine-emulator.sh ${PROJECT_BINARY_DIR}/wine-desktop x11")
    else()
        # The desktop's own platform, which a developer's QT_QPA_PLATFORM must not replace.
        set_tests_properties(${ARG_NAME} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=xcb)
    endif()
endfunction()
