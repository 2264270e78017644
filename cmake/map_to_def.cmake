# Writes the module-definition file DEF for the DLL LIBRARY from the linker
# version script MAP: every name of its global section, one export a line.
include(${CMAKE_CURRENT_LIST_DIR}/map_names.cmake)
zt_map_names(${MAP} names)
set(def "LIBRARY ${LIBRARY}\nEXPORTS\n")
foreach(name IN LISTS names)
  string(APPEND def "  ${name}\n")
endforeach()
file(WRITE ${DEF} "${def}")
