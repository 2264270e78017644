# Writes OUT, the manual page zetostr(1), from what the front end ZETOSTR
# says of itself: `--help` gives the synopsis, the description and the
# sections of the tables after it ("Exit status:"), and each entry of
# `--list` its own section, the text of `--help ENTRY` as it stands. So the
# page says what --help says, from the same headers' comments.
#   cmake -DZETOSTR=zetostr -DOUT=zetostr.1 -DVERSION=1.0.0 -P manpage.cmake

function(run out)
  execute_process(COMMAND ${ZETOSTR} ${ARGN} OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ZETOSTR} ${ARGN} failed (${status})")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# `text` as roff reads it literally: backslashes and minus signs escaped,
# and a line that opens with a control character opened by a no-op.
function(roff text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# `text` as a block printed as it stands.
function(verbatim text out)
  roff("${text}" text)
  string(REGEX REPLACE "\n$" "" text "${text}")
  set(${out} ".nf\n${text}\n.fi\n" PARENT_SCOPE)
endfunction()

run(usage --help)
run(names --list)
# The first line tells man the page's encoding: the comments quote
# characters beyond ASCII.
set(page "'\\\" -*- coding: utf-8 -*-\n")
string(APPEND page ".TH ZETOSTR 1 \"\" \"zetostr ${VERSION}\" \"User Commands\"\n")
string(APPEND page ".SH NAME\nzetostr \\- run the entries of the zetostr string library from the shell\n")

# The help's blocks, between blank lines: the usage lines first, then the
# description's paragraphs, then the tables, each under its title line.
string(APPEND usage "\n")
set(first TRUE)
while(NOT usage STREQUAL "")
  string(FIND "${usage}" "\n\n" end)
  if(end EQUAL -1)
    set(block "${usage}")
    set(usage "")
  else()
    string(SUBSTRING "${usage}" 0 ${end} block)
    math(EXPR rest "${end} + 2")
    string(SUBSTRING "${usage}" ${rest} -1 usage)
  endif()
  if(block STREQUAL "")
    continue()
  endif()
  if(first)
    string(REGEX REPLACE "^usage: " "" block "${block}")
    string(REPLACE "\n       " "\n" block "${block}")
    verbatim("${block}" shown)
    string(APPEND page ".SH SYNOPSIS\n${shown}.SH DESCRIPTION\n")
    set(first FALSE)
  elseif(block MATCHES "^([A-Z][^\n]*):\n(.*)$")
    string(TOUPPER "${CMAKE_MATCH_1}" title)
    verbatim("${CMAKE_MATCH_2}" shown)
    roff("${title}" title)
    string(APPEND page ".SH \"${title}\"\n${shown}")
  else()
    roff("${block}" shown)
    string(APPEND page ".PP\n${shown}\n")
  endif()
endwhile()

string(APPEND page ".SH ENTRIES\nEach entry's header, declaration, comment and arguments, as\n"
       ".B zetostr \\-\\-help\n.I ENTRY\nshows them.\n")
string(REGEX MATCHALL "[^\n]+" lines "${names}")
foreach(line IN LISTS lines)
  string(REGEX MATCH "^[^ ]+" name "${line}")
  run(help --help ${name})
  verbatim("${help}" shown)
  roff("${name}" title)
  string(APPEND page ".SS ${title}\n${shown}")
endforeach()
string(APPEND page ".SH \"SEE ALSO\"\nThe API reference, installed as share/doc/zetostr/html/index.html.\n")

# Rewritten only when it changes.
set(old "")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL page)
  file(WRITE "${OUT}" "${page}")
endif()
