# make run    build (Release) and start the viewer
# make test   build with sanitizers and run every test
# make bench  build (Release) and run the benchmarks
# make package  build (Release) the Debian package build/release/hslview_*.deb
# make screenshots  pictures of the real viewer in Xvfb into docs/images
# make font   softgl's 9x15 font table, src/softgl/font9x15.cpp, taken anew
#             from the real freeglut in Xvfb
# make web    build the web page build/web/index.html (WebAssembly)

JOBS := $(shell nproc 2>/dev/null || echo 2)

# configure DIR ARGS [SOURCE]: the CMake project in SOURCE (default: this
# one) set up in DIR; Ninja when present, unless DIR was set up otherwise.
configure = test -f $(1)/CMakeCache.txt || gen=$$(command -v ninja >/dev/null && echo "-G Ninja"); \
	cmake -S $(or $(3),.) -B $(1) $$gen $(2)

.PHONY: run test bench release package screenshots font web

release:
	scripts/deps.sh run
	$(call configure,build/release,-DCMAKE_BUILD_TYPE=Release)
	cmake --build build/release -j $(JOBS)

run: release
	./build/release/hslview

# The page's tests run the page that make web builds.
test:
	scripts/deps.sh test
	$(build-web)
	$(call configure,build/test,-DCMAKE_BUILD_TYPE=RelWithDebInfo -DHSLVIEW_TESTS=ON -DHSLVIEW_SANITIZE=ON)
	cmake --build build/test -j $(JOBS)
	ctest --test-dir build/test --output-on-failure -j $(JOBS)

bench:
	scripts/deps.sh bench
	$(build-web)
	$(call configure,build/bench,-DCMAKE_BUILD_TYPE=Release -DHSLVIEW_BENCH=ON)
	cmake --build build/bench -j $(JOBS)
	cmake --build build/bench --target run-bench

# The page is built by its own CMake project, cross-compiled to wasm32-wasi.
# The targets that use it check its packages together with their own, so
# that whatever is missing is named at once.
define build-web
	$(call configure,build/wasm,-DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/web/wasm32-wasi.cmake \
		-DHSLVIEW_WEB_OUT=$(CURDIR)/build/web,web)
	cmake --build build/wasm -j $(JOBS)
endef

web:
	scripts/deps.sh web
	$(build-web)

package: release
	scripts/deps.sh package
	cmake --build build/release --target package

screenshots:
	scripts/deps.sh test
	$(build-web)
	$(call configure,build/test,-DCMAKE_BUILD_TYPE=RelWithDebInfo -DHSLVIEW_TESTS=ON -DHSLVIEW_SANITIZE=ON)
	cmake --build build/test -j $(JOBS) --target window_shots
	mkdir -p docs/images
	./build/test/tests/window/window_shots docs/images
	node tests/web/shot_main.mjs build/web docs/images/web-page.png docs/images/web-phone.png

font:
	scripts/deps.sh test
	$(call configure,build/test,-DCMAKE_BUILD_TYPE=RelWithDebInfo -DHSLVIEW_TESTS=ON -DHSLVIEW_SANITIZE=ON)
	cmake --build build/test -j $(JOBS) --target window_font
	./build/test/tests/window/window_font src/softgl/font9x15.cpp
