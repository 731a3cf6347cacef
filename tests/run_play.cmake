# Runs one or more play scripts as successive launches of the game that share
# one fresh data folder. -DGAME=<twirl> -DSTAGES=<a.play|b.play> -DWORK=<folder>
# [-DEMULATOR=<qemu-arm|-L|sysroot>] for a cross build.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
string(REPLACE "|" ";" stages "${STAGES}")
string(REPLACE "|" ";" emulator "${EMULATOR}")
foreach(stage IN LISTS stages)
  execute_process(COMMAND ${emulator} ${GAME} --headless --script ${stage} --seed 1 --data-dir ${WORK}
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${stage} failed (exit ${rc})")
  endif()
endforeach()

# Every photo a run saved is a real picture of the canvas: a PNG of 1080 x 1920 with pixels in it.
file(GLOB_RECURSE photos ${WORK}/Pictures/*.png)
foreach(photo IN LISTS photos)
  file(SIZE "${photo}" bytes)
  file(READ "${photo}" head LIMIT 24 HEX)
  string(SUBSTRING "${head}" 32 16 size)
  if(bytes LESS 10000 OR NOT head MATCHES "^89504e47" OR NOT size STREQUAL "0000043800000780")
    message(FATAL_ERROR "${photo} is no canvas-sized picture (${bytes} bytes, header ${head})")
  endif()
endforeach()
