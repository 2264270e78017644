# Makes the Windows package with CPACK from the build folder BUILD and
# fails unless it holds what a user of it needs: the DLLs and the front
# end, the headers, both import libraries, the CMake package and the API
# reference with the licence. The front end is then run from the unpacked
# package under EMULATOR.
execute_process(COMMAND ${CPACK} -G ZIP WORKING_DIRECTORY ${BUILD} RESULT_VARIABLE status
                OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack failed in ${BUILD}")
endif()
# This version's zip: a build folder may still hold an earlier version's.
set(zip ${BUILD}/packages/zetostr-${VERSION}-win64.zip)
set(unpacked ${BUILD}/packages/unpacked)
file(REMOVE_RECURSE ${unpacked})
file(MAKE_DIRECTORY ${unpacked})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${zip} WORKING_DIRECTORY ${unpacked})
set(top ${unpacked}/zetostr-${VERSION}-win64)

set(needed bin/ZETOSTR.DLL bin/zetostr.exe lib/zetostr.lib lib/libZETOSTR.dll.a
    lib/cmake/zetostr/zetostrConfig.cmake lib/cmake/zetostr/zetostrConfigVersion.cmake
    lib/cmake/zetostr/zetostrTargets.cmake share/doc/zetostr/LICENSE
    share/doc/zetostr/html/index.html)
foreach(servicio ztassert zetomem zetostandarc zetomsgs textomsg)
  list(APPEND needed bin/${servicio}.dll lib/lib${servicio}.dll.a include/zetostr/${servicio}.h)
endforeach()
file(GLOB headers RELATIVE ${SOURCE}/include ${SOURCE}/include/*.h ${SOURCE}/include/*.hpp
     ${SOURCE}/include/zetostr/*.hpp)
foreach(header ${headers} zetostr_tipos.h zetostr_utf8.hpp)
  list(APPEND needed include/zetostr/${header})
endforeach()
foreach(file ${needed})
  if(NOT EXISTS ${top}/${file})
    message(FATAL_ERROR "${zip} lacks ${file}")
  endif()
endforeach()

execute_process(COMMAND ${EMULATOR} ${top}/bin/zetostr.exe cad_copia_cadena abc
                OUTPUT_VARIABLE out RESULT_VARIABLE status)
string(STRIP "${out}" out)
if(NOT status EQUAL 0 OR NOT out STREQUAL "abc")
  message(FATAL_ERROR "the packaged front end printed '${out}' (status ${status})")
endif()
message(STATUS "${zip}: complete, its front end runs")
