# Windows: the folders of the DLLs that the program imports, Qt's first, then MinGW's runtime. The
# packages take their DLLs from here, and the tests under Wine find them here.
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qt_bin_dir ${qt_core_dll} DIRECTORY)
get_filename_component(LUMIVAR_QT_PREFIX ${qt_bin_dir} DIRECTORY)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
    OUTPUT_VARIABLE runtime_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
    OUTPUT_VARIABLE pthread_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(runtime_dir ${runtime_dll} DIRECTORY)
get_filename_component(pthread_dir ${pthread_dll} DIRECTORY)
set(LUMIVAR_WINDOWS_DLL_DIRS ${qt_bin_dir} ${runtime_dir} ${pthread_dir})
foreach(dir IN LISTS LUMIVAR_WINDOWS_DLL_DIRS)
    if(NOT IS_DIRECTORY ${dir})
        message(FATAL_ERROR "no folder ${dir} for the Windows DLLs")
    endif()
endforeach()

# The licence file of the Debian package that installed FILE, found through dpkg.
function(lumivar_copyright_of file out)
    file(REAL_PATH "${file}" real)
    execute_process(COMMAND dpkg-query -S "${real}" OUTPUT_VARIABLE owner RESULT_VARIABLE failed ERROR_QUIET)
    string(REGEX REPLACE ":.*" "" package "${owner}")
    set(copyright /usr/share/doc/${package}/copyright)
    if(failed OR NOT EXISTS "${copyright}")
        message(FATAL_ERROR "no licence file for ${real} (package '${package}')")
    endif()
    set(${out} ${copyright} PARENT_SCOPE)
endfunction()
lumivar_copyright_of(${runtime_dll} LUMIVAR_GCC_RUNTIME_COPYRIGHT)
lumivar_copyright_of(${pthread_dll} LUMIVAR_WINPTHREAD_COPYRIGHT)
