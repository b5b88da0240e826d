# The start-up instruction budget. callgrind counts the instructions from the start of the process to
# the main window's first frame (bench/startup_probe, offscreen, so no display is needed); the test
# fails when the count exceeds the committed budget by more than 3 %. Instruction counts do not depend
# on the machine's load, but they do on the installed fonts: the budget holds for the font count it was
# measured at, and with another count the test is skipped rather than compared.
#
# Included by tests/CMakeLists.txt on Linux; run by CTest as `cmake -P` on this same file.

if(CMAKE_SCRIPT_MODE_FILE)
    execute_process(COMMAND fc-list OUTPUT_VARIABLE font_list RESULT_VARIABLE fc_result)
    string(REGEX MATCHALL "\n" font_lines "${font_list}")
    list(LENGTH font_lines fonts)
    if(NOT fc_result EQUAL 0 OR NOT fonts EQUAL BUDGET_FONTS)
        message("startup budget skipped: the budget was measured with ${BUDGET_FONTS} fonts, fc-list counts ${fonts}")
        return()
    endif()
    file(REMOVE "${OUT}")
    execute_process(COMMAND "${VALGRIND}" --tool=callgrind "--callgrind-out-file=${OUT}" "${PROBE}" lumivar
                            --exit-at-first-frame
                    RESULT_VARIABLE run_result OUTPUT_QUIET ERROR_VARIABLE run_errors)
    if(EXISTS "${OUT}")
        file(STRINGS "${OUT}" summary REGEX "^summary: [0-9]+$")
    endif()
    if(NOT run_result EQUAL 0 OR NOT summary)
        message(FATAL_ERROR "the start-up could not be counted (exit ${run_result}):\n${run_errors}")
    endif()
    string(REGEX REPLACE "^summary: " "" instructions "${summary}")
    math(EXPR limit "${BUDGET} + ${BUDGET} * 3 / 100")
    message("start-up to the first frame: ${instructions} instructions; budget ${BUDGET}, limit ${limit} (+3 %)")
    if(instructions GREATER limit)
        message(FATAL_ERROR "start-up exceeds its instruction budget by more than 3 %")
    endif()
    return()
endif()

# Measured on Debian 12 with Qt 6.4.2 and the 34 fonts of a fresh install with the build dependencies,
# and on Debian 13 (its root of make debian13) with Qt 6.8.2 and the 20 fonts there.
if(Qt6_VERSION VERSION_GREATER_EQUAL 6.8)
    set(LUMIVAR_STARTUP_BUDGET 96500000)
    set(LUMIVAR_STARTUP_BUDGET_FONTS 20)
else()
    set(LUMIVAR_STARTUP_BUDGET 77700000)
    set(LUMIVAR_STARTUP_BUDGET_FONTS 34)
endif()

# The budget holds for the optimised build it was measured with; a sanitizer build cannot run under
# valgrind at all.
find_program(LUMIVAR_VALGRIND valgrind)
if(TARGET startup_probe AND LUMIVAR_VALGRIND AND NOT LUMIVAR_SANITIZE AND CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
    add_test(NAME startup_budget_test
             COMMAND ${CMAKE_COMMAND} -DPROBE=$<TARGET_FILE:startup_probe> -DVALGRIND=${LUMIVAR_VALGRIND}
                     -DBUDGET=${LUMIVAR_STARTUP_BUDGET} -DBUDGET_FONTS=${LUMIVAR_STARTUP_BUDGET_FONTS}
                     -DOUT=${CMAKE_CURRENT_BINARY_DIR}/startup_budget.callgrind -P ${CMAKE_CURRENT_LIST_FILE})
    # A fixed hash seed keeps the count the same from run to run.
    set_tests_properties(startup_budget_test PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=/tmp;QT_HASH_SEED=0"
        SKIP_REGULAR_EXPRESSION "startup budget skipped")
endif()
