# CPack runs this before it makes each Windows package from its staging folder: the program is
# signed when a certificate is given, and every file takes the commit's time (SOURCE_DATE_EPOCH),
# so that the archives and the installers keep no time of the build.
set(stage "${CPACK_TEMPORARY_DIRECTORY}")
if(NOT "$ENV{LUMIVAR_SIGN_PKCS12}" STREQUAL "")
    execute_process(COMMAND sh "${CPACK_LUMIVAR_SIGN_SCRIPT}" "${stage}/lumivar.exe" RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "signing lumivar.exe failed")
    endif()
endif()
if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    file(GLOB_RECURSE entries LIST_DIRECTORIES true "${stage}/*")
    execute_process(COMMAND touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" "${stage}" ${entries} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "cannot set the staged files' times")
    endif()
endif()
