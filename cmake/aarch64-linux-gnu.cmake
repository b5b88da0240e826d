# Cross-building for 64-bit ARM Linux (arm64) with Debian's cross compiler, against Qt's arm64
# development files installed beside the native ones (multiarch). Test programs run under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(_triple aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${_triple}-gcc)
set(CMAKE_CXX_COMPILER ${_triple}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${_triple})
set(CMAKE_STRIP ${_triple}-strip CACHE FILEPATH "")
set(CMAKE_OBJDUMP ${_triple}-objdump CACHE FILEPATH "")

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

# Qt's build tools (moc, rcc) are the build machine's own.
execute_process(COMMAND gcc -print-multiarch OUTPUT_VARIABLE _host_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE)
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${_host_multiarch}/cmake CACHE PATH "")

# The arm64 programs run under user-mode emulation and find their libraries in the multiarch folders.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static)
set(LUMIVAR_EMULATOR_ENVIRONMENT "QEMU_LD_PREFIX=/")
