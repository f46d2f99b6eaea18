# Cross build for 64-bit ARM Linux (aarch64) on a Debian machine of another architecture: Debian's
# cross compiler, the arm64 builds of the libraries installed beside the machine's own (multiarch,
# `PACKAGE:arm64`), and the programs run through qemu's user-mode emulator, so that CTest runs the
# whole suite as it would on an arm64 machine. `make test-arm64` installs all of it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# The arm64 libraries live in the machine's own root, in their multiarch folders: headers and
# libraries are looked for there only, programs (pkg-config, the emulator) on the machine.
set(CMAKE_FIND_ROOT_PATH /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)

# The arm64 loader and libraries sit where an arm64 machine has them (/lib/ld-linux-aarch64.so.1,
# /usr/lib/aarch64-linux-gnu), so the emulator needs no library prefix.
find_program(VANTORA_QEMU_AARCH64 qemu-aarch64-static qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VANTORA_QEMU_AARCH64})
