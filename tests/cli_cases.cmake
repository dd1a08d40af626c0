# What golden_compare.cmake and threads_agree.cmake share: reading their case files and
# ending with the failures they collected.
#   include(cli_cases.cmake)

# Reads a case file: one "name|arg|arg..." a line, lines starting with # and empty lines
# skipped. Sets <prefix>_NAMES to the names in file order and <prefix>_ARGS_<name> to the
# arguments of each. A name given twice fails, as its output files would overwrite.
function(read_cli_cases file prefix)
  file(STRINGS "${file}" lines)
  set(names "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^#" OR line STREQUAL "")
      continue()
    endif()
    string(REPLACE "|" ";" parts "${line}")
    list(POP_FRONT parts name)
    if(name IN_LIST names)
      message(FATAL_ERROR "${file}: the case ${name} is given twice")
    endif()
    list(APPEND names "${name}")
    set(${prefix}_ARGS_${name} "${parts}" PARENT_SCOPE)
  endforeach()
  set(${prefix}_NAMES "${names}" PARENT_SCOPE)
endfunction()

# Fails with one line for each entry of the list variable named failures_var, if any.
function(fail_on_failures failures_var)
  if(${failures_var})
    string(JOIN "\n" text ${${failures_var}})
    message(FATAL_ERROR "${text}")
  endif()
endfunction()
