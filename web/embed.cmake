# Writes the page's files (FILES, a list: index.html, its scripts, its style
# sheet, icons and manifest) as they are, the WebAssembly module as base64
# in hslview.wasm.js, which index.html loads with a plain script tag after
# hslview.js (that works from file:// too), and the service worker with
# them all (worker.cmake).
#   cmake -DWASM=hslview.wasm -DSRC=web -DOUT=build/web "-DFILES=index.html;..." -P embed.cmake
file(MAKE_DIRECTORY ${OUT})
foreach(f ${FILES})
  configure_file(${SRC}/${f} ${OUT}/${f} COPYONLY)
endforeach()
execute_process(COMMAND base64 -w 0 ${WASM} OUTPUT_VARIABLE b64 RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "base64 of ${WASM} failed")
endif()
file(WRITE ${OUT}/hslview.wasm.js.new
  "// The viewer's WebAssembly module, built from the program's sources, as\n"
  "// the part 'wasm' of the page (see hslview.js).\n"
  "window.hslview.define('wasm', {}, () => ({ base64: \"${b64}\" }));\n")
file(RENAME ${OUT}/hslview.wasm.js.new ${OUT}/hslview.wasm.js)

set(all ${FILES} hslview.wasm.js)
execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${SRC} -DOUT=${OUT} "-DFILES=${all}" -P ${SRC}/worker.cmake
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "writing ${OUT}/worker.js failed")
endif()
