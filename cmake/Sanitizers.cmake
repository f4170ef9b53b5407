# VORLENK_SANITIZE is a list of sanitizers ("address;undefined;float-cast-overflow" or
# "thread"), set by the presets. GCC's "undefined" leaves out float-cast-overflow, so the presets
# name it; every undefined-behaviour check stops the program at its first report.
set(VORLENK_SANITIZE "" CACHE STRING
    "Sanitizers to build with (address, undefined, float-cast-overflow, thread)")

if(VORLENK_SANITIZE)
    list(JOIN VORLENK_SANITIZE "," _vorlenk_sanitizers)
    add_compile_options(-fsanitize=${_vorlenk_sanitizers} -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${_vorlenk_sanitizers})
    set(_vorlenk_fatal ${VORLENK_SANITIZE})
    list(REMOVE_ITEM _vorlenk_fatal address thread fuzzer-no-link)
    if(_vorlenk_fatal)
        list(JOIN _vorlenk_fatal "," _vorlenk_fatal)
        add_compile_options(-fno-sanitize-recover=${_vorlenk_fatal})
    endif()
endif()

if("thread" IN_LIST VORLENK_SANITIZE)
    set(VORLENK_THREAD_SANITIZER ON)
else()
    set(VORLENK_THREAD_SANITIZER OFF)
endif()
