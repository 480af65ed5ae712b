# Writes the page's service worker, OUT/worker.js, from SRC/worker.js with
# the page's files (FILES, a list of names in OUT, the worker not among
# them) and the build's version filled in: the first 16 hex digits of the
# SHA-256 of the files' names and contents, so that a build that changes
# any file has another version, and its worker another cache.
#   cmake -DSRC=web -DOUT=build/web "-DFILES=index.html;..." -P worker.cmake
set(sums "")
set(names "")
foreach(f ${FILES})
  file(SHA256 ${OUT}/${f} sum)
  string(APPEND sums "${f} ${sum}\n")
  string(APPEND names "'${f}', ")
endforeach()
string(SHA256 version "${sums}")
string(SUBSTRING ${version} 0 16 HSLVIEW_PAGE_VERSION)
string(REGEX REPLACE ", $" "" HSLVIEW_PAGE_FILES "${names}")
configure_file(${SRC}/worker.js ${OUT}/worker.js.new @ONLY)
file(RENAME ${OUT}/worker.js.new ${OUT}/worker.js)
