# Every test's time limit, in seconds, for each leg of `make test`: the native build, the same under
# the sanitizers, the Windows build under Wine and the arm64 build under qemu-user ("-": the leg has
# no such test). Each limit is at least three times the longest run measured on a machine of 2 cores
# shared with a Qt build (the figures after each row, in the same order), so that a machine three
# times slower still passes; a test not listed has the limits of "other".
#
# The limits inside a test follow from its own, each ending a little earlier so that the innermost
# one says what hung: Qt Test's limit per test function (QTEST_FUNCTION_TIMEOUT, 300 s by default)
# 30 s before the test's, and under Wine the watchdog that ends the test's Wine (LUMIVAR_WINE_LIMIT,
# tests/windows/wine.sh) 15 s before.
#                                  native  sanitizer  Windows  arm64
set(LUMIVAR_TEST_LIMITS
    catalogue_test                    60        60         90       60  # 0.1 / 0.5 / 16 / 0.6
    text_label_test                   60        60         90       60  # 0.3 / 0.9 / 17 / 3.1
    form1_test                        60        60        120      120  # 1.6 / 16 / 36 / 35
    shell_test                        60        60         90       60  # 0.6 / 5.4 / 21 / 13
    keyboard_test                     60        60        120      180  # 2.2 / 13 / 33 / 41
    resources_test                    60        60         90       60  # 0.2 / 0.8 / 19 / 1.7
    zoom_test                         60        60        120      120  # 2.0 / 12 / 38 / 26
    font_set_test                     60        60         -        60  # 0.4 / 1.4 / - / 3.8
    long_run_test                    120       120        150      180  # 31 / 29 / 40 / 50
    random_input_test                480       600        900      480  # 152 / 144 / 273 / 158
    version_record_test                -         -         90       -   # Windows: 21
    wine_prefix_test                   -         -         90       -   # Windows: 24
    windows_program_test               -         -        240       -   # Windows: 73
    windows_installer_test             -         -        180       -   # Windows: 59
    windows_msi_test                   -         -        180       -   # Windows: 53
    windows_zoom_test                  -         -        210       -   # Windows: 67
    windows_msi_upgrade_test           -         -        360       -   # Windows: 109
    emulated_program_test              -         -         -       180  # arm64: 59
    descriptions_test                 60        60         -        -   # 0.3 / 0.4
    check_descriptions_test           60        60         -        -   # 0.8 / 0.4
    rooms_test                        60        60         -        -   # 0.5 / -
    real_run_test                     90       120         -        -   # 19 / 32
    zoom_run_test                     90       150         -        -   # 25 / 38
    orca_test                        240       240         -        -   # 41 / 44
    syscalls_test                     60        60         -        -   # 7.0 / 12
    format_test                      240       240         -        -   # 64 / 77
    session_home_test                 90        90         -        -   # 18 / 16
    startup_budget_test              120         -         -        -   # 10
    leftover_check_test               60        60         60       60  # 12 / 2.4 / 11 / 14
    leftover_processes_test           60        60         60       60  # 0.2 / 0.2 / 0.2 / 0.1
    desktop_entry_test                60        60         -        60  # 0.1 / 0.1 / - / 0.1
    metainfo_test                     60        60         -        60  # 0.2 / 0.2 / - / 0.3
    icon_test                         60        60         -        60  # 0.2 / 0.7 / - / 2.4
    package_test                     120       120         -       180  # 35 / 33 / - / 38
    identity_test                     60        60         -        -   # 14 / 17
    package_rewrite_test              60        60         -        -   # 5.4 / 5.4
    signing_test                       -         -        660       -   # Windows: 198
    resource_script_test               -         -         60       -   # Windows: 2.2
    qt_windows_manifest_test           -         -         60       -   # Windows: 6.1
    other                            300       300       600      600
)

# lumivar_limit_tests(TESTS...): gives each of TESTS, tests of the current directory, the limits of
# its row for this build's leg.
function(lumivar_limit_tests)
    if(WIN32)
        set(column 3)
    elseif(CMAKE_CROSSCOMPILING)
        set(column 4)
    elseif(LUMIVAR_SANITIZE)
        set(column 2)
    else()
        set(column 1)
    endif()
    list(LENGTH LUMIVAR_TEST_LIMITS length)
    math(EXPR last "${length} - 1")
    foreach(row RANGE 0 ${last} 5)
        list(GET LUMIVAR_TEST_LIMITS ${row} name)
        math(EXPR at "${row} + ${column}")
        list(GET LUMIVAR_TEST_LIMITS ${at} "limit_${name}")
    endforeach()
    foreach(test IN LISTS ARGN)
        if(DEFINED "limit_${test}")
            set(limit "${limit_${test}}")
        else()
            set(limit "${limit_other}")
        endif()
        if(NOT limit MATCHES "^[0-9]+$" OR limit LESS 60)
            message(FATAL_ERROR "${test} runs in this leg but has no time limit of 60 s or more in "
                                "cmake/test_limits.cmake ('${limit}')")
        endif()
        math(EXPR per_function "(${limit} - 30) * 1000")
        set_tests_properties(${test} PROPERTIES TIMEOUT ${limit})
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "QTEST_FUNCTION_TIMEOUT=${per_function}")
        if(WIN32)
            math(EXPR wine "${limit} - 15")
            set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "LUMIVAR_WINE_LIMIT=${wine}")
        endif()
    endforeach()
endfunction()
