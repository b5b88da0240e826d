# Installs beside the executable every DLL that it and the platform plugin import, directly or through
# another DLL, as CMake finds them in the given folders (Qt's and MinGW's) from the PE import tables
# that objdump reads. A DLL found in none of them is the system's own and stays out.
# Set by the caller: LUMIVAR_OBJDUMP, LUMIVAR_STRIP, LUMIVAR_DLL_DIRS, LUMIVAR_PLUGIN (relative to the
# prefix), LUMIVAR_LINK_DIR (a folder of the build's own for the links below).
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

# Windows names are not case-sensitive, and CMake looks a PE import up by its name in lower case:
# the folders are offered as links with lower-case names, which lead back to the files.
set(links "${LUMIVAR_LINK_DIR}")
file(REMOVE_RECURSE "${links}")
file(MAKE_DIRECTORY "${links}")
foreach(dir IN LISTS LUMIVAR_DLL_DIRS)
    file(GLOB found "${dir}/*.dll")
    foreach(dll IN LISTS found)
        get_filename_component(name "${dll}" NAME)
        string(TOLOWER "${name}" name)
        if(NOT EXISTS "${links}/${name}")
            file(CREATE_LINK "${dll}" "${links}/${name}" SYMBOLIC)
        endif()
    endforeach()
endforeach()

set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${LUMIVAR_OBJDUMP}")
file(GET_RUNTIME_DEPENDENCIES
    EXECUTABLES "${root}/lumivar.exe"
    MODULES "${root}/${LUMIVAR_PLUGIN}"
    DIRECTORIES "${links}"
    RESOLVED_DEPENDENCIES_VAR dlls
    UNRESOLVED_DEPENDENCIES_VAR system_dlls)
foreach(link IN LISTS dlls)
    file(REAL_PATH "${link}" dll)
    file(INSTALL "${dll}" DESTINATION "${CMAKE_INSTALL_PREFIX}")
    # The MinGW runtime comes with its debugging symbols: ship it without (23 MB less).
    get_filename_component(name "${dll}" NAME)
    execute_process(COMMAND ${LUMIVAR_STRIP} --strip-unneeded "${root}/${name}" RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "cannot strip ${name}")
    endif()
endforeach()
