# Installing the program the way desktop programs are installed on Linux: the
# executable in bin/, its data/ and fonts/ in share/veloran/, a menu entry, an
# icon in the icon theme, AppStream metadata and the copyright notes; and a
# Debian package of the same files through CPack (cpack -G DEB in the build
# folder). Tests, the gallery, the benchmarks and the build tools stay out.
include(GNUInstallDirs)

set(VELORAN_APPSTREAM_ID cz.veloran.veloran CACHE STRING
  "The program's AppStream component id (reverse domain name)")
set(VELORAN_WEBSITE https://veloran.cz CACHE STRING
  "The program's web site: the AppStream homepage; the screenshots are published under screenshots/")

# The installed executable finds data/ and fonts/ from its own place.
file(RELATIVE_PATH VELORAN_INSTALLED_RESOURCES ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/veloran)
set_property(SOURCE ${CMAKE_SOURCE_DIR}/app/resource_folder.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS "VELORAN_INSTALLED_RESOURCES=\"${VELORAN_INSTALLED_RESOURCES}\"")

install(TARGETS veloran RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The build keeps its debug information; the installed executable goes without.
install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-all
  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:veloran>\"
  COMMAND_ERROR_IS_FATAL ANY)")
install(DIRECTORY ${CMAKE_BINARY_DIR}/data ${CMAKE_BINARY_DIR}/fonts
  DESTINATION ${CMAKE_INSTALL_DATADIR}/veloran)

# The icon: the program's emblem, drawn by its own code, as an SVG and PNGs.
set(VELORAN_DESKTOP_DIR ${CMAKE_BINARY_DIR}/desktop)
add_executable(veloran_icon ${CMAKE_SOURCE_DIR}/tools/icon/icon.cpp)
target_link_libraries(veloran_icon PRIVATE veloran_drawing)
set_target_properties(veloran_icon PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
set(VELORAN_ICON_SIZES 16 22 24 32 48 64 128 256)
set(VELORAN_ICONS ${VELORAN_DESKTOP_DIR}/icons/scalable/apps/veloran.svg)
foreach(size ${VELORAN_ICON_SIZES})
  list(APPEND VELORAN_ICONS ${VELORAN_DESKTOP_DIR}/icons/${size}x${size}/apps/veloran.png)
endforeach()
add_custom_command(OUTPUT ${VELORAN_ICONS}
  COMMAND veloran_icon ${VELORAN_DESKTOP_DIR}/icons veloran ${VELORAN_ICON_SIZES}
  DEPENDS veloran_icon
  COMMENT "Drawing the program's icon"
  VERBATIM)
add_custom_target(veloran_icons ALL DEPENDS ${VELORAN_ICONS})
install(DIRECTORY ${VELORAN_DESKTOP_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

install(FILES ${CMAKE_SOURCE_DIR}/desktop/veloran.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${CMAKE_SOURCE_DIR}/desktop/veloran.metainfo.xml.in
  ${VELORAN_DESKTOP_DIR}/${VELORAN_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${VELORAN_DESKTOP_DIR}/${VELORAN_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page, compressed as Debian wants it.
configure_file(${CMAKE_SOURCE_DIR}/desktop/veloran.1 ${VELORAN_DESKTOP_DIR}/veloran.1 @ONLY)
add_custom_command(OUTPUT ${VELORAN_DESKTOP_DIR}/veloran.1.gz
  COMMAND gzip -9nf -k ${VELORAN_DESKTOP_DIR}/veloran.1
  DEPENDS ${VELORAN_DESKTOP_DIR}/veloran.1
  VERBATIM)
add_custom_target(veloran_manual ALL DEPENDS ${VELORAN_DESKTOP_DIR}/veloran.1.gz)
install(FILES ${VELORAN_DESKTOP_DIR}/veloran.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The screenshots the metadata names, from the page gallery, for the web site.
add_custom_target(veloran_screenshots
  COMMAND veloran_gallery ${VELORAN_DESKTOP_DIR}/screenshots 21
  DEPENDS veloran_gallery veloran_data veloran_fonts
  COMMENT "Taking the screenshots of the AppStream metadata"
  VERBATIM)

# The copyright notes: the program's own, then those of the bundled fonts,
# whose licence asks that it travels with them.
file(READ ${CMAKE_SOURCE_DIR}/desktop/copyright.in VELORAN_COPYRIGHT)
string(CONFIGURE "${VELORAN_COPYRIGHT}" VELORAN_COPYRIGHT @ONLY)
foreach(package fonts-liberation2 fonts-inter)
  set(notes /usr/share/doc/${package}/copyright)
  if(NOT EXISTS ${notes})
    message(FATAL_ERROR "${notes} is missing: the bundled fonts cannot be shipped without their licence")
  endif()
  file(READ ${notes} text)
  string(APPEND VELORAN_COPYRIGHT "\n\n-- ${package}: ${notes}\n\n${text}")
endforeach()
set(VELORAN_COPYRIGHT_FILE ${VELORAN_DESKTOP_DIR}/copyright)
if(EXISTS ${VELORAN_COPYRIGHT_FILE})
  file(READ ${VELORAN_COPYRIGHT_FILE} written)
endif()
if(NOT written STREQUAL VELORAN_COPYRIGHT)
  file(WRITE ${VELORAN_COPYRIGHT_FILE} "${VELORAN_COPYRIGHT}")
endif()
install(FILES ${VELORAN_COPYRIGHT_FILE} DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package. The fonts are bundled (see cmake/fonts.cmake), so it
# depends on no font package; the Qt platform plugins are a separate package
# that the shared-library scan cannot see.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veloran)
set(CPACK_PACKAGE_CONTACT "Veloran developers")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "physics of audio and video technology for pupils (Czech)
Veloran is a courseware program for pupils and students of electrical trades:
87 pages of Czech hypertext on microphones, loudspeakers, sound recording
media, display elements and camera sensor elements, with windows that
explain the physics, a glossary, an alphabetical index and a quiz.")
include(CPack)
