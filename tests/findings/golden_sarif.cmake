# Runs quillmap-cli --findings sarif on a project and compares the log with a golden
# file, the project folder's URI written as file:///PROJECT/.
#   cmake -DCLI=... -DPROJECT=... -DSETTINGS=... -DGOLDEN=... [-DUPDATE=1] -P golden_sarif.cmake
execute_process(COMMAND ${CLI} ${PROJECT} --settings ${SETTINGS} --findings sarif
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "exit code ${rc}\n${err}")
endif()
get_filename_component(folder ${PROJECT} DIRECTORY)
string(REGEX MATCH "\"%SRCROOT%\": {[^}]*\"uri\": \"([^\"]*)\"" match "${out}")
string(REPLACE "${CMAKE_MATCH_1}" "file:///PROJECT/" out "${out}")
if(UPDATE)
  file(WRITE ${GOLDEN} "${out}")
endif()
file(READ ${GOLDEN} golden)
if(NOT out STREQUAL golden)
  get_filename_component(name ${GOLDEN} NAME)
  set(actual ${CMAKE_CURRENT_BINARY_DIR}/${name}.actual)
  file(WRITE ${actual} "${out}")
  message(FATAL_ERROR "the SARIF log differs from ${GOLDEN}:\n"
    "diff ${GOLDEN} ${actual}")
endif()
