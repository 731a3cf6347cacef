# The game as a web page (emcmake, tools/web/build.sh): index.html, its
# script, the wasm module and one data file holding the baked art and sound,
# the scene files and the play scripts the page's driver can run.
set(TWIRL_WEB_RESOURCES "" CACHE PATH "Baked resources to pack (the host build's resources folder)")
if(NOT IS_DIRECTORY "${TWIRL_WEB_RESOURCES}")
  message(FATAL_ERROR "TWIRL_WEB_RESOURCES must name the baked resources folder (tools/web/build.sh bakes it)")
endif()
set(web "${PROJECT_SOURCE_DIR}/tools/web")
# Debian's emscripten has its coroutine library under std::experimental only: a shim <coroutine>.
target_include_directories(twirl_platform SYSTEM BEFORE PUBLIC "${web}/include")
# clang 14 takes them from there, warning that the experimental names go in LLVM 15.
target_compile_options(twirl_platform PUBLIC -Wno-deprecated-experimental-coroutine)
set_target_properties(twirl PROPERTIES OUTPUT_NAME index SUFFIX ".html")
# SDL's audio calls two helpers of emscripten's JavaScript library by name (listed in a file: their
# names start with a dollar sign, which the build tool would read as its own).
set(sdl_js_helpers "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/sdl_js_helpers.json")
target_link_options(twirl PRIVATE
  # MINIFY_HTML: Debian's emcc 3.1.6 calls htmlmin with a malformed command line.
  -sALLOW_MEMORY_GROWTH=1 -sMINIFY_HTML=0 -sINITIAL_MEMORY=128MB -sTOTAL_STACK=1MB -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1
  -lidbfs.js -sEXPORTED_RUNTIME_METHODS=[FS,addRunDependency,removeRunDependency,ccall]
  "${sdl_js_helpers}" "SHELL:--shell-file ${web}/shell.html" "SHELL:--pre-js ${web}/page.js"
  "SHELL:--preload-file ${TWIRL_WEB_RESOURCES}@/game/resources"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/data@/game/data"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/tests/scripts@/game/tests/scripts"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/tools/screenshots@/game/tools/screenshots")
set_property(TARGET twirl APPEND PROPERTY LINK_DEPENDS "${web}/shell.html" "${web}/page.js")

# The bare page the first frame is measured against (tests/web).
add_executable(twirl_bare_page "${web}/bare_page.cpp")
target_link_libraries(twirl_bare_page PRIVATE PkgConfig::SDL)
set_target_properties(twirl_bare_page PROPERTIES OUTPUT_NAME bare SUFFIX ".html")
target_link_options(twirl_bare_page PRIVATE -sALLOW_MEMORY_GROWTH=1 -sMINIFY_HTML=0 -sEXIT_RUNTIME=0 "${sdl_js_helpers}"
  "SHELL:--shell-file ${web}/shell.html" "SHELL:--pre-js ${web}/bare.js"
  "SHELL:--preload-file ${TWIRL_WEB_RESOURCES}/Loading/Logo.png@/bare/Logo.png")
