# CPack runs this before it makes each Windows package from its staging folder: the program is
# signed when a certificate is given, and every file takes the commit's time (SOURCE_DATE_EPOCH),
# so that the archives and the installers keep no time of the build.
set(stage "${CPACK_TEMPORARY_DIRECTORY}")
file(GLOB_RECURSE entries RELATIVE "${stage}" LIST_DIRECTORIES true "${stage}/*")
if(NOT "$ENV{LUMIVAR_SIGN_PKCS12}" STREQUAL "")
    execute_process(COMMAND sh "${CPACK_LUMIVAR_SIGN_SCRIPT}" "${stage}/lumivar.exe" RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "signing lumivar.exe failed")
    endif()
endif()
if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    execute_process(COMMAND touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" . ${entries}
                    WORKING_DIRECTORY "${stage}" RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "cannot set the staged files' times")
    endif()
endif()

# The installer's file lists, in name order. CPack's own lists (and makensis's `File /r`) take the
# staged files in the order the file system lists them, which differs from one file system to the
# next: the same files gave another installer on another machine.
if(CPACK_GENERATOR STREQUAL "NSIS")
    list(SORT entries)
    set(install "")
    set(delete_files "")
    set(delete_directories "")
    set(out_path "$INSTDIR")
    foreach(entry IN LISTS entries)
        string(REPLACE "/" "\\" windows_entry "${entry}")
        if(IS_DIRECTORY "${stage}/${entry}")
            # Folders are removed deepest first (the reverse of name order), each only when empty.
            string(PREPEND delete_directories "  RMDir \"$INSTDIR\\${windows_entry}\"\n")
            continue()
        endif()
        get_filename_component(parent "${entry}" DIRECTORY)
        set(parent_path "$INSTDIR")
        if(NOT parent STREQUAL "")
            string(REPLACE "/" "\\" parent "${parent}")
            string(APPEND parent_path "\\${parent}")
        endif()
        if(NOT parent_path STREQUAL out_path)
            string(APPEND install "  SetOutPath \"${parent_path}\"\n")
            set(out_path "${parent_path}")
        endif()
        string(APPEND install "  File \"\${INST_DIR}\\${windows_entry}\"\n")
        string(APPEND delete_files "  Delete \"$INSTDIR\\${windows_entry}\"\n")
    endforeach()
    # The shortcuts made after this take the output folder as their working folder.
    string(APPEND install "  SetOutPath \"$INSTDIR\"\n")
    set(CPACK_NSIS_FULL_INSTALL "${install}")
    set(CPACK_NSIS_DELETE_FILES "${delete_files}")
    set(CPACK_NSIS_DELETE_DIRECTORIES "${delete_directories}")
endif()
