# Runs the README's screenshot program into a fresh folder and checks that it
# wrote a PNG of the main window's size: the signature, then width and height
# from the header chunk.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(picture ${WORK}/screenshot.png)
execute_process(
  COMMAND ${PROGRAM} ${picture}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "zyscreenshot exited with ${result}: ${output}${errors}")
endif()
if(NOT EXISTS ${picture})
  message(FATAL_ERROR "no picture written: ${output}")
endif()
file(READ ${picture} header LIMIT 24 HEX)
if(NOT header MATCHES "^89504e470d0a1a0a0000000d49484452")
  message(FATAL_ERROR "not a PNG: ${header}")
endif()
string(SUBSTRING "${header}" 32 16 size)
if(NOT size STREQUAL "000004b000000320")
  message(FATAL_ERROR "expected a 1200 x 800 picture, header says ${size}")
endif()
