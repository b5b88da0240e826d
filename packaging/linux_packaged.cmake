# CPack runs this after it makes the Debian package: its Installed-Size is set from the package's
# contents, as dpkg counts it, rather than from the sizes of the staged folders on this file system.
if(NOT CPACK_LUMIVAR_PYTHON)
    message(FATAL_ERROR "no Python 3 was found when the build was configured: install python3 and configure again")
endif()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(package MATCHES "\\.deb$")
        execute_process(COMMAND "${CPACK_LUMIVAR_PYTHON}" "${CPACK_LUMIVAR_INSTALLED_SIZE_SCRIPT}" "${package}"
                        RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "setting the Installed-Size of ${package} failed")
        endif()
    endif()
endforeach()
