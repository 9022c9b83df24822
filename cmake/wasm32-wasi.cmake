# WebAssembly (wasm32-wasi) with Debian's clang-16, lld-16, wasi-libc and libc++ for wasm32. The
# compiler finds none of their headers or libraries by itself: their folders are passed here.
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(VEYRA_WASM_TARGET wasm32-wasi)

set(CMAKE_C_COMPILER clang-16)
set(CMAKE_CXX_COMPILER clang++-16)
set(CMAKE_C_COMPILER_TARGET ${VEYRA_WASM_TARGET})
set(CMAKE_CXX_COMPILER_TARGET ${VEYRA_WASM_TARGET})
# A module cannot be run by the compiler checks: they compile a static library instead.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(VEYRA_LLVM_ROOT /usr/lib/llvm-16)
set(CMAKE_CXX_FLAGS_INIT
    "-isystem ${VEYRA_LLVM_ROOT}/include/${VEYRA_WASM_TARGET}/c++/v1 -isystem /usr/include/${VEYRA_WASM_TARGET}")
set(CMAKE_C_FLAGS_INIT "-isystem /usr/include/${VEYRA_WASM_TARGET}")
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-fuse-ld=lld -L${VEYRA_LLVM_ROOT}/lib/${VEYRA_WASM_TARGET} -L/usr/lib/${VEYRA_WASM_TARGET}")

set(CMAKE_FIND_ROOT_PATH /usr/lib/${VEYRA_WASM_TARGET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
