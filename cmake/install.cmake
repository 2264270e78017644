# What `cmake --install` puts under the prefix (LIBDIR: the multiarch
# folder, as lib/x86_64-linux-gnu, where the compiler has one, as Debian's
# does; lib elsewhere):
#
#   LIBDIR/libzetostr.so.1.1.0, .so.1, .so  the library, versioned
#   LIBDIR/libztassert.so ... libtextomsg.so
#                                           the five services, under the
#                                           names the library opens them by
#   include/zetostr/                        every public header, the
#                                           services' included; the C++
#                                           layer's parts in its zetostr/
#   bin/zetostr                             the front end
#   LIBDIR/cmake/zetostr/                   find_package(zetostr CONFIG):
#                                           zetostr::zetostr, the services
#                                           and zetostr::ansi_literals
#   share/doc/zetostr/copyright             the licence in Debian's
#                                           machine-readable form (not on
#                                           Windows)
#   LIBDIR/pkgconfig/zetostr.pc             pkg-config, one file per service
#                                           beside it (zetostr-ztassert.pc...)
#   share/man/man1/zetostr.1                the front end's manual page and
#   share/bash-completion/completions/      its bash completion (not on
#     zetostr                               Windows)
#   share/doc/zetostr/LICENSE               the licence
#   share/doc/zetostr/html/                 the API reference (index.html),
#                                           built by the install itself;
#                                           not with ZT_INSTALL_DOCS OFF
#
# The services sit in the library's own folder: the library opens each by
# its name on first use and, failing that, beside itself, so an installed
# library finds the installed services without any search path. A service
# is one file under that name, its soname the same name: a program linked
# against it records that name too, and a host replaces it under that name
# (no versioned file or link, which a program would record instead).
#
# The library folder is the multiarch one under any prefix, not only under
# /usr where GNUInstallDirs would choose it: the .deb installs this tree
# under /usr, and the loader, pkg-config and find_package search the
# multiarch folder under /usr/local and any other prefix as well. A folder
# given on the command line is kept; so is any later change of it, once a
# build folder has taken the multiarch one (the plain "lib" that an older
# configure left in its cache is that default, and is replaced once).
if(NOT WIN32 AND CMAKE_LIBRARY_ARCHITECTURE AND NOT ZT_MULTIARCH_LIBDIR_TAKEN)
  get_property(zt_libdir_type CACHE CMAKE_INSTALL_LIBDIR PROPERTY TYPE)
  if(NOT DEFINED CMAKE_INSTALL_LIBDIR OR
     (zt_libdir_type STREQUAL "PATH" AND CMAKE_INSTALL_LIBDIR STREQUAL "lib"))
    set(CMAKE_INSTALL_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE} CACHE PATH
        "Object code libraries (lib/${CMAKE_LIBRARY_ARCHITECTURE}, the multiarch folder)" FORCE)
  endif()
  set(ZT_MULTIARCH_LIBDIR_TAKEN ON CACHE INTERNAL "The library folder's default was chosen")
endif()
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ZT_SERVICES ztassert zetomem zetostandarc zetomsgs textomsg)
set(ZT_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/zetostr)
set(ZT_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/zetostr)

# (On Windows the DLLs go to bin/ beside the front end, and their import
# libraries to lib/: mingw's libZETOSTR.dll.a ..., and MSVC's zetostr.lib.)
install(TARGETS zetostr ${ZT_SERVICES}
  EXPORT zetostrTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${ZT_INSTALL_INCLUDEDIR})
if(WIN32)
  install(FILES ${ZT_MSVC_IMPORT_LIBRARY} DESTINATION ${CMAKE_INSTALL_LIBDIR})
endif()

# Every header of include/ (new families add theirs there), the shared
# types, the UTF-8 reading the C++ layer shares and the services' headers,
# flat in one folder: the headers include one another by their bare names.
# The C++ layer's parts keep their zetostr/ folder under it, as zetostr.hpp
# names them.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/ DESTINATION ${ZT_INSTALL_INCLUDEDIR}
  FILES_MATCHING PATTERN "*.h" PATTERN "*.hpp")
install(FILES ${PROJECT_SOURCE_DIR}/base/types/zetostr_tipos.h ${PROJECT_SOURCE_DIR}/base/text/zetostr_utf8.hpp
  DESTINATION ${ZT_INSTALL_INCLUDEDIR})
foreach(servicio IN LISTS ZT_SERVICES)
  install(FILES ${PROJECT_SOURCE_DIR}/services/${servicio}/${servicio}.h
    DESTINATION ${ZT_INSTALL_INCLUDEDIR})
endforeach()
if(NOT WIN32)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

# The front end finds the library in the prefix's own lib folder, wherever
# the prefix is moved.
file(RELATIVE_PATH ZT_RELATIVE_LIBDIR ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
set_target_properties(zetostr_cmd PROPERTIES INSTALL_RPATH "$ORIGIN/${ZT_RELATIVE_LIBDIR}")
install(TARGETS zetostr_cmd RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(EXPORT zetostrTargets NAMESPACE zetostr:: DESTINATION ${ZT_INSTALL_CMAKEDIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/zetostrConfig.cmake.in
  ${PROJECT_BINARY_DIR}/zetostrConfig.cmake INSTALL_DESTINATION ${ZT_INSTALL_CMAKEDIR})
# One soname per major version: a newer 1.x serves a program built on 1.0.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/zetostrConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/zetostrConfig.cmake
              ${PROJECT_BINARY_DIR}/zetostrConfigVersion.cmake
  DESTINATION ${ZT_INSTALL_CMAKEDIR})

# pkg-config paths relative to the file's own folder, so the files stay
# right when the prefix is given only at install time (cmake --install
# --prefix) or the tree is moved.
file(RELATIVE_PATH ZT_PC_PREFIX /p/${CMAKE_INSTALL_LIBDIR}/pkgconfig /p)
string(REGEX REPLACE "/$" "" ZT_PC_PREFIX "${ZT_PC_PREFIX}")
set(ZT_PC_LIBDIR "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
set(ZT_PC_INCLUDEDIR "\${prefix}/${ZT_INSTALL_INCLUDEDIR}")
set(ZT_PC_NAME zetostr)
set(ZT_PC_DESCRIPTION "String utilities over Windows-1252 byte strings and UTF-16 wide strings")
set(ZT_PC_LIB zetostr)
# ansi_cflags: GCC's option that compiles a program's string literals in
# the ANSI code page, as the CMake target zetostr::ansi_literals does:
#   cc $(pkg-config --variable=ansi_cflags zetostr) ...
set(ZT_PC_VARIABLES "ansi_cflags=-fexec-charset=CP1252\n")
configure_file(${CMAKE_CURRENT_LIST_DIR}/zetostr.pc.in ${PROJECT_BINARY_DIR}/pkgconfig/zetostr.pc
  @ONLY)
foreach(servicio IN LISTS ZT_SERVICES)
  set(ZT_PC_NAME zetostr-${servicio})
  set(ZT_PC_DESCRIPTION "The ${servicio} service of the suite, as zetostr builds it")
  set(ZT_PC_LIB ${servicio})
  set(ZT_PC_VARIABLES "")
  configure_file(${CMAKE_CURRENT_LIST_DIR}/zetostr.pc.in
    ${PROJECT_BINARY_DIR}/pkgconfig/zetostr-${servicio}.pc @ONLY)
endforeach()
install(DIRECTORY ${PROJECT_BINARY_DIR}/pkgconfig/ DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

if(NOT WIN32)
  install(FILES ${PROJECT_BINARY_DIR}/cli/zetostr.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${PROJECT_SOURCE_DIR}/cli/completion.bash
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/bash-completion/completions RENAME zetostr)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
if(ZT_INSTALL_DOCS)
  # The reference is made when it is installed (a package made by cpack
  # too), from the headers as they are then.
  install(CODE "
    execute_process(COMMAND \"${CMAKE_COMMAND}\" --build \"${PROJECT_BINARY_DIR}\" --target docs
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR \"the API reference did not build\")
    endif()")
  install(DIRECTORY ${PROJECT_BINARY_DIR}/docs/html DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
