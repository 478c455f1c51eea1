# Starts the real program with no window system to reach: what the command
# line asks for, or what is wrong with it, must still be answered in the
# terminal, never with the window system's complaint.
function(run_without_display expected_result expected_stream expected_text)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
      HOME=${WORK} XDG_CONFIG_HOME=${WORK}/config
      ${PROGRAM} ${ARGN}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    TIMEOUT 30)
  if(NOT result EQUAL expected_result)
    message(FATAL_ERROR "Zyvane ${ARGN} exited with ${result}, not ${expected_result}: ${output}${errors}")
  endif()
  string(FIND "${${expected_stream}}" "${expected_text}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "Zyvane ${ARGN} did not say \"${expected_text}\": ${output}${errors}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/config)
run_without_display(0 output "Usage: Zyvane" --help)
run_without_display(0 output "Zyvane " --version)
run_without_display(1 errors "Unknown option '--bogus'." --bogus)
run_without_display(1 errors "Unknown option '--bogus'." --nologo --bogus model.zvo)
run_without_display(1 errors "Only one file can be opened at start." a.zvo b.zvo)
# Nothing of the user's was written on the way out.
file(GLOB written ${WORK}/config/*)
if(written)
  message(FATAL_ERROR "a refused start wrote ${written}")
endif()
