# SPDX-License-Identifier: GPL-3.0-or-later
# The suite in the browser: each program built with emscripten against a static Qt for WebAssembly
# (scripts/foreign-qt web) into a page of one site, build/web/site, that any static web server serves
# as it stands: an index page of the five programs, and per program its page, script and wasm. The
# core tests run under Node.js (emscripten's CMAKE_CROSSCOMPILING_EMULATOR); the programs are tested
# in Chromium end to end (web_tests, e2e/browser).

include(${CMAKE_CURRENT_LIST_DIR}/ForeignQt.cmake)
use_foreign_qt(web SUITE_WEB_QT "Qt for WebAssembly")
set(web_qt ${foreign_qt})
# Qt's helpers find emscripten through EMSDK, which the preset sets; a build that configures again
# by itself (after a CMakeLists.txt changed) runs without the preset's environment.
if(NOT DEFINED ENV{EMSDK})
    set(ENV{EMSDK} /usr/share/emscripten)
endif()
# What Qt's own toolchain file would bring (the preset uses emscripten's): the target's name, and
# the helpers that check emscripten's version as a program is finished.
set(QT_QMAKE_TARGET_MKSPEC wasm-emscripten)
include(${web_qt}/lib/cmake/Qt6/QtPublicWasmToolchainHelpers.cmake)
# Its plugins (the browser platform, the icon reader) linked into the programs: Debian's source
# leaves them out unless asked.
set(QT_SKIP_AUTO_PLUGIN_INCLUSION OFF)
# moc and rcc are the host's, of the same version; the host's rcc compresses with zstd, which this Qt
# cannot read back.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
set(CMAKE_AUTORCC_OPTIONS --no-zstd)
# The tests' numbers outgrow the memory a module starts with.
add_link_options("SHELL:-s ALLOW_MEMORY_GROWTH=1")

set(SUITE_SITE ${PROJECT_BINARY_DIR}/site)
set(web ${PROJECT_SOURCE_DIR}/desktop/src/web)

# A program's page in a folder served as a site: its script and wasm, its icon, and the page that
# starts it. The modal windows (exec()) wait for the browser's events by unwinding the program's
# stack and winding it again (asyncify), with room for the stacks of the deepest window; the whole is
# optimised for size.
function(web_page target icon folder)
    target_link_options(${target} PRIVATE "SHELL:-s ASYNCIFY=1" "SHELL:-s ASYNCIFY_STACK_SIZE=65536" -Os)
    qt_finalize_target(${target})
    get_filename_component(extension ${icon} LAST_EXT)
    set(PROGRAM ${target})
    set(PROGRAM_ICON ${target}${extension})
    configure_file(${web}/program.html.in ${folder}/${target}.html @ONLY)
    configure_file(${icon} ${folder}/${PROGRAM_ICON} COPYONLY)
    add_custom_command(TARGET ${target} POST_BUILD VERBATIM
        COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${target}> $<TARGET_FILE_DIR:${target}>/${target}.wasm
                ${folder})
    set_property(GLOBAL APPEND PROPERTY SUITE_WEB_FOLDERS ${folder})
endfunction()

# A program of the suite: its page in the site, and its entry on the index page.
function(web_program target icon)
    web_page(${target} ${icon} ${SUITE_SITE})
    get_filename_component(extension ${icon} LAST_EXT)
    set_property(GLOBAL APPEND PROPERTY SUITE_SITE_ENTRIES "${target}|${target}${extension}")
endfunction()

# The index page, once every program has its page: the programs in the README's order, each named
# and described as the README describes it; and the loader and the style in every folder of pages.
function(web_site)
    file(READ ${PROJECT_SOURCE_DIR}/README.md readme)
    get_property(entries GLOBAL PROPERTY SUITE_SITE_ENTRIES)
    string(REGEX MATCHALL "\n### [^\n, ]+" headings "${readme}")
    set(PROGRAM_LIST "")
    foreach(heading ${headings})
        string(REGEX REPLACE "\n### " "" program "${heading}")
        set(entry ${entries})
        list(FILTER entry INCLUDE REGEX "^${program}\\|")
        if(NOT entry)
            continue() # a heading of the README that names no program
        endif()
        string(REGEX REPLACE ".*\\|" "" icon "${entry}")
        string(REGEX MATCH "\n### ${program}[^\n]*\n([^\n]+(\n[^\n]+)*)" paragraph "${readme}")
        string(REPLACE "\n" " " description "${CMAKE_MATCH_1}")
        string(APPEND PROGRAM_LIST "      <li><a href=\"${program}.html\"><img src=\"${icon}\" alt=\"\" width=\"64\" height=\"64\">"
                                   "<span class=\"name\">${program}</span></a><p>${description}</p></li>\n")
        list(REMOVE_ITEM entries ${entry})
    endforeach()
    if(entries)
        message(FATAL_ERROR "README.md has no heading for ${entries}")
    endif()
    configure_file(${web}/index.html.in ${SUITE_SITE}/index.html @ONLY)
    get_property(folders GLOBAL PROPERTY SUITE_WEB_FOLDERS)
    list(REMOVE_DUPLICATES folders)
    foreach(folder ${folders})
        configure_file(${web}/program.js ${folder}/program.js COPYONLY)
        configure_file(${web}/suite.css ${folder}/suite.css COPYONLY)
        configure_file(${web_qt}/plugins/platforms/qtloader.js ${folder}/qtloader.js COPYONLY)
    endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL web_site)

# A test in the browser (e2e/browser), run like a desktop test (e2e/desktop-test.sh), which keeps
# its evidence in build/web/browser-evidence/NAME/<time>-<pid>: Chromium's log, the page's console
# and, when it fails, the page.
function(add_browser_test)
    cmake_parse_arguments(PARSE_ARGV 0 ARG "" "NAME" "COMMAND")
    set(command /usr/bin/python3 ${PROJECT_SOURCE_DIR}/e2e/browser/${ARG_COMMAND})
    command_or_skip(command chromium firefox-esr compare pdfimages)
    add_suite_test(${ARG_NAME} COMMAND ${PROJECT_SOURCE_DIR}/e2e/desktop-test.sh ${PROJECT_BINARY_DIR}/browser-evidence
                   ${ARG_NAME} -- ${command})
    set_tests_properties(${ARG_NAME} PROPERTIES TIMEOUT 120 LABELS browser)
endfunction()

# Each program end to end with real browser input, its scenario played as on the desktop; and what
# the browser does differently, each a test of its own.
function(web_tests)
    foreach(program ${SUITE_PROGRAMS})
        add_browser_test(NAME e2e_${program} COMMAND play.py ${program} ${SUITE_SITE})
    endforeach()
    # The index and the pages as a visitor opens them, and what a page says where a program cannot run.
    add_browser_test(NAME browser_site COMMAND site.py ${SUITE_SITE})
    # Quit, a last window closed, the trainer's windows closed: the page says the program ended.
    add_browser_test(NAME browser_ending COMMAND ending.py ${SUITE_SITE})
    # Every window's controls named in Chromium's accessibility tree, and used through it.
    add_browser_test(NAME browser_screen_reader COMMAND screen_reader.py ${SUITE_SITE})
    # Printing where the browser cannot, and right presses on Print.
    add_browser_test(NAME browser_printing COMMAND printing.py ${SUITE_SITE})
    # pressure and Quillon under a German browser and an English one.
    add_browser_test(NAME browser_notation COMMAND notation.py ${SUITE_SITE})
    # A phone's screen: taps, the on-screen keyboard, two fingers zooming.
    add_browser_test(NAME browser_phone COMMAND phone.py ${SUITE_SITE})
    # Each page's first window in Firefox ESR, drawn as in Chromium.
    add_browser_test(NAME browser_firefox COMMAND firefox.py ${SUITE_SITE})
endfunction()
