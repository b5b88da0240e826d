# The forms of the project's version that the packages and the program's files show, all from
# project(VERSION) and LUMIVAR_RELEASE_DATE.
#   LUMIVAR_VERSION_COMMAS  2,0,0,0        the numbers of the Windows version record
#   LUMIVAR_VERSION_TEXT    2.00           its strings: major, then minor in two digits
#   LUMIVAR_RELEASE_MONTH   prosinec 2026  the manual page's date, in Czech
set(LUMIVAR_VERSION_COMMAS
    "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},${PROJECT_VERSION_TWEAK}")
if(PROJECT_VERSION_MINOR LESS 10)
    set(LUMIVAR_VERSION_TEXT "${PROJECT_VERSION_MAJOR}.0${PROJECT_VERSION_MINOR}")
else()
    set(LUMIVAR_VERSION_TEXT "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
endif()
string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-[0-9][0-9]$" date_ok "${LUMIVAR_RELEASE_DATE}")
if(NOT date_ok)
    message(FATAL_ERROR "LUMIVAR_RELEASE_DATE must be YYYY-MM-DD, not '${LUMIVAR_RELEASE_DATE}'")
endif()
set(czech_months leden únor březen duben květen červen červenec srpen září říjen listopad prosinec)
math(EXPR month_index "${CMAKE_MATCH_2} - 1")
list(GET czech_months ${month_index} month)
set(LUMIVAR_RELEASE_MONTH "${month} ${CMAKE_MATCH_1}")
