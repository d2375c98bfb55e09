# Installs the build into a scratch prefix and checks what a desktop needs to list the manager:
# the program, its desktop entry (valid, naming the installed program and icon), the icon in the
# hicolor theme at every size, and the udev rule.
# Arguments: BUILD (build tree), PREFIX (scratch prefix), VALIDATE (desktop-file-validate, or empty).
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(entry "${PREFIX}/share/applications/ostrivane-device-manager.desktop")
foreach(path "${PREFIX}/bin/ostrivane-device-manager" "${entry}"
             "${PREFIX}/lib/udev/rules.d/70-ostrivane-headsets.rules")
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

file(STRINGS "${entry}" lines)
set(exec "")
set(icon "")
foreach(line IN LISTS lines)
  if(line MATCHES "^Exec=([^ ]+)")
    set(exec "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^Icon=(.+)$")
    set(icon "${CMAKE_MATCH_1}")
  endif()
endforeach()
if(NOT EXISTS "${PREFIX}/bin/${exec}")
  message(FATAL_ERROR "the entry runs '${exec}', which is not the installed program")
endif()
foreach(size 48 64 128 256)
  set(png "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${icon}.png")
  if(NOT EXISTS "${png}")
    message(FATAL_ERROR "the entry's icon '${icon}' is missing at ${size}x${size}")
  endif()
  # A PNG of the size its folder names: width and height in the IHDR chunk.
  file(READ "${png}" header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 32 8 width)
  string(SUBSTRING "${header}" 40 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT header MATCHES "^89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
    message(FATAL_ERROR "${png} is not a ${size}x${size} PNG")
  endif()
endforeach()

if(VALIDATE)
  execute_process(COMMAND "${VALIDATE}" "${entry}" RESULT_VARIABLE result
                  OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0 OR output MATCHES "error")
    message(FATAL_ERROR "desktop-file-validate: ${output}")
  endif()
  message(STATUS "desktop-file-validate: ${output}")
else()
  message(STATUS "desktop-file-validate not found: the entry's syntax is not checked")
endif()
file(REMOVE_RECURSE "${PREFIX}")
