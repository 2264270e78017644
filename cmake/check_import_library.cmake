# Fails unless the import library LIBRARY (as NM lists it) imports exactly
# the names of the global section of the linker version script MAP.
execute_process(COMMAND ${NM} ${LIBRARY} OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} ${LIBRARY} failed")
endif()
# Each import has its pointer, __imp_NAME.
string(REGEX MATCHALL "__imp_[A-Za-z_][A-Za-z0-9_]*" imports "${listing}")
list(TRANSFORM imports REPLACE "^__imp_" "")
list(REMOVE_DUPLICATES imports)
list(SORT imports)

include(${CMAKE_CURRENT_LIST_DIR}/map_names.cmake)
zt_map_names(${MAP} names)
list(SORT names)

if(NOT imports STREQUAL names)
  set(missing ${names})
  list(REMOVE_ITEM missing ${imports})
  set(extra ${imports})
  list(REMOVE_ITEM extra ${names})
  message(FATAL_ERROR "${LIBRARY} does not import the names of ${MAP}\n"
                      "  missing: ${missing}\n  not in the map: ${extra}")
endif()
list(LENGTH names count)
message(STATUS "${LIBRARY}: the ${count} names of the map")
