# Writes OUT, the rows of the entries' declarations as the public headers
# give them: {"name", "declaration", "comment", "header", "subject"}, for
# `zetostr --help ENTRY`, `zetostr --search` and the parameter names of the
# front end's errors. The subject is the title of the header's section
# ("Case conversion") or, before any section, the first line of the
# header's own comment.
#   cmake -DOUT=declarations.inc -DINCLUDE_DIR=include -P declarations.cmake
# A declaration is a line that opens with ZT_EXPORT, up to its semicolon;
# its comment is the last comment before it with only declarations and
# blank lines between (a pair's comment stands above its first entry), and
# a "/* ---- section ---- */" line is no entry's comment.

# The characters that CMake's lists read specially stand in for themselves
# as markers while the text is split into lines.
function(to_lines text out)
  string(REPLACE "\\" "@ZT_BS@" text "${text}")
  string(REPLACE ";" "@ZT_SC@" text "${text}")
  string(REPLACE "[" "@ZT_LB@" text "${text}")
  string(REPLACE "]" "@ZT_RB@" text "${text}")
  string(REPLACE "\n" ";" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# `text` as the body of a C string literal.
function(c_literal text out)
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "@ZT_BS@" "\\\\" text "${text}")
  string(REPLACE "@ZT_SC@" ";" text "${text}")
  string(REPLACE "@ZT_LB@" "[" text "${text}")
  string(REPLACE "@ZT_RB@" "]" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(GLOB headers "${INCLUDE_DIR}/*.h")
list(SORT headers)
set(rows "")
foreach(header IN LISTS headers)
  file(READ "${header}" text)
  get_filename_component(header_name "${header}" NAME)
  to_lines("${text}" lines)
  string(REGEX MATCH "^[^\n]*" subject "${text}")
  string(REGEX REPLACE "^/\\*[ ]?" "" subject "${subject}")
  string(REGEX REPLACE "[ ]?\\*/$" "" subject "${subject}")
  set(comment "")
  set(reading_comment FALSE)
  set(declaration "")
  set(reading_declaration FALSE)
  foreach(line IN LISTS lines)
    string(STRIP "${line}" stripped)
    if(reading_comment)
      set(closing FALSE)
      if(stripped MATCHES "\\*/$")
        set(reading_comment FALSE)
        set(closing TRUE)
      endif()
      string(REGEX REPLACE "[ ]?\\*/$" "" piece "${stripped}")
      string(REGEX REPLACE "^\\*[ ]?" "" piece "${piece}")
      if(NOT (closing AND piece STREQUAL ""))
        string(APPEND comment "\n${piece}")
      endif()
    elseif(reading_declaration OR stripped MATCHES "^ZT_EXPORT ")
      string(APPEND declaration " ${stripped}")
      set(reading_declaration TRUE)
      if(stripped MATCHES "@ZT_SC@$")
        set(reading_declaration FALSE)
        string(REGEX REPLACE "^ ZT_EXPORT " "" declaration "${declaration}")
        string(REGEX REPLACE "\\( " "(" declaration "${declaration}")
        string(REGEX REPLACE "[ ]+" " " declaration "${declaration}")
        string(REGEX REPLACE "@ZT_SC@$" "" declaration "${declaration}")
        # The compiler's attributes (the printf check) are not the C declaration.
        string(REGEX REPLACE " ZT_PRINTF_FORMAT\\([0-9, ]*\\)$" "" declaration "${declaration}")
        string(REGEX MATCH "[A-Za-z0-9_]+\\(" name "${declaration}")
        string(REPLACE "(" "" name "${name}")
        c_literal("${declaration}" declaration)
        c_literal("${comment}" shown)
        c_literal("${subject}" subject_shown)
        string(APPEND rows "{\"${name}\", \"${declaration};\", \"${shown}\", \"${header_name}\", "
               "\"${subject_shown}\"},\n")
        set(declaration "")
      endif()
    elseif(stripped MATCHES "^/\\* ---- (.*) ---- \\*/$")
      set(subject "${CMAKE_MATCH_1}")
      set(comment "")
    elseif(stripped MATCHES "^/\\*")
      string(REGEX REPLACE "^/\\*[ ]?" "" piece "${stripped}")
      string(REGEX REPLACE "[ ]?\\*/$" "" piece "${piece}")
      set(comment "${piece}")
      if(NOT stripped MATCHES "\\*/$")
        set(reading_comment TRUE)
      endif()
    elseif(NOT stripped STREQUAL "")
      set(comment "")
    endif()
  endforeach()
endforeach()

# Rewritten only when it changes, so that what includes it is rebuilt only
# then.
set(old "")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL rows)
  file(WRITE "${OUT}" "${rows}")
endif()
