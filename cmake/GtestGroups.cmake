# CTest tests for a gtest program, one per suite (a suite of more than GROUP_SIZE cases in parts
# of at most GROUP_SIZE) rather than one per case: a sanitized test process takes a fifth of a
# second to start and to check for leaks at exit, about what most of our cases take to run.
# The list is made after each link, as gtest_discover_tests does; CTest names are the suite
# (Suite, or Suite.1, Suite.2 ... for parts), the program's own output names each failing case.
#
#   fr_gtest_groups(TARGET GROUP_SIZE N [ENVIRONMENT VAR=VALUE] [LABELS L...])
#
# Run as a script (cmake -P) it writes the test file: -D exe= -D out= -D size= -D env= -D labels=.
if(CMAKE_SCRIPT_MODE_FILE)
  execute_process(COMMAND "${exe}" --gtest_list_tests OUTPUT_VARIABLE listing RESULT_VARIABLE rc
                  ERROR_VARIABLE errors TIMEOUT 60)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${exe} --gtest_list_tests failed (${rc}):\n${listing}${errors}")
  endif()
  # Comments give type and value parameters, which may hold list separators: dropped.
  string(REGEX REPLACE "[ \t]*#[^\n]*" "" listing "${listing}")
  string(REGEX REPLACE "[][;]" "" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(suites "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ ].*)\\.$")
      set(suite "${CMAKE_MATCH_1}")
      list(APPEND suites "${suite}")
      set(cases_${suite} "")
    elseif(line MATCHES "^  +([^ ]+)$" AND DEFINED suite)
      list(APPEND cases_${suite} "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(text "")
  set(count 0)
  foreach(suite IN LISTS suites)
    list(LENGTH cases_${suite} n)
    if(n EQUAL 0)
      continue()
    endif()
    math(EXPR count "${count} + ${n}")
    if(n LESS_EQUAL size)
      set(names "${suite}")
      set(filters "${suite}.*")
    else()
      # Parts of nearly equal size, each an explicit list of its cases.
      math(EXPR parts "(${n} + ${size} - 1) / ${size}")
      set(names "")
      set(filters "")
      foreach(part RANGE 1 ${parts})
        math(EXPR first "(${part} - 1) * ${n} / ${parts}")
        math(EXPR last "${part} * ${n} / ${parts} - 1")
        set(filter "")
        foreach(i RANGE ${first} ${last})
          list(GET cases_${suite} ${i} case)
          string(APPEND filter "${suite}.${case}:")
        endforeach()
        string(REGEX REPLACE ":$" "" filter "${filter}")
        list(APPEND names "${suite}.${part}")
        list(APPEND filters "${filter}")
      endforeach()
    endif()
    foreach(name filter IN ZIP_LISTS names filters)
      string(APPEND text "add_test([==[${name}]==] [==[${exe}]==] [==[--gtest_filter=${filter}]==])\n")
      # A filter that selects nothing (a list out of step with the program) must not pass.
      string(APPEND text "set_tests_properties([==[${name}]==] PROPERTIES"
             " FAIL_REGULAR_EXPRESSION [==[Running 0 tests]==]")
      if(env)
        string(APPEND text " ENVIRONMENT [==[${env}]==]")
      endif()
      if(labels)
        string(APPEND text " LABELS [==[${labels}]==]")
      endif()
      string(APPEND text ")\n")
    endforeach()
  endforeach()
  if(count EQUAL 0)
    message(FATAL_ERROR "${exe} lists no tests:\n${listing}")
  endif()
  file(WRITE "${out}" "${text}")
  return()
endif()

function(fr_gtest_groups target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "GROUP_SIZE;ENVIRONMENT" "LABELS")
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_groups.cmake)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_groups_include.cmake)
  add_custom_command(TARGET ${target} POST_BUILD BYPRODUCTS ${list_file}
      COMMAND ${CMAKE_COMMAND} -D exe=$<TARGET_FILE:${target}> -D out=${list_file}
              -D size=${arg_GROUP_SIZE} -D env=${arg_ENVIRONMENT} "-D labels=${arg_LABELS}"
              -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
      VERBATIM)
  # Before the first build there is no list: a test that says so instead of none at all.
  file(WRITE ${include_file}
       "if(EXISTS [==[${list_file}]==])\n  include([==[${list_file}]==])\nelse()\n"
       "  add_test([==[${target}_NOT_BUILT]==] [==[${target}_NOT_BUILT]==])\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
