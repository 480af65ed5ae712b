# The library's sources, relative to src/, for both builds: the desktop's
# links hslcore against the real GL and GLUT, the web page's compiles it
# with softgl into one WebAssembly module.
set(hslcore_sources
  app/controls.cpp
  app/display.cpp
  app/geometry.cpp
  app/keys.cpp
  app/options.cpp
  app/program.cpp
  app/record.cpp
  app/redraw.cpp
  app/window.cpp
  frame/picture.cpp
  frame/view.cpp
  overlay/text.cpp
  raster/gline.cpp
  raster/rgb.cpp
  raster/zbuf.cpp
  solid/axes.cpp
  solid/caps.cpp
  solid/cuts.cpp
  solid/hexagon.cpp
  solid/lightness.cpp
  solid/locate.cpp
  solid/pages.cpp
  solid/shell.cpp
  solid/solid.cpp
  solid/tag.cpp
)
# The cosine and sine of whole degrees, by the C library: the desktop's.
# The web page links its own table instead (web/trig.cpp).
set(hslcore_trig_sources
  frame/trig.cpp
)
set(softgl_sources
  softgl/softgl.cpp
  softgl/font9x15.cpp
)
