# Writes the module-definition file DEF for the DLL LIBRARY from the linker
# version script MAP: every name of its global section, one export a line.
file(READ ${MAP} map)
string(REGEX MATCH "global:([^}]*)local:" section "${map}")
string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*;" names "${CMAKE_MATCH_1}")
set(def "LIBRARY ${LIBRARY}\nEXPORTS\n")
foreach(name IN LISTS names)
  string(REPLACE ";" "" name "${name}")
  string(APPEND def "  ${name}\n")
endforeach()
file(WRITE ${DEF} "${def}")
