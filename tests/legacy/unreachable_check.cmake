# Fails when the launcher holds code of an older screen. The game is a static library, so the
# launcher links only what some road from its start reaches: finding none of these classes in
# it shows that no road of the running game can build an older screen.
# Arguments: -DLAUNCHER=<program> -DNM=<nm>
execute_process(COMMAND ${NM} -C ${LAUNCHER}
                OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot list the symbols of ${LAUNCHER}")
endif()
foreach(class IN ITEMS CSelectScene CSelectLayer CMissionScene CMissionLayer CLevelLayer
                       CMainUILayer)
    string(FIND "${symbols}" " ${class}::" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "the launcher holds ${class}: a road of the running game reaches it")
    endif()
endforeach()
