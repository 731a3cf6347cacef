# One run of the random player on a fresh data folder: -DGAME -DSEED -DEVENTS -DWORK
# [-DEMULATOR=<qemu-arm|-L|sysroot>] for a cross build.
string(REPLACE "|" ";" emulator "${EMULATOR}")
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${emulator} ${GAME} --headless --monkey ${SEED} --events ${EVENTS} --data-dir ${WORK} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the random player found a broken rule (exit ${rc})")
endif()
