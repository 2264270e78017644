# Headers are included by the path of their layer's folder ("platform/wide.h",
# "frame/check.h", "cli/call.h"), so no two headers share an include name,
# and a folder's headers reach only what links its target. Each target gets
# an include root of its own in the build tree, holding one link per folder
# or header it gives (named as the folder or header is): a target that
# does not link base/crt's cannot include "crt/ztcrt.h", though every folder
# of base/ sits beside it.
#
#   zt_headers(ztcrt PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})   -> "crt/..."
#   zt_headers(ztassert_headers INTERFACE .../ztassert.h)   -> "ztassert.h"
function(zt_headers target scope)
  set(root ${CMAKE_BINARY_DIR}/headers/${target})
  file(MAKE_DIRECTORY ${root})
  foreach(path IN LISTS ARGN)
    get_filename_component(name ${path} NAME)
    file(CREATE_LINK ${path} ${root}/${name} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} $<BUILD_INTERFACE:${root}>)
endfunction()
