# The packages, made by `cpack` in the build folder into packages/:
#
#   Linux     zetostr_1.1.0_amd64.deb (under /usr, the libraries in
#             /usr/lib/x86_64-linux-gnu) and zetostr-1.1.0-Linux.tar.gz
#             (the install tree under its top folder): everything `cmake
#             --install` puts under a prefix
#   Windows   zetostr-1.1.0-win64.zip: ZETOSTR.DLL, the five service DLLs
#             and the front end in bin/, the headers, the import libraries
#             for mingw (lib*.dll.a) and for MSVC (zetostr.lib), the CMake
#             package, the API reference and the licence (share/doc/zetostr)
set(CPACK_PACKAGE_NAME zetostr)
set(CPACK_PACKAGE_VENDOR "The zetostr developers")
set(CPACK_PACKAGE_CONTACT "The zetostr developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "String utilities over Windows-1252 byte strings and UTF-16 wide strings")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR}/packages)
set(CPACK_PACKAGE_CHECKSUM SHA256)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME win64)
else()
  set(CPACK_GENERATOR DEB TGZ)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION libs)
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
      "The library, the suite's five services it binds on first use, the public
 headers, the zetostr front end, and the CMake and pkg-config files.")
  # The packages of ICU and libffi that the library and the front end were
  # linked against, as dpkg-shlibdeps finds them.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # The shlibs file (a package built against libzetostr.so.1 depends on
  # this version or a later one) and the trigger that runs ldconfig.
  set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
  set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
endif()
include(CPack)

if(WIN32 AND ZT_BUILD_TESTS)
  # MSVC's import library names exactly the entries of the export map.
  add_test(NAME zetostr_msvc_import_library
    COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DLIBRARY=${ZT_MSVC_IMPORT_LIBRARY}
            -DMAP=${PROJECT_SOURCE_DIR}/src/zetostr.map
            -P ${CMAKE_CURRENT_LIST_DIR}/check_import_library.cmake)
  # The zip as a user unpacks it, its front end run from there.
  add_test(NAME zetostr_zip_package
    COMMAND ${CMAKE_COMMAND} -DCPACK=${CMAKE_CPACK_COMMAND} -DBUILD=${PROJECT_BINARY_DIR}
            -DSOURCE=${PROJECT_SOURCE_DIR} -DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}
            -DVERSION=${PROJECT_VERSION} -P ${CMAKE_CURRENT_LIST_DIR}/check_zip.cmake)
endif()
