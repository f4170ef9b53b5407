# Values that the game takes from the build rather than from a file. They reach the code through
# one generated header, vorlenk/build_config.h.
set(VORLENK_CELL_KEY "vLk8Rz3Q" CACHE STRING "The 8-character key of the save store's cells")
set(VORLENK_STATS_HOST "localhost" CACHE STRING "Host name of the statistics server")
set(VORLENK_STATS_CYCLE "7,13,29,3,17,11" CACHE STRING
    "Scrambling offset cycle of statistics messages: comma-separated byte values")

string(LENGTH "${VORLENK_CELL_KEY}" _vorlenk_key_length)
if(NOT _vorlenk_key_length EQUAL 8)
    message(FATAL_ERROR "VORLENK_CELL_KEY must be exactly 8 characters (it has ${_vorlenk_key_length})")
endif()
if(VORLENK_CELL_KEY MATCHES "[\"\\\\]")
    message(FATAL_ERROR "VORLENK_CELL_KEY must not contain a double quote or a backslash")
endif()

string(REPLACE "," ";" _vorlenk_cycle "${VORLENK_STATS_CYCLE}")
list(LENGTH _vorlenk_cycle _vorlenk_cycle_length)
if(_vorlenk_cycle_length LESS 4)
    message(FATAL_ERROR "VORLENK_STATS_CYCLE needs at least 4 values (it has ${_vorlenk_cycle_length})")
endif()
foreach(_value IN LISTS _vorlenk_cycle)
    string(STRIP "${_value}" _value)
    if(NOT _value MATCHES "^[0-9]+$" OR _value GREATER 255)
        message(FATAL_ERROR "VORLENK_STATS_CYCLE: '${_value}' is not a byte value (0 to 255)")
    endif()
endforeach()

if(NOT VORLENK_STATS_HOST MATCHES "^[A-Za-z0-9.:-]+$")
    message(FATAL_ERROR "VORLENK_STATS_HOST: '${VORLENK_STATS_HOST}' is not a host name")
endif()

set(VORLENK_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_SOURCE_DIR}/cmake/build_config.h.in
               ${VORLENK_GENERATED_DIR}/vorlenk/build_config.h @ONLY)

add_library(vorlenk_build_config INTERFACE)
target_include_directories(vorlenk_build_config INTERFACE ${VORLENK_GENERATED_DIR})
