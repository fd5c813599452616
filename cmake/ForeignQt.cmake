# SPDX-License-Identifier: GPL-3.0-or-later
# A Qt for another platform, built once from Debian's source of the host's Qt version and kept in the
# user's cache (scripts/foreign-qt PLATFORM), asked for at every configuration so that it follows the
# host's Qt; the cache variable VARIABLE names another. Sets VARIABLE's folder in `foreign_qt` and puts
# it first where find_package looks.
macro(use_foreign_qt platform variable title)
    set(${variable} "" CACHE PATH "${title} (default: the one scripts/foreign-qt ${platform} builds)")
    set(foreign_qt ${${variable}})
    if(NOT foreign_qt)
        message(STATUS "${title}: scripts/foreign-qt ${platform} (builds it the first time, about 15 minutes)")
        execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/foreign-qt ${platform} OUTPUT_VARIABLE foreign_qt
                        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    endif()
    message(STATUS "${title}: ${foreign_qt}")
    list(PREPEND CMAKE_FIND_ROOT_PATH ${foreign_qt})
    list(PREPEND CMAKE_PREFIX_PATH ${foreign_qt})
endmacro()
