# Runs quillmap-cli once and checks its exit code and output.
#   cmake -DCLI=... -DARGS="a|b" -DEXPECT_RC=0 [-DEXPECT_OUT=regex@@regex] [-DEXPECT_ERR=regex] -P cli_smoke.cmake
# Arguments are separated by "|", since a list would be split on its way through ctest.
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${CLI} ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc STREQUAL EXPECT_RC)
  message(FATAL_ERROR "exit code ${rc}, expected ${EXPECT_RC}\nstdout:\n${out}\nstderr:\n${err}")
endif()
foreach(stream out err)
  string(TOUPPER "${stream}" upper)
  if(DEFINED EXPECT_${upper})
    string(REPLACE "@@" ";" patterns "${EXPECT_${upper}}")
    foreach(pattern IN LISTS patterns)
      if(NOT "${${stream}}" MATCHES "${pattern}")
        message(FATAL_ERROR "std${stream} does not match '${pattern}':\n${${stream}}")
      endif()
    endforeach()
  endif()
endforeach()
