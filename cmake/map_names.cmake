# zt_map_names(MAP OUT): the names of the global section of the linker
# version script MAP, in their order, as the list OUT.
function(zt_map_names map out)
  file(READ ${map} text)
  string(REGEX MATCH "global:([^}]*)local:" section "${text}")
  # The section without its white space and its last semicolon, "a;b;c",
  # is the list itself.
  string(REGEX REPLACE "[ \t\r\n]+" "" names "${CMAKE_MATCH_1}")
  string(REGEX REPLACE ";$" "" names "${names}")
  set(${out} ${names} PARENT_SCOPE)
endfunction()
