# Runs quillmap-cli over a bundled sample once per case of CASES and compares each output
# with the golden file kept in the tree, so that a change to the results of a project
# shows up as a difference in one named file.
#   cmake -DCLI=... -DSAMPLE=dir/PROJ.VBP -DCASES=cases.txt -DGOLDEN=dir -DWORK=dir
#         [-DUPDATE=ON] -P golden_compare.cmake
# A case line is "name|arg|arg..." (lines starting with # are comments). The sample's
# folder (as a DOS path), the date of the run and the files' dates are replaced by <SAMPLE>
# and <DATE>, so the goldens hold across checkouts and days. UPDATE=ON writes the goldens instead.
cmake_minimum_required(VERSION 3.22)
include(${CMAKE_CURRENT_LIST_DIR}/cli_cases.cmake)
read_cli_cases("${CASES}" case)
get_filename_component(sample_dir "${SAMPLE}" DIRECTORY)
# The host root is drive Z:, upper case, with backslashes.
string(TOUPPER "Z:${sample_dir}" dos_dir)
string(REPLACE "/" "\\" dos_dir "${dos_dir}")
string(REPLACE "\\" "\\\\" json_dir "${dos_dir}")
file(MAKE_DIRECTORY "${WORK}")
set(failures "")
foreach(name IN LISTS case_NAMES)
  # Every case starts from the same settings: none.
  file(REMOVE "${WORK}/golden.INI")
  execute_process(COMMAND ${CLI} ${SAMPLE} ${case_ARGS_${name}} --settings ${WORK}/golden.INI
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REPLACE "${json_dir}" "<SAMPLE>" out "${out}")
  string(REPLACE "${dos_dir}" "<SAMPLE>" out "${out}")
  string(REGEX REPLACE "(Mon|Tues|Wednes|Thurs|Fri|Satur|Sun)day, [0-9]+ [A-Za-z]+ [0-9]+"
    "<DATE>" out "${out}")
  string(REGEX REPLACE "[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]" "<DATE>" out "${out}")
  set(actual "exit ${rc}\n--- stderr\n${err}--- stdout\n${out}")
  set(golden_file "${GOLDEN}/${name}.txt")
  if(UPDATE)
    file(WRITE "${golden_file}" "${actual}")
    continue()
  endif()
  if(NOT EXISTS "${golden_file}")
    list(APPEND failures "${name}: no golden file ${golden_file}")
    continue()
  endif()
  file(READ "${golden_file}" expected)
  if(NOT actual STREQUAL expected)
    file(WRITE "${WORK}/${name}.txt" "${actual}")
    list(APPEND failures "${name}: differs (diff ${golden_file} ${WORK}/${name}.txt)")
  endif()
endforeach()
fail_on_failures(failures)
