# Runs one or more play scripts as successive launches of the game that share
# one fresh data folder. -DGAME=<twirl> -DSTAGES=<a.play|b.play> -DWORK=<folder>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
string(REPLACE "|" ";" stages "${STAGES}")
foreach(stage IN LISTS stages)
  execute_process(COMMAND ${GAME} --headless --script ${stage} --seed 1 --data-dir ${WORK}
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${stage} failed (exit ${rc})")
  endif()
endforeach()
