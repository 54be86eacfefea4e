# Installing the programs with their desktop integration, and the Debian package that
# `make package` builds from the same build folder (cpack -G DEB).

include(GNUInstallDirs)

set(AREABUILDER_PACKAGE_NAME valmyr-areabuilder)
set(AREABUILDER_HOMEPAGE "https://valmyr.example/areabuilder" CACHE STRING
  "The project's web address; the package's screenshots are read from its docs/ folder")
set(AREABUILDER_MAINTAINER
  "Valmyr Area Builder developers <areabuilder@valmyr.example>" CACHE STRING
  "Name and address in the package's Maintainer field")
set(AREABUILDER_SCREENSHOT_URL "${AREABUILDER_HOMEPAGE}/docs")

set(packaging_source ${CMAKE_SOURCE_DIR}/packaging)
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${AREABUILDER_PACKAGE_NAME})
file(MAKE_DIRECTORY ${packaging_out})

# The release notes of the AppStream metainfo are the one list of releases; the newest
# must be the version being built, and its date dates the man pages and the changelog.
set(metainfo_template ${packaging_source}/valmyr-areabuilder.metainfo.xml.in)
file(READ ${metainfo_template} metainfo_text)
string(REGEX MATCH "<release version=\"([^\"]+)\" date=\"([0-9]+-[0-9]+-[0-9]+)\""
  newest_release "${metainfo_text}")
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/valmyr-areabuilder.metainfo.xml.in has no release for "
    "version ${PROJECT_VERSION} (its newest is '${CMAKE_MATCH_1}'): add "
    "<release version=\"${PROJECT_VERSION}\" date=\"YYYY-MM-DD\"> at the top of <releases>")
endif()
set(AREABUILDER_RELEASE_DATE ${CMAKE_MATCH_2})

set(metainfo_file ${packaging_out}/org.valmyr.areabuilder.metainfo.xml)
configure_file(${metainfo_template} ${metainfo_file} @ONLY)

# Compressed as Debian wants them: gzip -9, without a time stamp, so a rebuild gives the
# same bytes.
function(areabuilder_gzip source target)
  execute_process(COMMAND gzip -9n -c ${source} OUTPUT_FILE ${target} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip could not compress ${source}")
  endif()
endfunction()

foreach(page areatool areabuilder)
  configure_file(${packaging_source}/man/${page}.1.in ${packaging_out}/${page}.1 @ONLY)
  areabuilder_gzip(${packaging_out}/${page}.1 ${packaging_out}/${page}.1.gz)
endforeach()

# A native package's changelog: the newest release, dated at its release day.
execute_process(COMMAND date -u -R -d "${AREABUILDER_RELEASE_DATE} 12:00:00"
  OUTPUT_VARIABLE release_date_rfc2822 OUTPUT_STRIP_TRAILING_WHITESPACE)
file(WRITE ${packaging_out}/changelog
  "${AREABUILDER_PACKAGE_NAME} (${PROJECT_VERSION}) unstable; urgency=medium\n\n"
  "  * Release ${PROJECT_VERSION}: see the release notes in\n"
  "    /usr/share/metainfo/org.valmyr.areabuilder.metainfo.xml.\n\n"
  " -- ${AREABUILDER_MAINTAINER}  ${release_date_rfc2822}\n")
areabuilder_gzip(${packaging_out}/changelog ${packaging_out}/changelog.gz)

# The machine-readable copyright file, its licence text taken from LICENSE.
file(READ ${CMAKE_SOURCE_DIR}/LICENSE license_text)
string(REGEX MATCH "\nCopyright \\(c\\) ([^\n]*)\n" license_copyright "${license_text}")
set(license_copyright "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^MIT License\n\nCopyright [^\n]*\n\n" "" license_body "${license_text}")
string(REGEX REPLACE "\n$" "" license_body "${license_body}")
string(REPLACE "\n\n" "\n.\n" license_body "${license_body}")
string(REPLACE "\n" "\n " license_body "${license_body}")
file(WRITE ${packaging_out}/copyright
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
  "Upstream-Name: Valmyr Area Builder\n"
  "Source: ${AREABUILDER_HOMEPAGE}\n\n"
  "Files: *\n"
  "Copyright: ${license_copyright}\n"
  "License: Expat\n"
  " ${license_body}\n")

install(TARGETS areatool areabuilder RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The package's programs are stripped (CPACK_STRIP_FILES) and, as dh_strip does, rid of the
# .comment and .note sections lintian calls unneeded.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program areatool areabuilder)
      set(installed \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\")
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
        --remove-section=.note \"\${installed}\" RESULT_VARIABLE failed)
      if(failed)
        message(FATAL_ERROR \"strip could not remove the unneeded sections of \${installed}\")
      endif()
    endforeach()
  endif()")
install(FILES ${packaging_source}/valmyr-areabuilder.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging_source}/valmyr-areabuilder.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${packaging_source}/icons/valmyr-areabuilder.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${packaging_source}/icons/valmyr-areabuilder-256.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
  RENAME valmyr-areabuilder.png)
install(FILES ${metainfo_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${packaging_out}/areatool.1.gz ${packaging_out}/areabuilder.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${packaging_source}/areatool.bash-completion
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME areatool)
install(FILES ${packaging_out}/copyright ${packaging_out}/changelog.gz
  ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/docs/guide.md
  DESTINATION ${doc_dir})
# The pictures beside the texts that show them: docs/ (with docs/guide/, some of which the
# README shows too) for the README, guide/ for the guide.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/guide DESTINATION ${doc_dir}
  FILES_MATCHING PATTERN "*.png")
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/ DESTINATION ${doc_dir}/docs
  FILES_MATCHING PATTERN "*.png")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${AREABUILDER_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${AREABUILDER_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the area files of a text MUD")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${AREABUILDER_HOMEPAGE})
# Dependencies as dpkg-shlibdeps finds them in the programs; the fixed-width font the forms
# ask for is only recommended.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The extended description, in lines of at most 80 columns; CPack puts the summary above it
# and indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[
Valmyr Area Builder edits the area files (.are) of a text multi-user
dungeon through forms: rooms, exits and doors, mobiles, objects, resets,
shops, special procedures, help entries and the area header. It walks
through an area as a player would see it, draws a 3-D map of its rooms,
checks it for broken references and offers tools that work on the whole
area.

The package also holds areatool, which normalizes, checks, dumps, shifts
and exports area files from a terminal.]=])
include(CPack)
