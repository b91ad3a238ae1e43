# The browser build (included by the top CMakeLists.txt under emcmake): the game and its
# page only, no tests or benchmarks. FW_WEB_PREFIX is the folder of the wasm libraries that
# tools/build-web-libs.sh built from Debian's source packages.
#
# Output in the build folder: index.html, index.js, index.wasm, index.data (templates, fonts
# and the emoji atlas, preloaded) and walkthroughs/ (fetched only by ?script= runs).
if(NOT FW_WEB_PREFIX)
  message(FATAL_ERROR "FW_WEB_PREFIX is not set: build through 'make web'")
endif()
if(NOT FW_EMOJI_ATLAS_DIR)
  message(FATAL_ERROR "FW_EMOJI_ATLAS_DIR is not set: build through 'make web'")
endif()

set(WEB_LIBS SDL2_ttf freetype SDL2_image png16 SDL2_mixer SDL2 box2d z)
set(WEB_LIB_FILES)
foreach(lib ${WEB_LIBS})
  set(f ${FW_WEB_PREFIX}/lib/lib${lib}.a)
  if(NOT EXISTS ${f})
    message(FATAL_ERROR "missing ${f}: run tools/build-web-libs.sh")
  endif()
  list(APPEND WEB_LIB_FILES ${f})
endforeach()

# Both JS-based exception catching (template errors are caught and reported) and the
# toolchain's libc++ 14 coroutine header come in here.
set(WEB_FLAGS -fexceptions -Wno-deprecated-experimental-coroutine)
add_compile_options(-Wall -Wextra -Wno-unused-parameter ${WEB_FLAGS})

file(GLOB_RECURSE PLATFORM_SOURCES CONFIGURE_DEPENDS platform/*.cpp)
# Desktop-only back-ends; the browser has its own under platform/web/ (its video element
# plays videos, so no decoder is compiled in).
list(FILTER PLATFORM_SOURCES EXCLUDE REGEX
  "platform/(net/CurlHttpClient|net/LinkOpenerDesktop|services/video/(FfmpegDecoder|NoDecoder|DecodedVideo|VideoBackEnd))\\.cpp$")
# Every game layer (FW_GAME_LAYERS, the top CMakeLists.txt); app/ comes with its web entry.
separate_arguments(GAME_DIRS UNIX_COMMAND "${FW_GAME_LAYERS}")
list(REMOVE_ITEM GAME_DIRS app)
set(GAME_SOURCES)
foreach(dir ${GAME_DIRS})
  file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(APPEND GAME_SOURCES ${dir_sources})
endforeach()
file(GLOB APP_SOURCES CONFIGURE_DEPENDS app/*.cpp app/web/*.cpp)
list(REMOVE_ITEM APP_SOURCES ${CMAKE_SOURCE_DIR}/app/main.cpp)

add_executable(fumewick_web ${PLATFORM_SOURCES} ${GAME_SOURCES} ${APP_SOURCES})
set_target_properties(fumewick_web PROPERTIES OUTPUT_NAME index SUFFIX ".html")
target_include_directories(fumewick_web PRIVATE ${CMAKE_SOURCE_DIR}
  ${FW_WEB_PREFIX}/include ${FW_WEB_PREFIX}/include/SDL2)
target_compile_definitions(fumewick_web PRIVATE FW_SOURCE_DIR="")

# What the page loads up front: the templates (no walkthroughs), the two text fonts at the
# path the renderer looks in, and the emoji atlas.
set(WEB_DATA ${CMAKE_BINARY_DIR}/webdata)
file(GLOB_RECURSE WEB_ASSET_FILES CONFIGURE_DEPENDS assets/*.json)
add_custom_command(OUTPUT ${WEB_DATA}/stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${WEB_DATA}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WEB_DATA}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${WEB_DATA}/assets
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${WEB_DATA}/assets/walkthroughs
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
          /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf ${WEB_DATA}/fonts/
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${FW_EMOJI_ATLAS_DIR} ${WEB_DATA}/fonts
  COMMAND ${CMAKE_COMMAND} -E touch ${WEB_DATA}/stamp
  DEPENDS ${WEB_ASSET_FILES} ${FW_EMOJI_ATLAS_DIR}/emoji-atlas.json
  COMMENT "Staging the page's data")
add_custom_target(fumewick_web_data DEPENDS ${WEB_DATA}/stamp)
add_dependencies(fumewick_web fumewick_web_data)

# Walkthroughs sit beside the page for ?script= runs; players never download them.
add_custom_command(TARGET fumewick_web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets/walkthroughs
          ${CMAKE_BINARY_DIR}/walkthroughs)

target_link_libraries(fumewick_web PRIVATE ${WEB_LIB_FILES})
target_link_options(fumewick_web PRIVATE ${WEB_FLAGS}
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sTOTAL_STACK=1048576
  -sFETCH=1 -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sENVIRONMENT=web -sMINIFY_HTML=0
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/web/library.js"
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,FS
  "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/web/shell.html"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
  "SHELL:--preload-file ${WEB_DATA}/assets@/assets"
  "SHELL:--preload-file ${WEB_DATA}/fonts@/fonts")
set_property(TARGET fumewick_web APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_SOURCE_DIR}/web/shell.html ${CMAKE_SOURCE_DIR}/web/pre.js
  ${CMAKE_SOURCE_DIR}/web/library.js ${WEB_DATA}/stamp)
