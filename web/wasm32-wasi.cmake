# Cross-compiling for the web page: clang's wasm32-wasi target with Debian's
# wasi-libc (the C library), libc++ (only its headers are used) and clang's
# runtime for wasm32, linked by lld's wasm-ld.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
