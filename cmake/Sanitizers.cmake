# VORLENK_SANITIZE is a list of sanitizers ("address;undefined" or "thread"), set by the presets.
set(VORLENK_SANITIZE "" CACHE STRING "Sanitizers to build with (address, undefined, thread)")

if(VORLENK_SANITIZE)
    list(JOIN VORLENK_SANITIZE "," _vorlenk_sanitizers)
    add_compile_options(-fsanitize=${_vorlenk_sanitizers} -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${_vorlenk_sanitizers})
    if("undefined" IN_LIST VORLENK_SANITIZE)
        add_compile_options(-fno-sanitize-recover=undefined)
    endif()
endif()

if("thread" IN_LIST VORLENK_SANITIZE)
    set(VORLENK_THREAD_SANITIZER ON)
else()
    set(VORLENK_THREAD_SANITIZER OFF)
endif()
