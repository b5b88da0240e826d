# CPack runs this after each Windows package is made: the ZIP is put in name order and its staged
# files become the Windows Installer package beside it, and with a certificate given the installers
# are signed.
set(sign "$ENV{LUMIVAR_SIGN_PKCS12}")
if(NOT CPACK_LUMIVAR_PYTHON)
    message(FATAL_ERROR "no Python 3 was found when the build was configured: install python3 and configure again")
endif()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(package MATCHES "\\.zip$")
        execute_process(COMMAND "${CPACK_LUMIVAR_PYTHON}" "${CPACK_LUMIVAR_ZIP_ORDER_SCRIPT}" "${package}"
                        RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "putting ${package} in name order failed")
        endif()
        # Written straight into the output folder: CPack copies only its own packages there.
        get_filename_component(name "${package}" NAME_WLE)
        set(msi "${CPACK_PACKAGE_DIRECTORY}/${name}.msi")
        execute_process(COMMAND "${CPACK_LUMIVAR_PYTHON}" "${CPACK_LUMIVAR_MSI_SCRIPT}" "${CPACK_TEMPORARY_DIRECTORY}"
                                "${CPACK_LUMIVAR_ICON}" "${CPACK_PACKAGE_VERSION}" "${msi}"
                        RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "making ${msi} failed")
        endif()
        set(signed "${msi}")
    elseif(package MATCHES "\\.exe$")
        set(signed "${package}")
    else()
        continue()
    endif()
    if(NOT sign STREQUAL "")
        execute_process(COMMAND sh "${CPACK_LUMIVAR_SIGN_SCRIPT}" "${signed}" RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "signing ${signed} failed")
        endif()
    endif()
endforeach()
