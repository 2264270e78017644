# Checks what the benchmark programs hold, from their lists of cases
# (--benchmark_list_tests), without timing anything:
#
#   cmake -DBENCH_DIR=bench -DBIN_DIR=build/bin -P bench/cases.cmake
#     every case of every bench/<subject>_bench.cpp has its line in
#     bench/goals.txt, and every line there names a case: a case without a
#     goal would print unjudged. The memory hierarchy's own figures
#     (memoria_referencia*) are measures the verdicts lean on, not cases.
#   cmake -DSWEEP=build/bin/zetostr_sweep -DMAP=src/zetostr.map -P bench/cases.cmake
#     every entry of the export map is timed by a row of the sweep
#     (bench/sweep_*.cpp; a located wide entry by its own row or its
#     widestr_fun_ twin's), and every name a row gives is an entry. A row's
#     name is its entries joined by "+", then "@" and a variant of its
#     content.

cmake_minimum_required(VERSION 3.20)

set(REFERENCE "memoria_referencia")

# The case names a program lists, each once, in order.
function(cases_of program out)
  execute_process(COMMAND "${program}" --benchmark_list_tests OUTPUT_VARIABLE listed
                  ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${program} --benchmark_list_tests failed (${status}): ${errors}")
  endif()
  string(REPLACE "\n" ";" lines "${listed}")
  set(cases "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^(.+)/(ours|peer)/[0-9]+")
      list(APPEND cases "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES cases)
  set(${out} "${cases}" PARENT_SCOPE)
endfunction()

set(problems "")

if(DEFINED SWEEP)
  file(STRINGS "${MAP}" map_lines REGEX "^[ \t]+[A-Za-z0-9_]+;$")
  set(entries "")
  foreach(line IN LISTS map_lines)
    string(STRIP "${line}" line)
    string(REPLACE ";" "" line "${line}")
    list(APPEND entries "${line}")
  endforeach()
  cases_of("${SWEEP}" rows)
  set(swept "")
  foreach(row IN LISTS rows)
    if(row MATCHES "^${REFERENCE}")
      continue()
    endif()
    string(REGEX REPLACE "@.*" "" named "${row}")
    string(REPLACE "+" ";" named "${named}")
    foreach(name IN LISTS named)
      if(NOT name IN_LIST entries)
        list(APPEND problems "the sweep's row \"${row}\" (bench/sweep_*.cpp) names ${name}, which is no entry of src/zetostr.map")
      endif()
      list(APPEND swept "${name}")
    endforeach()
  endforeach()
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE "^widestr_nousar_" "widestr_fun_" twin "${entry}")
    if(NOT entry IN_LIST swept AND NOT twin IN_LIST swept)
      list(APPEND problems "${entry} is timed by no row of the sweep: give it one in bench/sweep_*.cpp")
    endif()
  endforeach()
else()
  file(STRINGS "${BENCH_DIR}/goals.txt" goal_lines)
  set(goals "")
  foreach(line IN LISTS goal_lines)
    string(REGEX REPLACE "#.*" "" line "${line}")
    if(line MATCHES "^[ \t]*([^ \t]+)")
      list(APPEND goals "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  file(GLOB sources "${BENCH_DIR}/*_bench.cpp")
  list(SORT sources)
  set(all_cases "")
  foreach(source IN LISTS sources)
    get_filename_component(program "${source}" NAME_WE)
    cases_of("${BIN_DIR}/${program}${CMAKE_EXECUTABLE_SUFFIX}" cases)
    foreach(case IN LISTS cases)
      list(APPEND all_cases "${case}")
      if(NOT case MATCHES "^${REFERENCE}" AND NOT case IN_LIST goals)
        list(APPEND problems "the case ${case} of bench/${program}.cpp has no line in bench/goals.txt: write its peer and goals there")
      endif()
    endforeach()
  endforeach()
  foreach(goal IN LISTS goals)
    if(NOT goal IN_LIST all_cases)
      list(APPEND problems "bench/goals.txt has a line for ${goal}, which no bench/*_bench.cpp program runs")
    endif()
  endforeach()
endif()

if(problems)
  list(JOIN problems "\n" text)
  message(FATAL_ERROR "${text}")
endif()
