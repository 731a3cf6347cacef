# The random player replays exactly: two runs of one seed print the same summary.
# -DGAME=<twirl> -DWORK=<folder>
foreach(run a b)
  file(REMOVE_RECURSE ${WORK}/${run})
  execute_process(COMMAND ${GAME} --headless --monkey 11 --events 3000 --data-dir ${WORK}/${run}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out_${run})
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "run ${run} failed (exit ${rc}):\n${out_${run}}")
  endif()
endforeach()
if(NOT out_a STREQUAL out_b)
  message(FATAL_ERROR "one seed, two different games:\n${out_a}\n${out_b}")
endif()
