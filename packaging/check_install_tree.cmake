# Installs the build into STAGE_DIR/usr and checks what a desktop needs to show
# the program: the binary the menu entry starts, the entry, the metainfo with
# screenshots that SCREENSHOT_DIR holds, and every icon, all under APP_ID;
# and the manual page and the documents Debian wants. Run by ctest with cmake -P.
foreach(var BUILD_DIR STAGE_DIR APP_ID ICON_SIZES SCREENSHOT_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} not given")
  endif()
endforeach()

file(REMOVE_RECURSE ${STAGE_DIR})
set(prefix ${STAGE_DIR}/usr)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()

set(failures "")
macro(fail text)
  string(APPEND failures "  ${text}\n")
endmacro()

macro(expect_file path)
  if(NOT EXISTS ${prefix}/${path})
    fail("missing ${path}")
  endif()
endmacro()

set(desktop share/applications/${APP_ID}.desktop)
set(metainfo share/metainfo/${APP_ID}.metainfo.xml)
expect_file(${desktop})
expect_file(${metainfo})
expect_file(share/icons/hicolor/scalable/apps/${APP_ID}.svg)
expect_file(share/doc/numbrio/copyright)
expect_file(share/doc/numbrio/changelog.gz)
expect_file(share/man/man1/numbrio.1.gz)

# The entry must start a program that is installed and name the installed icon.
if(EXISTS ${prefix}/${desktop})
  file(STRINGS ${prefix}/${desktop} exec_lines REGEX "^Exec=")
  file(STRINGS ${prefix}/${desktop} icon_lines REGEX "^Icon=")
  if(NOT exec_lines MATCHES "^Exec=([^ ;]+)")
    fail("no Exec= line in the desktop entry")
  elseif(NOT EXISTS ${prefix}/bin/${CMAKE_MATCH_1})
    fail("Exec=${CMAKE_MATCH_1} is not installed in bin/")
  endif()
  if(NOT icon_lines STREQUAL "Icon=${APP_ID}")
    fail("desktop entry has '${icon_lines}', expected Icon=${APP_ID}")
  endif()
endif()

# The metainfo must carry the same id and point at the installed entry.
if(EXISTS ${prefix}/${metainfo})
  file(READ ${prefix}/${metainfo} xml)
  if(NOT xml MATCHES "<id>${APP_ID}</id>")
    fail("metainfo id is not ${APP_ID}")
  endif()
  if(NOT xml MATCHES "<launchable type=\"desktop-id\">${APP_ID}\\.desktop</launchable>")
    fail("metainfo does not launch ${APP_ID}.desktop")
  endif()
  # Software centres fetch the screenshots from the repository; each must name
  # a picture that the repository holds.
  string(REGEX MATCHALL "<image>[^<]*</image>" images "${xml}")
  if(NOT images)
    fail("metainfo names no screenshot")
  endif()
  foreach(image IN LISTS images)
    string(REGEX REPLACE ".*/([^/<]*)</image>" "\\1" picture "${image}")
    if(NOT EXISTS ${SCREENSHOT_DIR}/${picture})
      fail("metainfo screenshot ${picture} is not in ${SCREENSHOT_DIR}")
    endif()
  endforeach()
endif()

# Each PNG sits in the folder of its real size (width and height from IHDR).
foreach(size IN LISTS ICON_SIZES)
  set(png share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  if(NOT EXISTS ${prefix}/${png})
    fail("missing ${png}")
    continue()
  endif()
  file(READ ${prefix}/${png} head LIMIT 24 HEX)
  string(SUBSTRING "${head}" 0 16 signature)
  string(SUBSTRING "${head}" 32 8 width_hex)
  string(SUBSTRING "${head}" 40 8 height_hex)
  math(EXPR width "0x${width_hex}")
  math(EXPR height "0x${height_hex}")
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    fail("${png} is not a PNG")
  elseif(NOT width EQUAL size OR NOT height EQUAL size)
    fail("${png} is ${width}x${height}")
  endif()
endforeach()

# appstreamcli also checks the installed tree as a whole (entry, metainfo, icon).
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net ${STAGE_DIR}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    fail("appstreamcli validate-tree failed:\n${out}")
  endif()
endif()

if(failures)
  message(FATAL_ERROR "installed tree is incomplete:\n${failures}")
endif()
