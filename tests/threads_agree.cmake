# Runs quillmap-cli over one project once per case of CASES with --threads 1 and with
# --threads 8, and fails unless both runs give the same exit code and the same bytes on
# stdout and stderr: files prepared on several threads must be merged exactly as one
# thread makes them, however the threads were scheduled.
#   cmake -DCLI=... -DPROJECT=dir/PROJ.VBP -DCASES=cases.txt -DWORK=dir
#         [-DGENERATOR=generate_project.py -DLINES=N [-DVB6=ON]] -P threads_agree.cmake
# A case line is "name|arg|arg..." as in the golden cases. With GENERATOR the project is
# first generated into WORK (PROJECT is then its SYNTH.VBP there).
cmake_minimum_required(VERSION 3.22)
include(${CMAKE_CURRENT_LIST_DIR}/cli_cases.cmake)
file(MAKE_DIRECTORY "${WORK}")
if(DEFINED GENERATOR)
  set(flags "")
  if(VB6)
    set(flags --vb6)
  endif()
  find_program(PYTHON NAMES python3 REQUIRED)
  execute_process(COMMAND ${PYTHON} ${GENERATOR} ${WORK}/project ${LINES} ${flags} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the project generator failed: ${rc}")
  endif()
  set(PROJECT ${WORK}/project/SYNTH.VBP)
endif()
read_cli_cases("${CASES}" case)
set(failures "")
foreach(name IN LISTS case_NAMES)
  foreach(threads 1 8)
    # Every run starts from the same settings: none.
    file(REMOVE "${WORK}/threads.INI")
    execute_process(COMMAND ${CLI} ${PROJECT} ${case_ARGS_${name}} --threads ${threads}
      --settings ${WORK}/threads.INI
      RESULT_VARIABLE rc_${threads} OUTPUT_VARIABLE out_${threads} ERROR_VARIABLE err_${threads})
  endforeach()
  if(NOT rc_1 STREQUAL rc_8)
    list(APPEND failures "${name}: exit ${rc_1} with 1 thread, ${rc_8} with 8")
  endif()
  foreach(stream out err)
    if(NOT "${${stream}_1}" STREQUAL "${${stream}_8}")
      file(WRITE "${WORK}/${name}.1.${stream}" "${${stream}_1}")
      file(WRITE "${WORK}/${name}.8.${stream}" "${${stream}_8}")
      list(APPEND failures "${name}: std${stream} differs (see ${WORK}/${name}.[18].${stream})")
    endif()
  endforeach()
endforeach()
fail_on_failures(failures)
