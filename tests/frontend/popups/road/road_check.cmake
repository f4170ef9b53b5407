# The road of one mission through the real launcher, as a player would play it, then a test of
# what it left in the data folder. Run by CTest as `cmake -DLAUNCHER=... -DPREPARE=...
# -DSTORE_TEST=... -DWORK=... -P road_check.cmake`; the work folder starts empty and keeps the
# script (road.txt) and the last frame (last.png) for people to look at.
#
# The player has earned gold and dollars before (road_prepare), so that the script, which
# cannot see the battle, can buy the boosts and pay for a revive whenever the last plane falls.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(data ${WORK}/data/)

execute_process(COMMAND ${PREPARE} ${data} 100000 100000 RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot prepare the save file")
endif()

# Frames count from the launch: the start screen fades into the main menu by frame 300.
set(script
    "420 tap 362 65   # main menu: missions\n"
    "500 tap 240 685  # level list: level 1\n"
    "530 tap 240 392  # pre-start: HP bottles\n"
    "536 tap 240 315  # pre-start: wingmen\n"
    "542 tap 240 469  # pre-start: invincibility\n"
    "560 tap 240 225  # pre-start: start\n")
# The fight: the finger sweeps the plane across the lower screen and back every 5 s, clear of
# the HUD's buttons. Every 2 s it lifts to tap where the revive pop-up's button would be
# (nothing there otherwise) and, until the closing wave, the super bomb (it fires when charged).
# The battle ends with the landing and the result pop-up by about frame 11000.
set(frame 600)
set(down FALSE)
set(x 240)
while(frame LESS 11000)
    math(EXPR t "${frame} - 600")
    math(EXPR every2s "${t} % 120")
    if(every2s EQUAL 0)
        if(down)
            string(APPEND script "${frame} up ${x} 150\n")
            set(down FALSE)
        endif()
        math(EXPR f "${frame} + 1")
        string(APPEND script "${f} tap 240 341\n")
        if(frame LESS 9600)
            math(EXPR f "${frame} + 2")
            string(APPEND script "${f} tap 443 65\n")
        endif()
        math(EXPR frame "${frame} + 4")
        continue()
    endif()
    # A triangle wave from x = 70 to 370 and back in 300 frames.
    math(EXPR phase "${t} % 300")
    if(phase LESS 150)
        math(EXPR x "70 + ${phase} * 2")
    else()
        math(EXPR x "370 - (${phase} - 150) * 2")
    endif()
    if(down)
        string(APPEND script "${frame} move ${x} 150\n")
    else()
        string(APPEND script "${frame} down ${x} 150\n")
        set(down TRUE)
    endif()
    math(EXPR frame "${frame} + 4")
endwhile()
if(down)
    string(APPEND script "${frame} up ${x} 150\n")
endif()
# The result pop-up's next level, twice in case the result came late (a second tap lands on
# the next battle's start button, which does no harm); the run ends a frame after the last line.
string(APPEND script
    "11100 tap 240 247  # result: next level\n"
    "11500 tap 240 247\n"
    "11600 move 470 400\n")
file(WRITE ${WORK}/road.txt ${script})

execute_process(COMMAND ${LAUNCHER} --headless --no-java --data-dir ${data}
                        --script ${WORK}/road.txt --screenshot ${WORK}/last.png
                RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the launcher ended with status ${status}:\n${err}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env VORLENK_ROAD_DATA=${data} ${STORE_TEST}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the data folder does not hold what the road leaves:\n${out}\n${err}")
endif()
