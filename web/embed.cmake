# Writes the page's files (FILES, a list: index.html, its scripts, its style
# sheet and icon), the scripts without their whole-line comments (most of
# their bytes; the sources keep them, and no script has a string that spans
# lines), the rest as they are, and the WebAssembly module as base64 in
# hslview.wasm.js, which index.html loads with a plain script tag (that
# works from file:// too).
#   cmake -DWASM=hslview.wasm -DSRC=web -DOUT=build/web "-DFILES=index.html;..." -P embed.cmake
file(MAKE_DIRECTORY ${OUT})
foreach(f ${FILES})
  if(f MATCHES "[.]js$")
    execute_process(COMMAND sed -E "/^[[:space:]]*[/][/]/d" ${SRC}/${f} OUTPUT_FILE ${OUT}/${f}.new RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "writing ${OUT}/${f} failed")
    endif()
    file(RENAME ${OUT}/${f}.new ${OUT}/${f})
  else()
    configure_file(${SRC}/${f} ${OUT}/${f} COPYONLY)
  endif()
endforeach()
execute_process(COMMAND base64 -w 0 ${WASM} OUTPUT_VARIABLE b64 RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "base64 of ${WASM} failed")
endif()
file(WRITE ${OUT}/hslview.wasm.js.new
  "// The viewer's WebAssembly module, built from the program's sources.\n"
  "var hslviewWasm = \"${b64}\";\n")
file(RENAME ${OUT}/hslview.wasm.js.new ${OUT}/hslview.wasm.js)
