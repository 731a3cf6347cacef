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
