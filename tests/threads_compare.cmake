# Runs quillmap-cli over a project once per case of CASES with --threads 1 and again
# with --threads N, and fails on any difference of exit code, stdout or stderr: the
# analysis gives the same bytes however many threads prepare the files.
#   cmake -DCLI=... -DPROJECT=dir/PROJ.VBP -DCASES=cases.txt -DWORK=dir [-DTHREADS=8]
#         [-DGENERATE="generate_project.py|LINES[|--vb6]"] -P threads_compare.cmake
# A case line is "name|arg|arg..." as in the golden cases. GENERATE writes the project
# into WORK first (python3 runs the generator), PROJECT then names its project file.
if(NOT DEFINED THREADS)
  set(THREADS 8)
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
if(DEFINED GENERATE)
  string(REPLACE "|" ";" generate "${GENERATE}")
  list(POP_FRONT generate script)
  find_program(PYTHON3 python3 REQUIRED)
  execute_process(COMMAND ${PYTHON3} ${script} ${WORK}/project ${generate} RESULT_VARIABLE rc
    OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the generator failed: ${err}")
  endif()
  set(PROJECT "${WORK}/project/${PROJECT}")
endif()
file(STRINGS "${CASES}" lines)
set(failures "")
set(compared 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^#" OR line STREQUAL "")
    continue()
  endif()
  string(REPLACE "|" ";" parts "${line}")
  list(POP_FRONT parts name)
  foreach(threads 1 ${THREADS})
    # Every run starts from the same settings: none.
    file(REMOVE "${WORK}/threads.INI")
    execute_process(COMMAND ${CLI} ${PROJECT} ${parts} --threads ${threads}
      --settings ${WORK}/threads.INI RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(run_${threads} "exit ${rc}\n--- stderr\n${err}--- stdout\n${out}")
  endforeach()
  if(NOT run_1 STREQUAL run_${THREADS})
    file(WRITE "${WORK}/${name}.1.txt" "${run_1}")
    file(WRITE "${WORK}/${name}.${THREADS}.txt" "${run_${THREADS}}")
    list(APPEND failures "${name}: differs (diff ${WORK}/${name}.1.txt ${WORK}/${name}.${THREADS}.txt)")
  endif()
  math(EXPR compared "${compared} + 1")
endforeach()
if(failures)
  string(REPLACE ";" "\n" failures "${failures}")
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "${compared} cases alike with 1 and ${THREADS} threads")
