# Cross-compiles for 32-bit ARM (armhf) with Debian's arm-linux-gnueabihf
# toolchain and multiarch libraries (libsqlite3-dev:armhf, libgtest-dev:armhf).
# Programs built here run under qemu-user; ctest and test discovery go through
# CMAKE_CROSSCOMPILING_EMULATOR.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)

set(TWIRL_ARM_TRIPLET arm-linux-gnueabihf)
set(CMAKE_C_COMPILER ${TWIRL_ARM_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${TWIRL_ARM_TRIPLET}-g++)
# Everything is built by this one compiler, so GCC 7.1's note on a changed way
# of passing some arguments on ARM is noise (it floods Debug builds).
set(CMAKE_CXX_FLAGS_INIT "-Wno-psabi -mfpu=neon")
# Android's 32-bit ARM ABI (armeabi-v7a) has NEON; Debian's armhf default leaves it out, so the
# soft body's four-float passes would run on emulated lanes.
set(CMAKE_C_FLAGS_INIT "-mfpu=neon")

# Debian's cross compiler already searches /usr/include/<triplet> and
# /usr/lib/<triplet>; CMake's find_* look in <prefix>/lib/<triplet> once the
# compiler reports its library architecture. pkg-config must see only the
# armhf .pc files, never the host's.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/${TWIRL_ARM_TRIPLET}/pkgconfig:/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# qemu looks for the loader and libraries under -L first: the armhf C++
# runtime lives in /usr/${TWIRL_ARM_TRIPLET}/lib (the -cross packages), and
# multiarch libraries such as libsqlite3 are found in the host's
# /usr/lib/${TWIRL_ARM_TRIPLET} when they are not there.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(TWIRL_QEMU_ARM NAMES qemu-arm qemu-arm-static REQUIRED)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${TWIRL_QEMU_ARM};-L;/usr/${TWIRL_ARM_TRIPLET}")
endif()
