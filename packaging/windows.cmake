# Windows: the executable's icon and version record, and the portable ZIP and the NSIS installer made
# from it with exactly the DLLs it needs, the platform plugin and the licence texts that come with them.

# The version record and the icon that Explorer shows.
set(rc_file ${PROJECT_BINARY_DIR}/resources/lumivar.rc)
target_sources(lumivar PRIVATE ${rc_file})
# The script names its icon relative to resources/; windres looks in the include path.
set_source_files_properties(${rc_file} TARGET_DIRECTORY lumivar
    PROPERTIES INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/resources)
# Stripped, and without the link time in the PE header: the same source gives the same bytes.
target_link_options(lumivar PRIVATE -s -Wl,--no-insert-timestamp)

get_target_property(platform_plugin Qt6::QWindowsIntegrationPlugin IMPORTED_LOCATION_RELEASE)

install(TARGETS lumivar RUNTIME DESTINATION .)
install(FILES ${platform_plugin} DESTINATION platforms)
get_filename_component(platform_plugin_name ${platform_plugin} NAME)
install(CODE "
    set(LUMIVAR_OBJDUMP \"${CMAKE_OBJDUMP}\")
    set(LUMIVAR_STRIP \"${CMAKE_STRIP}\")
    set(LUMIVAR_DLL_DIRS \"${LUMIVAR_WINDOWS_DLL_DIRS}\")
    set(LUMIVAR_PLUGIN \"platforms/${platform_plugin_name}\")
    set(LUMIVAR_LINK_DIR \"${CMAKE_CURRENT_BINARY_DIR}/dll-links\")")
install(SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/deploy_windows_dlls.cmake)

# The licence texts: the program's, Qt's (LGPL-3.0, which builds on the GPL-3.0, with the notice of
# the exact source the DLLs were built from) and the MinGW runtime's (GCC's runtime library
# exception, winpthreads).
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
# The notice of Qt's source comes with the Qt build; the project's own offer of that source, which
# names its contact address, is added here. A Qt build made by an older build-qt-windows ends with an
# offer of its own, which this one replaces.
file(READ ${LUMIVAR_QT_PREFIX}/licenses/SOURCE.txt qt_source_notice)
string(FIND "${qt_source_notice}" "\n- From us:" offer_at)
if(offer_at GREATER -1)
    math(EXPR offer_at "${offer_at} + 1")
    string(SUBSTRING "${qt_source_notice}" 0 ${offer_at} qt_source_notice)
endif()
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/qt_source_offer.txt.in qt_source_offer)
string(CONFIGURE "${qt_source_offer}" qt_source_offer @ONLY)
set(qt_source_file ${CMAKE_CURRENT_BINARY_DIR}/qt-licenses/SOURCE.txt)
set(previous "")
if(EXISTS ${qt_source_file})
    file(READ ${qt_source_file} previous)
endif()
if(NOT previous STREQUAL "${qt_source_notice}${qt_source_offer}")
    file(WRITE ${qt_source_file} "${qt_source_notice}${qt_source_offer}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${LUMIVAR_QT_PREFIX}/licenses/SOURCE.txt ${CMAKE_CURRENT_SOURCE_DIR}/qt_source_offer.txt.in)
install(FILES
    ${LUMIVAR_QT_PREFIX}/licenses/LGPL-3.0-only.txt
    ${LUMIVAR_QT_PREFIX}/licenses/GPL-3.0-only.txt
    ${LUMIVAR_QT_PREFIX}/licenses/qtbase-copyright
    ${qt_source_file}
    DESTINATION licenses/qt)
install(FILES ${LUMIVAR_GCC_RUNTIME_COPYRIGHT} DESTINATION licenses/gcc-runtime)
install(FILES ${LUMIVAR_WINPTHREAD_COPYRIGHT} DESTINATION licenses/mingw-w64)

# The packages: `cpack -B packages` in the build folder makes the ZIP and the NSIS installer, and
# after the ZIP the Windows Installer package from the same files (windows_packaged.cmake). Staged
# files take the commit's time; with LUMIVAR_SIGN_PKCS12 set, the program and the installers are
# signed (sign_windows.sh).
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME lumivar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Krastovic)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Periodická tabulka prvků")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Lumivar)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Lumivar)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# ZIP and installer names differ only in their endings; set per generator.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/windows_cpack_names.cmake)
set(CPACK_PACKAGE_FILE_NAME lumivar-${PROJECT_VERSION}-win64)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/windows_stage.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/windows_packaged.cmake)
set(CPACK_LUMIVAR_SIGN_SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/sign_windows.sh)
set(CPACK_LUMIVAR_MSI_SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/windows_msi.py)
set(CPACK_LUMIVAR_ZIP_ORDER_SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/zip_in_name_order.py)
set(CPACK_LUMIVAR_PYTHON "${Python3_EXECUTABLE}")
set(CPACK_LUMIVAR_ICON ${PROJECT_SOURCE_DIR}/resources/lumivar.ico)

# The installer: per machine into Program Files, a Start-menu entry with the program's icon, an
# uninstaller that removes what was installed, and the program's version record.
set(CPACK_NSIS_PACKAGE_NAME Lumivar)
set(CPACK_NSIS_DISPLAY_NAME Lumivar)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_PACKAGE_EXECUTABLES lumivar Lumivar)
set(CPACK_NSIS_INSTALLED_ICON_NAME lumivar.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/lumivar.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/lumivar.ico)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# A 64-bit installer for a 64-bit program: it runs where the program runs (also on Windows without
# 32-bit support) and writes the 64-bit registry view and Program Files. It carries the executable's
# version strings, read from its resource script so that the two cannot differ.
file(STRINGS ${rc_file} version_values REGEX "^ *VALUE \"(CompanyName|FileDescription|FileVersion|ProductName|ProductVersion)\"")
set(version_keys "")
foreach(line IN LISTS version_values)
    string(REGEX REPLACE "^ *VALUE \"([A-Za-z]+)\", \"([^\"]*)\".*" "\\1 \\2" pair "${line}")
    string(APPEND version_keys "\n  VIAddVersionKey /LANG=1033 ${pair}")
endforeach()
# The installer keeps no file times: CPack writes the options page it packs at packaging time, so its
# time would differ from one build to the next.
set(CPACK_NSIS_DEFINES "
  Target amd64-unicode
  SetDateSave off
  VIProductVersion ${PROJECT_VERSION}
  VIFileVersion ${PROJECT_VERSION}${version_keys}")
include(CPack)

if(BUILD_TESTING)
    # Signing with a certificate made for the test. cpack first brings the build tree up to date:
    # nothing else may run then.
    add_test(NAME signing_test
        COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/tests/signing_test.sh ${CMAKE_CPACK_COMMAND}
                ${PROJECT_BINARY_DIR}/CPackConfig.cmake)
    set_tests_properties(signing_test PROPERTIES RUN_SERIAL TRUE)
    # The resource script, compiled on its own by the build's resource compiler and read byte by byte.
    add_test(NAME resource_script_test
        COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/tests/resource_script_test.sh ${rc_file}
                ${PROJECT_SOURCE_DIR}/resources ${CMAKE_RC_COMPILER})
    # Qt for Windows against the repository's manifest of another machine's build: the same tool
    # versions must give the same files; with other versions the test is skipped.
    add_test(NAME qt_windows_manifest_test
        COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/tests/qt_manifest_test.sh ${PROJECT_SOURCE_DIR}/scripts/qt-windows-manifest
                ${LUMIVAR_QT_PREFIX} ${CMAKE_CURRENT_SOURCE_DIR}/qt-windows.sha256)
    set_tests_properties(qt_windows_manifest_test PROPERTIES SKIP_RETURN_CODE 77)
    lumivar_mark_tests()
endif()
