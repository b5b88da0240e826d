# Linux desktop integration: what `cmake --install` puts on a system, and the Debian package made from it.
include(GNUInstallDirs)

# One id (LUMIVAR_APP_ID) names the desktop entry, the metainfo and the icon, so software centres tie
# them together; the developer's id is the application id without its last part.
string(REGEX REPLACE "\\.[^.]*$" "" LUMIVAR_DEVELOPER_ID "${LUMIVAR_APP_ID}")

install(TARGETS lumivar RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Qt's project setup gives installed executables a search path relative to themselves; a system
# package finds its libraries in the standard places and must not carry one.
set_target_properties(lumivar PROPERTIES INSTALL_RPATH "")
set(desktop_entry ${CMAKE_CURRENT_BINARY_DIR}/${LUMIVAR_APP_ID}.desktop)
configure_file(lumivar.desktop.in ${desktop_entry} @ONLY)
install(FILES ${desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The metainfo and the manual page carry the release's version and date.
set(metainfo ${CMAKE_CURRENT_BINARY_DIR}/${LUMIVAR_APP_ID}.metainfo.xml)
configure_file(lumivar.metainfo.xml.in ${metainfo} @ONLY)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
configure_file(lumivar.1.in ${CMAKE_CURRENT_BINARY_DIR}/lumivar.1 @ONLY)

# The 32 x 32 icon and larger renderings of it for the hicolor theme, scaled at build time.
lumivar_build_tool(scale_icon ${PROJECT_SOURCE_DIR}/tools/scale_icon.cpp Qt6::Gui)

set(LUMIVAR_ICON_SIZES 32 48 64 128)
set(icon_files)
foreach(size IN LISTS LUMIVAR_ICON_SIZES)
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size})
    add_custom_command(OUTPUT ${dir}/${LUMIVAR_APP_ID}.png
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND scale_icon ${PROJECT_SOURCE_DIR}/resources/lumivar.ico ${size} ${dir}/${LUMIVAR_APP_ID}.png
        DEPENDS scale_icon ${PROJECT_SOURCE_DIR}/resources/lumivar.ico
        COMMENT "Rendering the ${size} px icon"
        VERBATIM)
    list(APPEND icon_files ${dir}/${LUMIVAR_APP_ID}.png)
    install(FILES ${dir}/${LUMIVAR_APP_ID}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Debian keeps manual pages compressed; -n leaves out the name and time, so the bytes are reproducible.
set(man_page ${CMAKE_CURRENT_BINARY_DIR}/lumivar.1.gz)
add_custom_command(OUTPUT ${man_page}
    COMMAND sh -c "gzip -9 -n -c \"$1\" > \"$2\"" sh ${CMAKE_CURRENT_BINARY_DIR}/lumivar.1 ${man_page}
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/lumivar.1
    VERBATIM)
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

add_custom_target(lumivar_desktop_files ALL DEPENDS ${icon_files} ${man_page})

# Debian's copyright file: the project's MIT licence, in the machine-readable format.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence_text)
string(REGEX REPLACE "\n\n" "\n.\n" licence_text "${licence_text}")
string(REGEX REPLACE "\n$" "" licence_text "${licence_text}")
string(REPLACE "\n" "\n " licence_text "${licence_text}")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Lumivar

Files: *
Copyright: 2026 Krastovic
License: Expat
 ${licence_text}
")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lumivar)

# The Debian package: `cmake --build build --target package`.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumivar)
# CPack's default keeps only three parts of the project's version.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Krastovic)
set(CPACK_PACKAGE_CONTACT "Krastovic <${LUMIVAR_CONTACT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "periodic table of 106 elements / periodická tabulka 106 prvků")
set(CPACK_PACKAGE_DESCRIPTION [=[
Lumivar is a desktop periodic table of the elements with proton numbers
1 to 106. Choosing an element shows its Czech and Latin names, symbol, proton
number, oxidation numbers, melting and boiling points, year of discovery and a
short encyclopaedic text. All texts of the program are in Czech.

Lumivar je periodická tabulka prvků s protonovými čísly 1 až 106. Po výběru
prvku ukáže jeho český a latinský název, značku, protonové číslo, oxidační
čísla, teplotu tání a varu, rok objevu a krátký encyklopedický text.]=])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Krastovic <${LUMIVAR_CONTACT_EMAIL}>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${LUMIVAR_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows are laid out for the metrics of Liberation Sans and Serif.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation2)
set(CPACK_STRIP_FILES ON)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/linux_packaged.cmake)
set(CPACK_LUMIVAR_INSTALLED_SIZE_SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/deb_installed_size.py)
set(CPACK_LUMIVAR_PYTHON "${Python3_EXECUTABLE}")
if(CMAKE_CROSSCOMPILING)
    # The package is for the target's architecture, and dpkg-shlibdeps must look up the target's
    # libraries: it takes the architecture from the environment, which the config file sets.
    execute_process(COMMAND dpkg-architecture -t ${CMAKE_LIBRARY_ARCHITECTURE} -qDEB_HOST_ARCH
        OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/linux_cpack_cross.cmake)
endif()
include(CPack)

if(BUILD_TESTING)
    add_test(NAME desktop_entry_test
        COMMAND desktop-file-validate ${desktop_entry})
    add_test(NAME metainfo_test
        COMMAND appstreamcli validate --no-net ${metainfo})
    # A hint or an info is not a failure, but any warning or error is.
    set_tests_properties(desktop_entry_test PROPERTIES FAIL_REGULAR_EXPRESSION "(warning|error):")
    set_tests_properties(metainfo_test PROPERTIES FAIL_REGULAR_EXPRESSION "(^|\n)[WE]: ")

    add_executable(icon_test tests/icon_test.cpp)
    target_link_libraries(icon_test PRIVATE Qt6::Gui Qt6::Test)
    target_compile_definitions(icon_test PRIVATE
        LUMIVAR_ICON_SOURCE="${PROJECT_SOURCE_DIR}/resources/lumivar.ico"
        LUMIVAR_ICON_DIR="${CMAKE_CURRENT_BINARY_DIR}/icons"
        LUMIVAR_APP_ID="${LUMIVAR_APP_ID}")
    add_dependencies(icon_test lumivar_desktop_files)
    add_test(NAME icon_test COMMAND icon_test)
    set_tests_properties(icon_test PROPERTIES ENVIRONMENT "${LUMIVAR_EMULATOR_ENVIRONMENT}")

    if(CMAKE_CROSSCOMPILING)
        set(package_arch ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE})
    else()
        execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE package_arch OUTPUT_STRIP_TRAILING_WHITESPACE)
    endif()
    add_test(NAME package_test
        COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/tests/package_test.sh ${CMAKE_CPACK_COMMAND}
                ${PROJECT_BINARY_DIR}/CPackConfig.cmake ${LUMIVAR_APP_ID} ${package_arch}
                ${CMAKE_CROSSCOMPILING_EMULATOR})
    set_tests_properties(package_test PROPERTIES ENVIRONMENT "${LUMIVAR_EMULATOR_ENVIRONMENT}")
    # cpack first brings the build tree up to date (its "preinstall" step): nothing else may run then.
    set_tests_properties(package_test PROPERTIES RUN_SERIAL TRUE)

    # Another application id, address and home page, set once each, reach every file that names them.
    if(NOT CMAKE_CROSSCOMPILING)
        add_test(NAME identity_test
            COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/tests/identity_test.sh ${CMAKE_COMMAND} ${PROJECT_SOURCE_DIR})
        # The rewrites that keep the file system's listing order and folder sizes out of the packages.
        add_test(NAME package_rewrite_test
            COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tests/package_rewrite_test.py ${CMAKE_CURRENT_SOURCE_DIR})
    endif()

    lumivar_mark_tests()
endif()
