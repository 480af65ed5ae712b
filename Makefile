# make run    build (Release) and start the viewer
# make test   build with sanitizers and run every test; build with GCC
#             (Release) and clang too and run the unit tests there; the
#             Windows program too (as make windows), whose window tests run
#             under wine
# make bench  build (Release) and run the benchmarks
# make package  build (Release) the Debian package build/release/hslview_*.deb
# make screenshots  pictures of the real viewer in Xvfb into docs/images
# make font   softgl's 9x15 font table, src/softgl/font9x15.cpp, taken anew
#             from the real freeglut in Xvfb
# make web    build the web page build/web/index.html (WebAssembly)
# make angles  the page's table of cosines and sines, web/angles.h, taken
#             anew from this system's C library
# make windows  cross-build the program for Windows, and its download
#             build/windows/packaging/windows/hslview-*-windows-x86_64.zip

JOBS := $(shell nproc 2>/dev/null || echo 2)
# make test builds three trees side by side: each takes a third of the
# cores, so that together they take them all and no more.
JOBS3 := $(shell j=$$(( $(JOBS) / 3 )); echo $$(( j > 0 ? j : 1 )))

# The web page: make web writes it here, the page's tests and benchmark
# read it from here.
web_page := $(CURDIR)/build/web

# configure DIR ARGS [SOURCE]: the CMake project in SOURCE (default: this
# one) set up in DIR, again each time, so that ARGS hold in a folder set up
# before; Ninja when present, unless DIR was set up otherwise.
configure = gen=$$(test -f $(1)/CMakeCache.txt || ! command -v ninja >/dev/null || echo "-G Ninja"); \
	cmake -S $(or $(3),.) -B $(1) $$gen $(2)

# The Windows program: make windows writes it here, the window tests run
# it from here under wine.
windows_exe := $(CURDIR)/build/windows/packaging/windows/hslview.exe

# The builds with tests, warnings as errors: build/test, sanitized, runs
# every test and is the one make screenshots and make font use. Two more,
# as a packager or a contributor builds, GCC's Release and clang's, run
# the unit tests, not those of the window, the page and the package again.
tests := -DHSLVIEW_TESTS=ON -DHSLVIEW_WERROR=ON -DHSLVIEW_WEB_PAGE=$(web_page)
configure-test = $(call configure,build/test,-DCMAKE_BUILD_TYPE=RelWithDebInfo -DHSLVIEW_SANITIZE=ON $(tests) \
	-DHSLVIEW_WINDOWS_EXE=$(windows_exe))
unit_tests := -LE 'window|web|package'

.PHONY: run test bench release package screenshots font angles web windows test-build test-gcc test-clang test-windows

release:
	scripts/deps.sh run
	$(call configure,build/release,-DCMAKE_BUILD_TYPE=Release)
	cmake --build build/release -j $(JOBS)

run: release
	./build/release/hslview

# The page's tests run the page that make web builds, the window tests the
# Windows program that make windows builds, too. The three builds with
# tests and the Windows one go side by side, each one's output in one
# piece; the sanitized one's tests follow.
test:
	scripts/deps.sh test
	$(build-web)
	$(MAKE) --no-print-directory -j 4 -O test-build test-gcc test-clang test-windows
	ctest --test-dir build/test --output-on-failure -j $(JOBS)

test-build:
	$(configure-test)
	cmake --build build/test -j $(JOBS3)

test-gcc:
	$(call configure,build/test-gcc,-DCMAKE_BUILD_TYPE=Release $(tests))
	cmake --build build/test-gcc -j $(JOBS3)
	ctest --test-dir build/test-gcc --output-on-failure -j $(JOBS3) $(unit_tests)

# CMake reads the compiler from CXX when the folder is first set up.
test-clang: export CXX := clang++
test-clang:
	$(call configure,build/test-clang,-DCMAKE_BUILD_TYPE=Release $(tests))
	cmake --build build/test-clang -j $(JOBS3)
	ctest --test-dir build/test-clang --output-on-failure -j $(JOBS3) $(unit_tests)

bench:
	scripts/deps.sh bench
	$(build-web)
	$(call configure,build/bench,-DCMAKE_BUILD_TYPE=Release -DHSLVIEW_BENCH=ON -DHSLVIEW_WEB_PAGE=$(web_page))
	cmake --build build/bench -j $(JOBS)
	cmake --build build/bench --target run-bench

# The page is built by its own CMake project, cross-compiled to wasm32-wasi.
# The targets that use it check its packages together with their own, so
# that whatever is missing is named at once.
define build-web
	$(call configure,build/wasm,-DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/web/wasm32-wasi.cmake \
		-DHSLVIEW_WEB_OUT=$(web_page),web)
	cmake --build build/wasm -j $(JOBS)
endef

web:
	scripts/deps.sh web
	$(build-web)

# The Windows build, cross-compiled with mingw-w64 against freeglut built
# from Debian's source package (packaging/windows); $(1) jobs.
windows_freeglut := $(CURDIR)/build/windows-freeglut
define build-windows
	packaging/windows/freeglut.sh $(windows_freeglut)
	$(call configure,build/windows,-DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/packaging/windows/mingw-w64-x86_64.cmake \
		-DCMAKE_BUILD_TYPE=Release -DFreeGLUT_DIR=$(windows_freeglut)/install/lib/cmake/FreeGLUT)
	cmake --build build/windows -j $(1)
endef

windows:
	scripts/deps.sh windows
	$(call build-windows,$(JOBS))

# Beside the builds of make test, with their share of the cores.
test-windows:
	$(call build-windows,$(JOBS3))

package: release
	scripts/deps.sh package
	cmake --build build/release --target package

screenshots:
	scripts/deps.sh test
	$(build-web)
	$(configure-test)
	cmake --build build/test -j $(JOBS) --target window_shots
	mkdir -p docs/images
	./build/test/tests/window/window_shots docs/images
	node tests/web/shot_main.mjs $(web_page) docs/images/web-page.png docs/images/web-phone.png

angles:
	scripts/deps.sh test
	$(configure-test)
	cmake --build build/test -j $(JOBS) --target web_angles
	./build/test/tests/web/web_angles > web/angles.h

font:
	scripts/deps.sh test
	$(configure-test)
	cmake --build build/test -j $(JOBS) --target window_font
	./build/test/tests/window/window_font src/softgl/font9x15.cpp
