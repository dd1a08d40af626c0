# Fails when a file under SRC includes a header of a folder above its own. The folders
# are listed bottom-up as the data flows; a folder may include its own headers and
# those of the folders before it. A folder that is not listed fails too, so that a new
# one is given its place. The engine, the folders below platform/qt, includes no Qt.
#   cmake -DSRC=<src dir> -P include_layers.cmake
set(LAYERS
  platform        # narrow interfaces of the host, their POSIX implementations
  model           # the context: tables, records, analysis state
  symbols
  project
  parser
  xref
  analysis
  output
  reports
  findings        # rules over the analysed project, suppressions, and the findings files
  tools
  app             # the programs' shared start-up and settings
  platform/qt     # the Qt implementations of the platform interfaces
  widgets         # Qt widgets shared by the windows
  views
  app/cli
  app/desktop)

# The rank of the listed folder that holds path (the longest prefix), or -1.
function(layer_rank path out)
  set(best -1)
  set(best_length 0)
  set(rank 0)
  foreach(layer ${LAYERS})
    string(LENGTH "${layer}/" length)
    string(SUBSTRING "${path}/" 0 ${length} head)
    if(head STREQUAL "${layer}/" AND length GREATER best_length)
      set(best ${rank})
      set(best_length ${length})
    endif()
    math(EXPR rank "${rank} + 1")
  endforeach()
  set(${out} ${best} PARENT_SCOPE)
endfunction()

layer_rank(platform/qt first_qt_layer)
get_filename_component(SRC "${SRC}" ABSOLUTE)
file(GLOB_RECURSE sources RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
if(NOT sources)
  message(FATAL_ERROR "No sources under ${SRC}")
endif()
set(faults "")
foreach(source ${sources})
  layer_rank(${source} own)
  if(own EQUAL -1)
    string(APPEND faults "  ${source}: its folder has no place in the layers\n")
    continue()
  endif()
  if(own LESS first_qt_layer)
    file(STRINGS ${SRC}/${source} qt_includes REGEX "^[ \t]*#[ \t]*include[ \t]*<Q")
    if(qt_includes)
      string(APPEND faults "  ${source}: the engine includes Qt\n")
    endif()
  endif()
  file(STRINGS ${SRC}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]*/")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
    layer_rank(${header} target)
    if(target GREATER own)
      string(APPEND faults "  ${source} includes ${header}, which lies above it\n")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Includes that break the layers:\n${faults}")
endif()
