# The distribution's hardening flags, as dpkg-buildflags gives them with every hardening
# feature on (fortify, stack protector, full RELRO with bind-now; PIE as well), for every
# target, so that the programs the package ships (and the libraries linked into them) are
# built the way Debian builds its own. The build type keeps choosing optimisation and debug
# information; fortify needs optimisation, so a Debug build goes without it.

option(AREABUILDER_HARDENING "Build with the distribution's hardening flags (dpkg-buildflags)" ON)
if(NOT AREABUILDER_HARDENING OR AREABUILDER_FUZZ)
  return()
endif()

find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
  message(STATUS "dpkg-buildflags not found: built without the distribution's hardening flags")
  return()
endif()

function(areabuilder_buildflags kind out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${DPKG_BUILDFLAGS} --get ${kind}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

areabuilder_buildflags(CPPFLAGS cppflags)
areabuilder_buildflags(CXXFLAGS cxxflags)
areabuilder_buildflags(LDFLAGS ldflags)

set(optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
set(hardening_compile)
foreach(flag IN LISTS cppflags cxxflags)
  if(flag MATCHES "^-D_FORTIFY_SOURCE")
    list(APPEND hardening_compile $<${optimised}:${flag}>)
  elseif(flag MATCHES "^-f(stack-protector|stack-clash-protection|cf-protection)|^-Wformat|^-Werror=format-security")
    list(APPEND hardening_compile ${flag})
  endif()
endforeach()
set(hardening_link)
foreach(flag IN LISTS ldflags)
  if(flag MATCHES "^-Wl,-z,")
    list(APPEND hardening_link ${flag})
  endif()
endforeach()
list(REMOVE_DUPLICATES hardening_compile)
add_compile_options(${hardening_compile})
add_link_options(${hardening_link})

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(AREABUILDER_HARDENED ON)
message(STATUS "Hardening flags: ${hardening_compile} ${hardening_link} (PIE)")
