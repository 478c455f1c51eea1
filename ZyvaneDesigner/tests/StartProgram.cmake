# Starts the real program offscreen with a fresh home folder, lets it show its
# main window and quit through the normal close path, and checks what it
# printed and that it wrote its configuration on the way out. FILE, when
# given, is named on the command line; with FOLDER, a folder below the fresh
# home, a copy of FILE made there is named instead and must be listed among
# the recent models of the configuration.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home ${WORK}/config ${WORK}/runtime)
set(arguments --nologo --quit-after-start)
if(DEFINED FILE)
  if(NOT EXISTS "${FILE}")
    message(FATAL_ERROR "no such file: ${FILE}")
  endif()
  if(DEFINED FOLDER)
    file(COPY "${FILE}" DESTINATION "${WORK}/home/${FOLDER}")
    get_filename_component(name "${FILE}" NAME)
    set(FILE "${WORK}/home/${FOLDER}/${name}")
  endif()
  list(APPEND arguments "${FILE}")
  file(SHA256 "${FILE}" before)
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env
    QT_QPA_PLATFORM=offscreen HOME=${WORK}/home XDG_CONFIG_HOME=${WORK}/config
    XDG_RUNTIME_DIR=${WORK}/runtime
    ${PROGRAM} ${arguments}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  TIMEOUT 60)
message("${output}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Zyvane exited with ${result}: ${errors}")
endif()
set(expected "menus: &File|&Edit|&View|&Model|&Library|&Package|&Diagram|&Code|&Tools|&Window|Lan&guage|&Help")
string(FIND "${output}" "${expected}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "the main window did not show its menus: ${output}")
endif()
if(NOT EXISTS ${WORK}/config/zyvane/ZyvaneConfig.xml)
  message(FATAL_ERROR "no configuration written at exit")
endif()
if(DEFINED FOLDER)
  file(READ ${WORK}/config/zyvane/ZyvaneConfig.xml config)
  string(FIND "${config}" ">${FILE}</RecentModel>" listed)
  if(listed EQUAL -1)
    message(FATAL_ERROR "the configuration does not list ${FILE}: ${config}")
  endif()
endif()
# The check answers every question without saving.
if(DEFINED FILE)
  file(SHA256 "${FILE}" after)
  if(NOT before STREQUAL after)
    message(FATAL_ERROR "the start check wrote ${FILE}")
  endif()
endif()
