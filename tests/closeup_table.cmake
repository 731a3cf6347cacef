# The close-up table test. For every item of every category that is chosen in a
# close-up of the girl's head or wrist, the play script written here opens the
# category's tab, puts the item on through a tap and checks that its slot shows
# at least 90 % of itself: on the screen and under no panel, button or bar. The
# items come from the wardrobe catalogue, so a new item is checked as it lands.
# With -DMODE=exits it checks the studio's exits instead: in every close-up, with
# its first item put on, next and home show whole, and each leads out of the
# studio when tapped.
#   -DGAME=<twirl> -DCATALOGUE=<catalogue.json> -DWORK=<folder> [-DEMULATOR=<a|b|c>] [-DMODE=exits]

# category key | group button | tab | slots that show the item
set(rows
  "lens|Makeup_Button|Lens_Panel_Button|Lens"
  "eyelash|Makeup_Button|EyeLash_Panel_Button|Eyes_Back,Eyes_Front"
  "eyebrow|Makeup_Button|EyeBrow_Panel_Button|EyeBrows"
  "lips|Makeup_Button|Lips_Panel_Button|Lips"
  "blushon|Makeup_Button|Blushon_Panel_Button|Blushon"
  "glasses|Makeup_Button|Glasses_Panel_Button|Glasses"
  "earings|Makeup_Button|Earings_Panel_Button|Earings"
  "hat|Makeup_Button|Hat_Panel_Button|Hat"
  "necklace|Makeup_Button|Necklace_Panel_Button|Necklace"
  "braceletright|Makeup_Button|BraceletRight_Panel_Button|Bracelet_Right"
  "braceletleft|Makeup_Button|BraceletLeft_Panel_Button|Bracelet_Left"
  "hijab|Character_Button|Hijab_Panel_Button|Hijab")

file(READ ${CATALOGUE} catalogue)
string(JSON categories GET "${catalogue}" categories)
string(JSON category_count LENGTH "${categories}")
math(EXPR last "${category_count} - 1")

set(opens "")
set(checks "")
foreach(row IN LISTS rows)
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 key)
  list(GET row 1 group)
  list(GET row 2 tab)
  list(GET row 3 slots)
  string(REPLACE "," ";" slots "${slots}")
  set(found FALSE)
  foreach(i RANGE ${last})
    string(JSON k GET "${categories}" ${i} key)
    if(k STREQUAL key)
      string(JSON folder GET "${categories}" ${i} folder)
      string(JSON count GET "${categories}" ${i} count)
      set(found TRUE)
    endif()
  endforeach()
  if(NOT found)
    message(FATAL_ERROR "the catalogue has no category \"${key}\"")
  endif()
  if(MODE STREQUAL "exits")
    # Opened the way a watched video opens it, so that every close-up has one item to choose.
    string(APPEND opens "pref set ${folder}1 1\n")
    foreach(exit IN ITEMS "Next_Button|match" "Home_Button|home")
      string(REPLACE "|" ";" exit "${exit}")
      list(GET exit 0 button)
      list(GET exit 1 route)
      string(APPEND checks "\n# ${key}, ${button}\nload 3\nwait 1.6\ntap ${group}\ntap ${tab}\nwait 1.6\n"
                           "reveal ${folder}1\ntap ${folder}1\nwait 0.1\n")
      foreach(slot IN LISTS slots)
        string(APPEND checks "expect visible ${slot} >= 90\n")
      endforeach()
      string(APPEND checks "expect visible Next_Button >= 90\nexpect visible Home_Button >= 90\n"
                           "tap ${button}\nwait 0.1\nexpect scene == 2\nexpect gm scene_name == ${route}\n")
    endforeach()
    continue()
  endif()
  string(APPEND checks "\n# ${key}\ntap ${group}\ntap ${tab}\nwait 1.6\n")
  foreach(n RANGE 1 ${count})
    # Locked items are opened for good beforehand, as a watched video would.
    string(APPEND opens "pref set ${folder}${n} 1\n")
    string(APPEND checks "reveal ${folder}${n}\ntap ${folder}${n}\nwait 0.1\n")
    foreach(slot IN LISTS slots)
      string(APPEND checks "expect shown ${slot} == true\nexpect visible ${slot} >= 90\n")
    endforeach()
  endforeach()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
if(MODE STREQUAL "exits")
  file(WRITE ${WORK}/closeups.play "${opens}${checks}")
else()
  file(WRITE ${WORK}/closeups.play "${opens}load 3\nwait 1.6\n${checks}")
endif()
string(REPLACE "|" ";" emulator "${EMULATOR}")
execute_process(COMMAND ${emulator} ${GAME} --headless --script ${WORK}/closeups.play --seed 1 --data-dir ${WORK}/data
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the close-up table failed (exit ${rc}); the script is ${WORK}/closeups.play")
endif()
